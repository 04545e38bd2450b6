// Reading values with units and ranges, and counting a range's points exactly.
#include "cli/quantity.h"

#include "antenna/antenna.h"
#include "antenna/evaluate.h"
#include "antenna/measured_field.h"
#include "cli/output.h"
#include "cli/shown_text.h"
#include "cli/sweep.h"
#include "groundwave/groundwave.h"
#include "text/decimal_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <strings.h>

namespace cli {
namespace {

// Doubles hold every integer below 2^53 and every power of ten up to 10^22 exactly.
constexpr double exact_integer_limit = 9007199254740992.0;
// A decimal of 15 places can still be counted in integers below 2^53, since 10^15 lies below it
// and 10^16 does not. With a unit's shift of 3 added, a divisor is at most 10^18, which a double
// holds exactly.
constexpr int max_places = 15;
// More points than a sweep may have rows are not counted one by one.
constexpr std::int64_t max_points = max_rows;

// The callers count on an exact result: an exact integer divided by an exact power of ten is
// rounded just once. An n of 0 gives 1.
double power_of_ten(int n)
{
    double p = 1.0;
    for (int i = 0; i < n; ++i)
        p *= 10.0; // exact all the way to 10^22
    return p;
}

// One spelling of a unit and the way from it to the base unit: the number is divided by 10^shift,
// then multiplied by factor. So 700 kHz is 700 / 10^3 = 0.7 MHz, and 10 mi is 10 * 1.609344 =
// 16.09344 km.
struct unit_spec {
    const char* name;
    int shift; // decimal places to the quantity's base unit: 3 for kHz and W
    // Tells the height units apart, as their shift and factor leave the number as written; the
    // other tables leave this at {}.
    height_unit height;
    double factor = 1.0; // to the base unit, for a unit that is no decimal shift of it
};

// The entry with the empty name is what a number without a unit takes: MHz here, and kW, km, mS/m
// and mV/m in the tables below. height_units has no such entry, so a bare height is refused.
const unit_spec freq_units[] = {{"", 0, {}}, {"MHz", 0, {}}, {"kHz", 3, {}}};
const unit_spec power_units[] = {{"", 0, {}}, {"kW", 0, {}}, {"W", 3, {}}};
const unit_spec height_units[] = {{"wl", 0, height_unit::wl},
                                  {"m", 0, height_unit::m},
                                  {"ft", 0, height_unit::ft},
                                  {"deg", 0, height_unit::deg}};

const unit_spec distance_units[] = {{"", 0, {}}, {"km", 0, {}}, {"m", 3, {}}, {"mi", 0, {}, 1.609344}};
const unit_spec conductivity_units[] = {{"", 0, {}}, {"mS/m", 0, {}}};
const unit_spec no_units[] = {{"", 0, {}}};
const unit_spec field_units[] = {{"", 0, {}}, {"mV/m", 0, {}}};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The numbers of a text and the unit written after them.
struct written_value {
    double numbers[3];
    int count = 0;
    std::string unit;
};

// Reads one number, or three joined by colons, and then one unit: "540:1700:10 kHz" gives the
// numbers 540, 1700 and 10, a count of 3 and the unit "kHz". The unit is only cut out here;
// unit_of decides whether the quantity has it.
written_value split(const char* text)
{
    written_value v;
    const char* p = text;
    while (is_blank(*p))
        ++p;
    for (;;) {
        const char* end;
        double number = text::decimal_value(p, &end);
        // Nothing was read: on the first turn the text is no value at all, on a later one a colon
        // has no number after it.
        if (end == p)
            throw value_error{v.count == 0 ? "not a number" : "a range is START:STOP:STEP"};
        if (!std::isfinite(number))
            throw value_error{"a number too large"};
        v.numbers[v.count++] = number;
        p = end;
        // Three numbers fill the array, so a third colon is left in place. In 1:2:3:4 the unit
        // then comes out empty and the scan below meets that colon and refuses it.
        if (*p != ':' || v.count == 3)
            break;
        ++p;
    }
    while (is_blank(*p))
        ++p;
    const char* unit_end = p;
    // The unit ends at a colon too, so that 540kHz:1700kHz:10kHz is told that the unit comes once,
    // not that its unit is unknown.
    while (*unit_end && !is_blank(*unit_end) && *unit_end != ':')
        ++unit_end;
    v.unit.assign(p, unit_end);
    for (const char* q = unit_end; *q; ++q) {
        if (*q == ':')
            throw value_error{"a range is START:STOP:STEP with the unit once, at its end"};
        if (!is_blank(*q))
            throw value_error{"unexpected text after the unit"};
    }
    if (v.count == 2)
        throw value_error{"a range is START:STOP:STEP"};
    return v;
}

// Letter case is ignored, so khz finds kHz. Null when the table has no such unit, which unit_of
// turns into a message listing those it takes.
template <std::size_t n>
const unit_spec* find_unit(const unit_spec (&units)[n], const std::string& name)
{
    for (const unit_spec& u : units)
        if (strcasecmp(u.name, name.c_str()) == 0)
            return &u;
    return nullptr;
}

const unit_spec& unit_of(quantity q, const std::string& name)
{
    // In 0,54 the number ends at the comma and ",54" is left as the unit, so this is tested before
    // the tables, which would call it an unknown unit.
    if (!name.empty() && name[0] == ',')
        throw value_error{"numbers are written with a decimal point, not a comma"};
    const unit_spec* u = nullptr;
    switch (q) {
    case quantity::freq:
        if (!(u = find_unit(freq_units, name)))
            throw value_error{"unknown unit '" + shown(name) + "' (MHz or kHz)"};
        break;
    case quantity::power:
        if (!(u = find_unit(power_units, name)))
            throw value_error{"unknown unit '" + shown(name) + "' (kW or W)"};
        break;
    case quantity::distance:
        if (!(u = find_unit(distance_units, name)))
            throw value_error{"unknown unit '" + shown(name) + "' (km, mi or m)"};
        break;
    case quantity::conductivity:
        if (!(u = find_unit(conductivity_units, name)))
            throw value_error{"unknown unit '" + shown(name) + "' (mS/m)"};
        break;
    case quantity::field:
        if (!(u = find_unit(field_units, name)))
            throw value_error{"unknown unit '" + shown(name) + "' (mV/m)"};
        break;
    case quantity::permittivity:
        if (!(u = find_unit(no_units, name)))
            throw value_error{"unexpected unit '" + shown(name) +
                              "' (a relative permittivity has none)"};
        break;
    case quantity::height:
        if (name.empty())
            throw value_error{"a height needs its unit: wl, m, ft or deg"};
        if (!(u = find_unit(height_units, name)))
            throw value_error{"unknown unit '" + shown(name) + "' (wl, m, ft or deg)"};
        break;
    }
    return *u;
}

// value == units / 10^places exactly as doubles go, with the fewest places; false if no integer
// below 2^53 over 10^places (places up to 15) gives value.
bool exact_decimal(double value, std::int64_t& units, int& places)
{
    // For 0.54 this tries 1 / 1 and 5 / 10, which are not the value, and then 54 / 100, which is:
    // units 54, places 2.
    for (places = 0; places <= max_places; ++places) {
        const double scaled = value * power_of_ten(places);
        // Negated so that a NaN is refused as well. Further places would only make the product
        // larger, so the search ends here.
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
    // On failure units may be left part way multiplied; read_values then drops the integers and
    // counts in doubles.
    for (int i = 0; i < more; ++i) {
        if (std::fabs(double(units) * 10.0) >= exact_integer_limit)
            return false;
        units *= 10;
    }
    return true;
}

void check_range(double value, const antenna::value_range& range, const char* unit,
                 const char* range_text)
{
    if (!range.holds(value))
        throw value_error{shortest(value) + (*unit ? " " : "") + unit + " is outside " + range_text};
}

// The ground-wave model's domain.
constexpr antenna::value_range groundwave_distance_km{groundwave::min_distance_km,
                                                      groundwave::max_distance_km};
constexpr antenna::value_range groundwave_conductivity_ms_m{groundwave::min_conductivity_ms_m,
                                                            groundwave::max_conductivity_ms_m};
constexpr antenna::value_range groundwave_permittivity{groundwave::min_permittivity,
                                                       groundwave::max_permittivity};

// A frequency without its unit that is out of range in MHz but in range as kHz (-f 700): most
// likely meant in kHz, as the dial reads, so the message says how to write it.
void suggest_kilohertz(value_error& e, const value_list& a, const std::string& unit, const char* text)
{
    // The values were taken as MHz, so -f 700 has a first() of 700 and is tested as 0.7. Both ends
    // must fit: 540:1700:10 is offered as 540:1700:10kHz, while a text with any unit written gets
    // no hint.
    const double first = a.first() / 1000.0, last = a.last() / 1000.0;
    if (!unit.empty() || !antenna::freq_range_mhz.holds(first) || !antenna::freq_range_mhz.holds(last))
        return;
    std::string written = text;
    written.erase(0, written.find_first_not_of(" \t"));
    written.erase(written.find_last_not_of(" \t") + 1);
    e.message += "; for kHz write " + shown(written + "kHz");
}

} // namespace

// An exact range is stepped in integers and rounded only when divided, so no error builds up along
// it: point 3 of 0.54:1.70:0.01 is (54 + 3 * 1) / 100 = 0.57.
double value_list::at(std::int64_t i) const
{
    if (exact_)
        return double(first_units_ + i * step_units_) / divisor_ * factor_;
    return (first_ + double(i) * step_) / divisor_ * factor_;
}

// Splits the text, finds the unit, settles the count of points and checks both ends in the base
// unit, throwing value_error for whatever fails. Heights leave here without a range check, because
// theirs depends on the frequency; check_height does it.
value_list read_values(quantity q, const char* text)
{
    const written_value v = split(text);
    const unit_spec& unit = unit_of(q, v.unit);
    value_list a;
    a.text_ = text;
    a.unit_ = unit.height;
    a.factor_ = unit.factor;
    a.divisor_ = power_of_ten(unit.shift);
    a.first_ = v.numbers[0];
    if (v.count == 3) {
        const double start = v.numbers[0], stop = v.numbers[1], step = v.numbers[2];
        if (!(step > 0.0))
            throw value_error{"STEP must be more than 0"};
        if (start > stop)
            throw value_error{"START is above STOP; a range runs upward"};
        a.range_ = true;
        a.step_ = step;
        std::int64_t units[3];
        int places[3];
        bool exact = true;
        for (int i = 0; i < 3; ++i)
            exact = exact && exact_decimal(v.numbers[i], units[i], places[i]);
        // The three numbers are brought to the places of the finest: 1:2:0.25 has places 0, 0 and
        // 2, so the units become 100, 200 and 25. After a failed exact_decimal some places are
        // unset, hence the test of exact.
        const int common = exact ? std::max({places[0], places[1], places[2]}) : 0;
        for (int i = 0; exact && i < 3; ++i)
            exact = rescale(units[i], common - places[i]);
        if (exact) {
            a.exact_ = true;
            a.first_units_ = units[0];
            a.step_units_ = units[2];
            // STOP is a point when the steps land on it: (200 - 100) / 25 + 1 = 5 for 1:2:0.25.
            // Otherwise the remainder is dropped and the last point lies below STOP. The divisor
            // is at least 1, as STEP is above 0.
            a.count_ = (units[1] - units[0]) / units[2] + 1;
            a.divisor_ = power_of_ten(common + unit.shift);
        } else {
            // Too many digits to count exactly: the nearest count, settled against STOP by the
            // distance from START (a step too small to move START still makes no second point).
            const double span = stop - start;
            const double steps = std::floor(span / step);
            // This also refuses an infinite quotient, and it must precede the cast, which is
            // undefined for a double beyond the integer's range.
            if (!(steps <= double(max_points)))
                throw value_error{"STEP is so small that the range has more than " +
                                  std::to_string(max_points) + " points"};
            std::int64_t k = static_cast<std::int64_t>(steps);
            auto within = [&](std::int64_t n) {
                return double(n) * step <= span && start + double(n) * step <= stop;
            };
            // The quotient was rounded, so k may be too high or too low: it is brought down to a
            // point that fits, then up while the next one fits. At 0 it stops, which leaves START
            // alone.
            while (k > 0 && !within(k))
                --k;
            while (within(k + 1))
                ++k;
            a.count_ = k + 1;
        }
    } else if (unit.shift > 0) {
        // Joining the places and the shift in one divisor saves a rounding: 99.9 W becomes 999 /
        // 10^4 kW. If the number is not exact, first_ and divisor_ as set above still serve.
        std::int64_t units;
        int places;
        if (exact_decimal(v.numbers[0], units, places)) {
            a.exact_ = true;
            a.first_units_ = units;
            a.divisor_ = power_of_ten(places + unit.shift);
        }
    }
    if (q == quantity::freq) {
        try {
            // A range runs upward, so when both ends are within the limits the points between them
            // are too.
            check_range(a.first(), antenna::freq_range_mhz, "MHz", "0.54 to 1.70 MHz");
            check_range(a.last(), antenna::freq_range_mhz, "MHz", "0.54 to 1.70 MHz");
        } catch (value_error& e) {
            // The exception is caught by reference, so the bare throw sends it on with the hint
            // added.
            suggest_kilohertz(e, a, v.unit, text);
            throw;
        }
    } else if (q == quantity::power) {
        check_range(a.first(), antenna::power_range_kw, "kW", "0.01 to 50.0 kW");
        check_range(a.last(), antenna::power_range_kw, "kW", "0.01 to 50.0 kW");
    } else if (q == quantity::distance) {
        check_range(a.first(), groundwave_distance_km, "km", "0.1 to 5000 km");
        check_range(a.last(), groundwave_distance_km, "km", "0.1 to 5000 km");
    } else if (q == quantity::conductivity) {
        check_range(a.first(), groundwave_conductivity_ms_m, "mS/m", "0.1 to 5000 mS/m");
        check_range(a.last(), groundwave_conductivity_ms_m, "mS/m", "0.1 to 5000 mS/m");
    } else if (q == quantity::field) {
        check_range(a.first(), antenna::measured_field_range_mv_m, "mV/m", "1 to 100000 mV/m");
        check_range(a.last(), antenna::measured_field_range_mv_m, "mV/m", "1 to 100000 mV/m");
    } else if (q == quantity::permittivity) {
        check_range(a.first(), groundwave_permittivity, "", "1 to 80");
        check_range(a.last(), groundwave_permittivity, "", "1 to 80");
    }
    return a;
}

namespace {

// A height point outside the height range, at the frequency it was converted at.
[[noreturn]] void height_outside(double value, height_unit unit, double freq, double wl)
{
    // Indexed by the value of height_unit, so the order here must follow the enumeration.
    static const char* const names[] = {"wl", "m", "ft", "deg"};
    std::string message = shortest(value) + " " + names[static_cast<int>(unit)];
    switch (unit) {
    case height_unit::m:
    case height_unit::ft: {
        char text[80];
        // Metres and feet are a number of wavelengths only at some frequency, so the message gives
        // both. Degrees need none: 0.05 * 360 = 18 and 0.625 * 360 = 225.
        std::snprintf(text, sizeof text, " at %s MHz is %.4g wl, outside 0.05 to 0.625 wl",
                      shortest(freq).c_str(), wl);
        message += text;
        break;
    }
    case height_unit::deg: message += " is outside 18 to 225 deg (0.05 to 0.625 wl)"; break;
    case height_unit::wl: message += " is outside 0.05 to 0.625 wl"; break;
    }
    throw value_error{message};
}

} // namespace

// Takes the lowest and the highest frequency the heights are used at, and throws value_error at
// the first end that is outside.
void check_height(const value_list& heights, double low_freq, double high_freq)
{
    // The wavelengths grow with the height and with the frequency: the lowest point at the
    // lowest frequency and the highest at the highest are the ends.
    const double low_wl = height_wl(heights.first(), heights.unit(), low_freq);
    if (!antenna::height_range_wl.holds(low_wl))
        height_outside(heights.first(), heights.unit(), low_freq, low_wl);
    const double high_wl = height_wl(heights.last(), heights.unit(), high_freq);
    if (!antenna::height_range_wl.holds(high_wl))
        height_outside(heights.last(), heights.unit(), high_freq, high_wl);
}

} // namespace cli
