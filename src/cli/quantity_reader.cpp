// Reading values with units and ranges, and counting a range's points exactly.
#include "cli/quantity_reader.h"

#include "antenna/antenna.h"
#include "antenna/evaluate.h"
#include "cli/output.h"
#include "cli/shown_text.h"
#include "cli/sweep.h"
#include "text/decimal_text.h"
#include "units/measures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <strings.h>

namespace cli {
namespace {

// Doubles hold every integer below 2^53 and every power of ten up to 10^22 exactly.
constexpr double exact_integer_limit = 9007199254740992.0;
constexpr int max_places = 15;
// More points than a sweep may have rows are not counted one by one.
constexpr std::int64_t max_points = max_rows;
// How a list and a range are written, as the messages of a value written otherwise say.
constexpr const char* list_form = "a list is VALUE,VALUE,... with the unit once, at its end";
constexpr const char* range_form = "a range is START:STOP:STEP";

double power_of_ten(int n)
{
    double p = 1.0;
    for (int i = 0; i < n; ++i)
        p *= 10.0; // exact all the way to 10^22
    return p;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The numbers of a text and the unit written after them: one value, a range's three, or a
// list's values.
struct written_value {
    double numbers[3];
    int count = 0;
    std::vector<double> list;
    std::string unit;
};

bool only_digits(const char* first, const char* last)
{
    if (first == last)
        return false;
    for (const char* c = first; c != last; ++c)
        if (!std::isdigit(static_cast<unsigned char>(*c)))
            return false;
    return true;
}

const char* skip_blanks(const char* p)
{
    while (is_blank(*p))
        ++p;
    return p;
}

// The values of a list after its first, from the comma at p; p is left after the last value.
void read_list(written_value& v, const char* first_start, const char*& p)
{
    const char* first_end = p;
    v.list.push_back(v.numbers[0]);
    const char* second_start = nullptr;
    const char* second_end = nullptr;
    for (;;) {
        const char* item = skip_blanks(p + 1); // past the comma
        const char* end;
        const double number = text::decimal_value(item, &end);
        if (end == item)
            throw value_error{list_form};
        if (!std::isfinite(number))
            throw value_error{"a number too large"};
        if (v.list.size() == 1)
            second_start = item, second_end = end;
        v.list.push_back(number);
        p = end;
        const char* next = skip_blanks(p);
        if (*next != ',')
            break;
        p = next;
    }
    // 1,5 is most likely a decimal comma, not the list of 1 and 5, which is written 1, 5.
    if (v.list.size() == 2 && first_end + 1 == second_start && only_digits(first_start, first_end) &&
        only_digits(second_start, second_end))
        throw value_error{"numbers are written with a decimal point, not a comma (the list of two is '" +
                          std::string(first_start, first_end) + ", " +
                          std::string(second_start, second_end) + "')"};
}

written_value split(const char* text)
{
    written_value v;
    const char* p = skip_blanks(text);
    const char* first_start = p;
    for (;;) {
        const char* end;
        double number = text::decimal_value(p, &end);
        if (end == p)
            throw value_error{v.count == 0 ? "not a number" : range_form};
        if (!std::isfinite(number))
            throw value_error{"a number too large"};
        v.numbers[v.count++] = number;
        p = end;
        if (*p != ':' || v.count == 3)
            break;
        ++p;
    }
    if (*skip_blanks(p) == ',') {
        if (v.count > 1)
            throw value_error{"a range or a list, not both"};
        p = skip_blanks(p);
        read_list(v, first_start, p);
    }
    p = skip_blanks(p);
    const char* unit_end = p;
    while (*unit_end && !is_blank(*unit_end) && *unit_end != ':')
        ++unit_end;
    v.unit.assign(p, unit_end);
    if (v.unit.find(',') != std::string::npos && v.unit[0] != ',')
        throw value_error{list_form};
    for (const char* q = unit_end; *q; ++q) {
        if (*q == ':')
            throw value_error{std::string(range_form) + " with the unit once, at its end"};
        if (!is_blank(*q))
            throw value_error{"unexpected text after the unit"};
    }
    if (v.count == 2)
        throw value_error{range_form};
    return v;
}

const units::unit& unit_of(quantity q, const std::string& name)
{
    if (!name.empty() && name[0] == ',')
        throw value_error{"numbers are written with a decimal point, not a comma"};
    const units::quantity_facts& facts = units::facts_of(q);
    for (const units::unit& u : facts)
        if (strcasecmp(u.name, name.c_str()) == 0)
            return u;
    if (!*facts.base_unit)
        throw value_error{"unexpected unit '" + printable_cut(name) + "' (a " + facts.name +
                          " has none)"};
    if (name.empty())
        throw value_error{std::string("a ") + facts.name + " needs its unit: " + units::units_text(q)};
    throw value_error{"unknown unit '" + printable_cut(name) + "' (" + units::units_text(q) + ")"};
}

// value == units / 10^places exactly as doubles go, with the fewest places; false if no integer
// below 2^53 over 10^places (places up to 15) gives value.
bool exact_decimal(double value, std::int64_t& units, int& places)
{
    for (places = 0; places <= max_places; ++places) {
        const double scaled = value * power_of_ten(places);
        if (!(std::fabs(scaled) < exact_integer_limit))
            return false;
        const double whole = std::nearbyint(scaled);
        if (whole / power_of_ten(places) == value) {
            units = static_cast<std::int64_t>(whole);
            return true;
        }
    }
    return false;
}

// units * 10^more, if it stays below 2^53.
bool rescale(std::int64_t& units, int more)
{
    for (int i = 0; i < more; ++i) {
        if (std::fabs(double(units) * 10.0) >= exact_integer_limit)
            return false;
        units *= 10;
    }
    return true;
}

// The range of q, where the reader checks it (heights are checked at their frequencies).
void check_range(quantity q, double value)
{
    const units::quantity_facts& facts = units::facts_of(q);
    if (!facts.range.holds(value))
        throw value_error{shortest(value) + (*facts.base_unit ? " " : "") + facts.base_unit +
                          " is outside " + facts.range_text};
}

// A frequency without its unit that is out of range in MHz but in range as kHz (-f 700): most
// likely meant in kHz, as the dial reads, so the message says how to write it.
void suggest_kilohertz(value_error& e, const value_list& a, const char* text)
{
    const bool plain = a.plain_number();
    const double first = a.first() / units::khz_per_mhz, last = a.last() / units::khz_per_mhz;
    const units::value_range& band = units::facts_of(quantity::freq).range;
    if (!plain || !band.holds(first) || !band.holds(last))
        return;
    std::string written = text;
    written.erase(0, written.find_first_not_of(" \t"));
    written.erase(written.find_last_not_of(" \t") + 1);
    e.message += "; for kHz write " + printable_cut(written + "kHz");
}

// One written number in the quantity's base unit: a decimal shift made exactly where the
// number's digits allow, as for a single value.
double in_base_unit(double number, const units::unit& unit)
{
    std::int64_t whole;
    int places;
    if (unit.shift > 0 && exact_decimal(number, whole, places))
        return double(whole) / power_of_ten(places + unit.shift) * unit.factor;
    return number / power_of_ten(unit.shift) * unit.factor;
}

} // namespace

double value_list::at(std::int64_t i) const
{
    if (!listed_.empty())
        return listed_[std::size_t(i)];
    if (exact_)
        return double(first_units_ + i * step_units_) / divisor_ * factor_;
    return (first_ + double(i) * step_) / divisor_ * factor_;
}

value_list read_unranged_values(quantity q, const char* text)
{
    const written_value v = split(text);
    const units::unit& unit = unit_of(q, v.unit);
    value_list a;
    a.text_ = text;
    a.plain_ = !*unit.name;
    a.unit_ = unit.height;
    a.factor_ = unit.factor;
    a.divisor_ = power_of_ten(unit.shift);
    a.first_ = v.numbers[0];
    if (!v.list.empty()) {
        // A list runs upward, as a range does, so that its ends are its first and last values.
        for (std::size_t i = 1; i < v.list.size(); ++i)
            if (!(v.list[i] > v.list[i - 1]))
                throw value_error{"a list runs upward, each value once (" + shortest(v.list[i]) +
                                  " after " + shortest(v.list[i - 1]) + ")"};
        a.range_ = true;
        a.count_ = std::int64_t(v.list.size());
        for (double number : v.list)
            a.listed_.push_back(in_base_unit(number, unit));
        return a;
    }
    if (v.count == 3) {
        const double start = v.numbers[0], stop = v.numbers[1], step = v.numbers[2];
        if (!(step > 0.0))
            throw value_error{"STEP must be more than 0"};
        if (start > stop)
            throw value_error{"START is above STOP; a range runs upward"};
        a.range_ = true;
        a.step_ = step;
        std::int64_t whole[3];
        int places[3];
        bool exact = true;
        for (int i = 0; i < 3; ++i)
            exact = exact && exact_decimal(v.numbers[i], whole[i], places[i]);
        const int common = exact ? std::max({places[0], places[1], places[2]}) : 0;
        for (int i = 0; exact && i < 3; ++i)
            exact = rescale(whole[i], common - places[i]);
        if (exact) {
            a.exact_ = true;
            a.first_units_ = whole[0];
            a.step_units_ = whole[2];
            a.count_ = (whole[1] - whole[0]) / whole[2] + 1;
            a.divisor_ = power_of_ten(common + unit.shift);
        } else {
            // Too many digits to count exactly: the nearest count, settled against STOP by the
            // distance from START (a step too small to move START still makes no second point).
            const double span = stop - start;
            const double steps = std::floor(span / step);
            if (!(steps <= double(max_points)))
                throw value_error{"STEP is so small that the range has more than " +
                                  std::to_string(max_points) + " points"};
            std::int64_t k = static_cast<std::int64_t>(steps);
            auto within = [&](std::int64_t n) {
                return double(n) * step <= span && start + double(n) * step <= stop;
            };
            while (k > 0 && !within(k))
                --k;
            while (within(k + 1))
                ++k;
            a.count_ = k + 1;
        }
    } else if (unit.shift > 0) {
        std::int64_t whole;
        int places;
        if (exact_decimal(v.numbers[0], whole, places)) {
            a.exact_ = true;
            a.first_units_ = whole;
            a.divisor_ = power_of_ten(places + unit.shift);
        }
    }
    return a;
}

value_list read_values(quantity q, const char* text)
{
    value_list a = read_unranged_values(q, text);
    if (q == quantity::height || q == quantity::radial_length)
        return a;
    try {
        check_range(q, a.first());
        check_range(q, a.last());
    } catch (value_error& e) {
        if (q == quantity::freq)
            suggest_kilohertz(e, a, text);
        throw;
    }
    return a;
}

namespace {

// A height point outside the height range, at the frequency it was converted at.
[[noreturn]] void height_outside(double value, height_unit unit, double freq, double wl)
{
    const units::quantity_facts& facts = units::facts_of(quantity::height);
    std::string message = shortest(value) + " " + facts.units[static_cast<int>(unit)].name;
    char text[96];
    switch (unit) {
    case height_unit::m:
    case height_unit::ft:
        std::snprintf(text, sizeof text, " at %s MHz is %.4g wl, outside %s", shortest(freq).c_str(), wl,
                      facts.range_text);
        break;
    case height_unit::deg:
        std::snprintf(text, sizeof text, " is outside %g to %g deg (%s)",
                      antenna::wl_to_deg(facts.range.low), antenna::wl_to_deg(facts.range.high),
                      facts.range_text);
        break;
    case height_unit::wl: std::snprintf(text, sizeof text, " is outside %s", facts.range_text); break;
    }
    throw value_error{message + text};
}

} // namespace

void check_height(const value_list& heights, double low_freq, double high_freq)
{
    // The wavelengths grow with the height and with the frequency: the lowest point at the
    // lowest frequency and the highest at the highest are the ends.
    const double low_wl = height_wl(heights.first(), heights.unit(), low_freq);
    const units::value_range& chart = units::facts_of(quantity::height).range;
    if (!chart.holds(low_wl))
        height_outside(heights.first(), heights.unit(), low_freq, low_wl);
    const double high_wl = height_wl(heights.last(), heights.unit(), high_freq);
    if (!chart.holds(high_wl))
        height_outside(heights.last(), heights.unit(), high_freq, high_wl);
}

} // namespace cli
