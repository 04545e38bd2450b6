// Reading the rule and the ground system, and the messages of a ground system the staff's table
// does not cover: each says why, and that a field survey is the way to show such a system.
#include "cli/ground_system_text.h"

#include "antenna/evaluate.h"
#include "cli/shown_text.h"
#include "cli/usage_error.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <strings.h>

namespace cli {
namespace {

constexpr const char* survey_advice =
    "; a field survey (73.189(b)(5)) is the way to show such a ground system";

// A length short of the table, in wavelengths, with the digits it takes to read below the shortest
// length: five, or more where five would round it up to the shortest (0.150099 wl is 0.1501 to
// five digits).
std::string short_length_wl(double wl)
{
    char text[40];
    for (int digits = 5;; ++digits) {
        std::snprintf(text, sizeof text, "%.*g wl", digits, wl);
        if (digits == 17 || !(std::strtod(text, nullptr) >= antenna::shortest_radials_wl))
            return text;
    }
}

// Why the ground system at freq has no correction, or "" when it has one.
std::string fault_message(const given_ground_system& given, double freq)
{
    const antenna::ground_system& g = given.system;
    char text[160];
    switch (antenna::fault_at(g, freq)) {
    case antenna::ground_fault::none: return {};
    case antenna::ground_fault::too_few_radials:
        std::snprintf(text, sizeof text, "%d radials are fewer than the %d that 73.189(b)(4) allows",
                      g.radials, antenna::fewest_radials);
        break;
    case antenna::ground_fault::radials_too_short: {
        const double length_wl = g.length.wl_at(freq);
        char length[80];
        if (!g.length.electrical())
            std::snprintf(length, sizeof length, "%s at %.5g MHz (%s)",
                          printable_cut(given.length_typed).c_str(), freq,
                          short_length_wl(length_wl).c_str());
        else
            std::snprintf(length, sizeof length, "%s", short_length_wl(length_wl).c_str());
        std::snprintf(text, sizeof text,
                      "radials of %s are shorter than the staff's corrections reach (%.4f wl)", length,
                      antenna::shortest_radials_wl);
        break;
    }
    }
    return text + std::string(survey_advice);
}

} // namespace

antenna::rule read_rule(const char* text)
{
    antenna::rule r;
    if (!antenna::rule_named(text, r))
        throw value_error{"not a rule: 2016 (or current, the rule in force) or 1991"};
    return r;
}

int read_radials(const char* text)
{
    const std::string digits(text);
    if (digits.empty() || digits.size() > 6 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        throw value_error{"not a whole number of radials"};
    return std::stoi(digits);
}

bool read_over_sea(const char* text)
{
    if (strcasecmp(text, "true") == 0)
        return true;
    if (strcasecmp(text, "false") == 0)
        return false;
    throw value_error{"not true or false"};
}

antenna::radial_length read_radial_length(const char* text)
{
    const value_list a = read_values(quantity::height, text); // written as a height is
    if (a.is_range())
        throw value_error{"one length, not a range"};
    return {a.first(), a.unit()};
}

void check_ground_system(const given_ground_system& g)
{
    // In wavelengths or degrees a length is wrong at every frequency or at none; too few radials
    // are too few at any frequency.
    if (g.system.length.electrical())
        check_ground(g, antenna::freq_range_mhz.low, antenna::freq_range_mhz.low);
    else if (g.system.radials < antenna::fewest_radials)
        check_ground(g, antenna::freq_range_mhz.high, antenna::freq_range_mhz.high);
}

double checked_correction(const given_ground_system& g, double freq)
{
    const std::string fault = fault_message(g, freq);
    if (!fault.empty())
        throw value_error{fault};
    return antenna::ground_correction_at(g.system, freq);
}

void check_ground(const given_ground_system& g, double low_freq, double high_freq)
{
    // A length in metres or feet is shortest in wavelengths at the lowest frequency.
    for (double freq : {low_freq, high_freq}) {
        const std::string fault = fault_message(g, freq);
        if (fault.empty())
            continue;
        if (antenna::fault_at(g.system, freq) == antenna::ground_fault::too_few_radials)
            throw option_error("radials", std::to_string(g.system.radials).c_str(), fault);
        throw option_error("radial-length", g.length_typed.c_str(), fault);
    }
}

} // namespace cli
