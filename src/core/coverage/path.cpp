// Reading and writing a path's text, and the rules every path holds to.
#include "coverage/path.h"

#include "groundwave/groundwave.h"
#include "text/decimal_text.h"
#include "quantities/quantities.h"
#include "text/trimmed.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <strings.h>

namespace coverage {

namespace {

// Turns a path's text into segments and back, and applies one set of rules to paths from either
// source. parse_path cuts the text at its commas, reads each piece with read_ground and
// read_length, and only then passes the whole path to first_fault. check_path runs the same
// first_fault on a path built in code. The two readers throw a reading_error, which parse_path
// catches and reports with the piece it was reading; first_fault returns the segment's index
// instead.
constexpr double runs_on = std::numeric_limits<double>::infinity();
const char sea_name[] = "sea";

using text::is_blank;
using text::trimmed;

bool is_sea(double conductivity_ms_m, double permittivity)
{
    return conductivity_ms_m == groundwave::sea_conductivity_ms_m &&
           permittivity == groundwave::sea_permittivity;
}

// A whole piece of text as one finite number, or nothing.
std::optional<double> whole_number(const std::string& text)
{
    const char* start = text.c_str();
    const char* end;
    const double value = text::decimal_value(start, &end);
    // The number must take up the whole text: "10x" leaves an x unread and is refused, as is text
    // that starts with no number, and an infinite or NaN value.
    if (end == start || *end != '\0' || !std::isfinite(value))
        return std::nullopt;
    return value;
}

struct reading_error {
    std::string reason;
};

// SIGMA[/EPS] or "sea".
segment read_ground(const std::string& text)
{
    if (strcasecmp(text.c_str(), sea_name) == 0)
        return {groundwave::sea_conductivity_ms_m, groundwave::sea_permittivity, runs_on};
    const auto slash = text.find('/');
    const std::string sigma_text = trimmed(text.substr(0, slash));
    const std::optional<double> sigma = whole_number(sigma_text);
    if (!sigma && strcasecmp(sigma_text.c_str(), sea_name) == 0)
        throw reading_error{"sea water has its own permittivity, 80: write sea alone"};
    if (!sigma)
        throw reading_error{sigma_text.empty()
                                ? "a ground needs its conductivity in mS/m, or sea"
                                : "'" + sigma_text + "' is not a conductivity in mS/m, or sea"};
    double eps = groundwave::land_permittivity;
    // Only a missing slash keeps the land value. "10" takes it, while "10/" has an empty
    // permittivity and is refused.
    if (slash != std::string::npos) {
        const std::string eps_text = trimmed(text.substr(slash + 1));
        const std::optional<double> value = whole_number(eps_text);
        if (!value)
            throw reading_error{"'" + eps_text + "' is not a relative permittivity"};
        eps = *value;
    }
    // The length is infinite for now; parse_path puts the real one in its place for a ground
    // before the last.
    return {*sigma, eps, runs_on};
}

// NUMBER[UNIT], in km.
double read_length(const std::string& text)
{
    const char* start = text.c_str();
    const char* end;
    const double value = text::decimal_value(start, &end);
    // The sign is not looked at here: -30 is read as a length and refused later by first_fault.
    if (end == start || !std::isfinite(value))
        throw reading_error{"'" + text + "' is not a length"};
    while (is_blank(*end))
        ++end;
    if (*end == '\0')
        return value; // km
    // What is left must be one unit's name from end to end, in either case. Blanks after it would
    // spoil the match, and parse_path has trimmed them off.
    for (const units::unit& unit : units::facts_of(units::quantity::distance))
        if (*unit.name && strcasecmp(unit.name, end) == 0)
            return value / std::pow(10.0, unit.shift) * unit.factor;
    throw reading_error{"unknown unit '" + std::string(end) + "' (" +
                        units::units_text(units::quantity::distance) + ")"};
}

// The domain's limits in words, for the messages.
std::string number_text(double value)
{
    char buffer[32];
    // With no precision given, to_chars writes the shortest digits that read back as the same
    // double. That is at most 24 characters, so the buffer holds any value; no terminating null is
    // written, hence the string made from two pointers.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

std::optional<std::string> ground_fault(const segment& s)
{
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too. The
    // limits themselves are allowed.
    if (!(s.conductivity_ms_m >= groundwave::min_conductivity_ms_m &&
          s.conductivity_ms_m <= groundwave::max_conductivity_ms_m))
        return number_text(s.conductivity_ms_m) + " mS/m is outside " +
               number_text(groundwave::min_conductivity_ms_m) + " to " +
               number_text(groundwave::max_conductivity_ms_m) + " mS/m";
    if (!(s.permittivity >= groundwave::min_permittivity &&
          s.permittivity <= groundwave::max_permittivity))
        return "a permittivity of " + number_text(s.permittivity) + " is outside " +
               number_text(groundwave::min_permittivity) + " to " +
               number_text(groundwave::max_permittivity);
    return std::nullopt;
}

// The segment's own text: the ground, and its length unless it is the last.
std::string segment_text(const segment& s, bool last)
{
    std::string text = is_sea(s.conductivity_ms_m, s.permittivity) ? std::string(sea_name)
                                                                   : number_text(s.conductivity_ms_m);
    if (!is_sea(s.conductivity_ms_m, s.permittivity) && s.permittivity != groundwave::land_permittivity)
        text += "/" + number_text(s.permittivity);
    // The last ground's length is left out even when it is finite, so an error about it names only
    // the ground.
    if (!last)
        text += ":" + number_text(s.length_km);
    return text;
}

} // namespace

double path::boundary_km(std::size_t i) const
{
    double km = 0.0;
    // For 10:20,5:30,15 the ends are 20, 50 and infinity. An i past the last segment gives the
    // same sum as the last one.
    for (std::size_t k = 0; k <= i && k < segments.size(); ++k)
        km += segments[k].length_km;
    return km;
}

bool path::operator==(const path& other) const
{
    if (segments.size() != other.segments.size())
        return false;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const segment &a = segments[i], &b = other.segments[i];
        if (a.conductivity_ms_m != b.conductivity_ms_m || a.permittivity != b.permittivity ||
            a.length_km != b.length_km)
            return false;
    }
    return true;
}

path uniform_path(double conductivity_ms_m, double permittivity)
{
    return path{{segment{conductivity_ms_m, permittivity, runs_on}}};
}

std::string path_error::message() const { return "'" + piece + "': " + reason; }

namespace {

struct fault {
    std::size_t segment; // the index of the segment at fault
    std::string reason;
};

// The first segment that breaks a path's rules, and why.
std::optional<fault> first_fault(const path& p)
{
    double boundary = 0.0;
    for (std::size_t i = 0; i < p.segments.size(); ++i) {
        const segment& s = p.segments[i];
        if (const auto reason = ground_fault(s))
            return fault{i, *reason};
        // The last ground is handled before the sum, so its infinite length never enters the
        // boundary test below.
        if (i + 1 == p.segments.size()) {
            if (s.length_km != runs_on)
                return fault{i, "the last ground runs on and has no length"};
            break;
        }
        if (!(s.length_km > 0.0))
            return fault{i, "a length must be more than 0"};
        boundary += s.length_km;
        // Later lengths must be above 0, so once the first boundary is far enough out the rest are
        // too.
        if (i == 0 && boundary < groundwave::min_distance_km)
            return fault{i, "the first ground must reach " + number_text(groundwave::min_distance_km) +
                                " km, the model's nearest distance"};
        // The reach itself is refused: at 5000 km, 10:3000,5:2000,15 fails at its second ground,
        // where the sum comes to 5000.
        if (!(boundary < groundwave::max_distance_km))
            return fault{i, "this ground ends " + number_text(boundary) +
                                " km out, at or past the model's reach of " +
                                number_text(groundwave::max_distance_km) + " km"};
    }
    return std::nullopt;
}

} // namespace

std::optional<path_error> check_path(const path& p)
{
    // first_fault finds nothing wrong with a path of no segments, so this is tested apart.
    if (p.segments.empty())
        return path_error{"", "a path needs at least one ground"};
    if (const auto f = first_fault(p))
        return path_error{segment_text(p.segments[f->segment], f->segment + 1 == p.segments.size()),
                          f->reason};
    return std::nullopt;
}

parsed_path parse_path(const std::string& text)
{
    auto fail = [](const std::string& piece, const std::string& reason) {
        return parsed_path{std::nullopt, path_error{piece, reason}};
    };
    const std::string whole = trimmed(text);
    if (whole.empty())
        return fail(text, "a path needs at least one ground");
    // The loop would refuse a comma at either end as an empty ground; these two tests come first
    // to give a more exact reason.
    if (whole.back() == ',')
        return fail(text, "a trailing comma: the last ground, with no length, ends the path");
    if (whole.front() == ',')
        return fail(text, "a leading comma: the path begins with the station's own ground");
    path p;
    std::vector<std::string> pieces; // as written, to name the one at fault
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const bool last = comma == std::string::npos;
        const std::string piece = trimmed(text.substr(start, last ? std::string::npos : comma - start));
        if (piece.empty())
            return fail(text, "an empty ground between commas");
        const std::size_t colon = piece.find(':');
        // Position decides whether a colon belongs: 10:20,5:30 fails on 5:30, and 10,15 fails on
        // 10.
        if (colon != std::string::npos && last)
            return fail(piece, "the last ground runs on and has no length");
        if (colon == std::string::npos && !last)
            return fail(piece, "a ground before the last needs its length, as SIGMA[/EPS]:LENGTH");
        try {
            segment s = read_ground(piece.substr(0, colon));
            if (!last)
                s.length_km = read_length(trimmed(piece.substr(colon + 1)));
            p.segments.push_back(s);
        } catch (const reading_error& e) {
            return fail(piece, e.reason);
        }
        pieces.push_back(piece);
        if (last)
            break;
        start = comma + 1;
    }
    // Ranges are tested once all the pieces have been read, so 10:-5,x is reported for x and not
    // for the length. Each round adds one segment and one piece, so the index fits both lists.
    if (const auto f = first_fault(p))
        return fail(pieces[f->segment], f->reason);
    return parsed_path{p, std::nullopt};
}

std::string path_text(const path& p)
{
    std::string text;
    for (std::size_t i = 0; i < p.segments.size(); ++i) {
        if (i > 0)
            text += ",";
        // The result is normalised: 10/15:20,15 comes back as 10:20,15. Nothing is checked, and a
        // path of no segments gives an empty text, which parse_path refuses.
        text += segment_text(p.segments[i], i + 1 == p.segments.size());
    }
    return text;
}

} // namespace coverage
