// The records' options, read by name from argv in either form (--opt VALUE, --opt=VALUE).
#include "cli/records_options.h"

#include "cli/quantity.h"
#include "cli/shown_text.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace cli {
namespace {

// An option's name without its dashes, whether it needs a value, and the function that stores it.
// For an option without a value, read is handed null.
struct records_option {
    const char* name;
    bool takes_value;
    void (*read)(records_options&, const char* value);
};

// from_chars takes no leading blanks or plus sign and reports overflow through ec; the test
// against end refuses trailing text, so 12x is not read as 12.
long whole_number(const char* name, const char* value, long low, long high)
{
    long v = 0;
    const char* end = value + std::strlen(value);
    const auto [at, ec] = std::from_chars(value, end, v);
    if (ec != std::errc() || at != end || v < low || v > high)
        throw option_error(name, value,
                           "not a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return v;
}

// clang-format off
const records_option table[] = {
    {"records", true, [](records_options& o, const char* v) { o.records = v; }},
    {"call", true, [](records_options& o, const char* v) {
         if (!*v)
             throw option_error("call", v, "no call sign");
         o.call = v; }},
    {"facility", true, [](records_options& o, const char* v) {
         o.facility = whole_number("facility", v, 1, 999999999); }},
    {"hours", true, [](records_options& o, const char* v) {
         // The length is tested first because strchr also finds the terminating null, which would
         // let an empty value through. The letter is stored in upper case, as chosen_modes
         // compares it with the records' letter exactly.
         if (std::strlen(v) != 1 || !std::strchr("DNCURPdncurp", v[0]))
             throw option_error("hours", v, "not D, N, C or U (daytime, nighttime, critical hours, "
                                            "unlimited; R or P as the records have them)");
         o.hours = static_cast<char>(std::toupper(static_cast<unsigned char>(v[0]))); }},
    {"array-out", true, [](records_options& o, const char* v) { o.array_out = v; }},
    {"near", true, [](records_options& o, const char* v) {
         const geo::site_reading s = geo::read_site(v);
         if (!s.value)
             throw option_error("near", v, s.error);
         o.near = s.value; }},
    {"within", true, [](records_options& o, const char* v) {
         // Takes a unit like any distance: 10mi is stored as 16.09344 km, and a bare number is km.
         const value_list d = read_values(quantity::distance, v);
         if (d.is_range())
             throw option_error("within", v, "a range; --within is one distance");
         o.within_km = d.first(); }},
    {"channels", true, [](records_options& o, const char* v) {
         o.channels = static_cast<int>(whole_number("channels", v, 0, 117)); }},
    {"archived", false, [](records_options& o, const char*) { o.archived = true; }},
    {"grounds", true, [](records_options& o, const char* v) { o.grounds = v; }},
};
// clang-format on

} // namespace

// Stores the records' options in opts and returns the other arguments in their order, as pointers
// to the same strings; argv is not changed. A repeated option is read again, so its last value
// stands.
std::vector<char*> take_records_options(int argc, char** argv, records_options& opts)
{
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i == 0 || arg.substr(0, 2) != "--") {
            rest.push_back(argv[i]);
            continue;
        }
        if (arg == "--") { // the end of the options: the rest are parse_options's
            rest.insert(rest.end(), argv + i, argv + argc);
            break;
        }
        // The first equals sign ends the name, so a value may hold others. In --call= the value is
        // empty but not null, and the option's own reader judges it.
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(2, equals == std::string_view::npos ? arg.npos : equals - 2);
        const records_option* found = nullptr;
        for (const records_option& o : table)
            if (name == o.name)
                found = &o;
        if (!found) {
            rest.push_back(argv[i]);
            continue;
        }
        const char* value = nullptr;
        if (equals != std::string_view::npos) {
            if (!found->takes_value)
                throw usage_error("--" + std::string(name) + " takes no value");
            value = argv[i] + equals + 1;
        } else if (found->takes_value) {
            if (i + 1 >= argc)
                throw usage_error("--" + std::string(name) + " needs a value");
            // The step past the value keeps it from being looked at as an argument itself, even
            // where it starts with dashes.
            value = argv[++i];
        }
        found->read(opts, value);
        // Noted only after the value was read without a throw, and with its dashes, whichever form
        // was used.
        opts.given.push_back("--" + std::string(name));
    }
    // Pushing and popping the null leaves size() as the count of arguments, while the storage
    // keeps room for one more pointer.
    rest.push_back(nullptr);
    rest.pop_back();
    return rest;
}

} // namespace cli
