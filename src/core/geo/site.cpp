// Reading a site's two halves, each in decimal degrees or in degrees, minutes and seconds, and
// writing them back.
#include "geo/site.h"

#include "text/shortest_number.h"
#include "text/trimmed.h"

#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <vector>

namespace geo {

namespace {

// What differs between the two halves of a site.
struct axis {
    const char* name;        // "latitude"
    double limit_deg;        // 90
    char positive, negative; // 'N', 'S'
    char other_a, other_b;   // the other axis's hemispheres, 'E' and 'W'
};

constexpr axis latitude{"latitude", max_latitude_deg, 'N', 'S', 'E', 'W'};
constexpr axis longitude{"longitude", max_longitude_deg, 'E', 'W', 'N', 'S'};

using text::trimmed;

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool is_hemisphere_letter(char c)
{
    c = upper(c);
    return c == 'N' || c == 'S' || c == 'E' || c == 'W';
}

// The parts of a half without its hemisphere: runs of digits and points, parted by a hyphen,
// spaces, or the degree, minute and second marks (°, ' and ").
std::vector<std::string_view> parts_of(std::string_view body)
{
    std::vector<std::string_view> parts;
    std::size_t i = 0;
    while (i < body.size()) {
        const unsigned char c = static_cast<unsigned char>(body[i]);
        const bool degree_mark = c == 0xc2 && i + 1 < body.size() && body[i + 1] == '\xb0';
        if (text::is_blank(body[i]) || body[i] == '-' || body[i] == '\'' || body[i] == '"' ||
            degree_mark) {
            i += degree_mark ? 2 : 1;
            continue;
        }
        const std::size_t start = i;
        while (i < body.size() && ((body[i] >= '0' && body[i] <= '9') || body[i] == '.'))
            ++i;
        if (i == start)
            return {}; // a character no part holds
        parts.push_back(body.substr(start, i - start));
    }
    return parts;
}

// Whether the part is digits with at most one point and at least one digit.
bool is_number(std::string_view part)
{
    bool digit = false;
    int points = 0;
    for (char c : part) {
        if (c == '.')
            ++points;
        else
            digit = true;
    }
    return digit && points <= 1;
}

double number_of(std::string_view part)
{
    double value = 0.0;
    const auto result =
        std::from_chars(part.data(), part.data() + part.size(), value, std::chars_format::fixed);
    return result.ec == std::errc::result_out_of_range ? HUGE_VAL : value; // beyond any limit
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Reads one half; on an error says why in error and returns nothing.
std::optional<double> read_half(std::string_view text, const axis& a, std::string& error)
{
    const std::string name = a.name;
    text = trimmed(text);
    if (text.empty()) {
        error = "the " + name + " is missing: a site is LAT,LON";
        return std::nullopt;
    }
    char hemisphere = 0;
    std::string_view body = text;
    if (is_hemisphere_letter(body.front())) {
        hemisphere = upper(body.front());
        body.remove_prefix(1);
    } else if (is_hemisphere_letter(body.back())) {
        hemisphere = upper(body.back());
        body.remove_suffix(1);
    }
    body = trimmed(body);
    if (hemisphere == a.other_a || hemisphere == a.other_b) {
        error = "the " + name + " " + quoted(text) + " has the hemisphere " + hemisphere + ": the " +
                name + " is " + a.positive + " or " + a.negative + ", and the latitude comes first";
        return std::nullopt;
    }

    double sign = 1.0;
    if (!hemisphere && !body.empty() && (body.front() == '-' || body.front() == '+')) {
        sign = body.front() == '-' ? -1.0 : 1.0;
        body.remove_prefix(1);
    }
    const std::vector<std::string_view> parts = parts_of(body);
    const std::string form = "decimal degrees, or degrees-minutes-seconds and " +
                             std::string(1, a.positive) + " or " + std::string(1, a.negative);
    // A part's separator stands between parts: a hyphen before the first ("-34N", a sign beside
    // a hemisphere) or after the last ("34-03-N") leaves the text no site.
    const bool separator_at_end = !body.empty() && (body.front() == '-' || body.back() == '-');
    if (parts.empty() || parts.size() > 3 || separator_at_end) {
        error = "not a " + name + ": " + form;
        return std::nullopt;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!is_number(parts[i])) {
            error = "not a " + name + ": " + form;
            return std::nullopt;
        }
        if (i + 1 < parts.size() && parts[i].find('.') != std::string_view::npos) {
            error = "the " + name + " " + quoted(text) + " has a fraction before its last part";
            return std::nullopt;
        }
    }
    if (!hemisphere && (parts.size() > 1 || body.find_first_not_of("0123456789.") != body.npos)) {
        error = "the " + name + " " + quoted(text) + ": degrees, minutes and seconds need the " +
                "hemisphere, " + a.positive + " or " + a.negative;
        return std::nullopt;
    }

    const char* unit_names[] = {"degrees", "minutes", "seconds"};
    double degrees = 0.0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const double value = number_of(parts[i]);
        if (i > 0 && value >= 60.0) {
            error = std::string(parts[i]) + " " + unit_names[i] + " in the " + name + " " +
                    quoted(text) + ": " + unit_names[i] + " are less than 60";
            return std::nullopt;
        }
        degrees += value / std::pow(60.0, static_cast<double>(i));
    }
    if (degrees > a.limit_deg) {
        error = "the " + name + " " + quoted(text) + " is beyond " +
                std::to_string(static_cast<int>(a.limit_deg)) + " degrees";
        return std::nullopt;
    }
    if (hemisphere == a.negative)
        sign = -1.0;
    return sign * degrees + 0.0; // + 0.0: a south or west zero is zero, not -0
}

std::string dms_half(double degrees, const axis& a)
{
    const auto hundredths = static_cast<std::int64_t>(std::llround(std::fabs(degrees) * 360000.0));
    const char hemisphere = degrees < 0.0 && hundredths > 0 ? a.negative : a.positive;
    char text[40];
    std::snprintf(text, sizeof text, "%" PRId64 "-%02d-%02d.%02d%c", hundredths / 360000,
                  static_cast<int>(hundredths / 6000 % 60), static_cast<int>(hundredths / 100 % 60),
                  static_cast<int>(hundredths % 100), hemisphere);
    return text;
}

} // namespace

site_reading read_site(std::string_view text)
{
    site_reading reading;
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        reading.error = trimmed(text).empty() ? "no site: a site is LAT,LON"
                                              : "the longitude is missing: a site is LAT,LON";
        return reading;
    }
    if (text.find(',', comma + 1) != std::string_view::npos) {
        reading.error = "more than one comma: a site is LAT,LON, each with a decimal point";
        return reading;
    }
    const auto lat = read_half(text.substr(0, comma), latitude, reading.error);
    if (!lat)
        return reading;
    const auto lon = read_half(text.substr(comma + 1), longitude, reading.error);
    if (!lon)
        return reading;
    reading.value = site{*lat, *lon};
    return reading;
}

std::string decimal_text(site s) { return text::shortest(s.lat_deg) + "," + text::shortest(s.lon_deg); }

std::string dms_text(site s)
{
    return dms_half(s.lat_deg, latitude) + "," + dms_half(s.lon_deg, longitude);
}

} // namespace geo
