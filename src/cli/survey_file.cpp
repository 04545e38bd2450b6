// Reading a survey file record by record into its radials.
#include "cli/survey_file.h"

#include "cli/file_schemas.h"
#include "cli/options.h"
#include "cli/quantity_reader.h"
#include "cli/shown_text.h"
#include "cli/survey_rows.h"
#include "coverage/horizontal_pattern.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <strings.h>
#include <unordered_map>

namespace cli {
namespace {

// A range's end as a message writes it: 100000, not 1e+05.
std::string whole_number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", v);
    return text;
}

// A cell's one value of q in the units the table of quantities gives it, in its base unit; its
// range is the survey's own. Throws value_error naming the column.
double survey_value(quantity q, const char* what, const std::string& text)
{
    if (text.empty())
        throw value_error{std::string("no ") + what + " value"};
    try {
        const value_list v = read_unranged_values(q, text.c_str());
        if (v.is_range())
            throw value_error{"one measurement per line, not a range"};
        return v.first();
    } catch (const value_error& e) {
        throw value_error{std::string(what) + " '" + printable_cut(text) + "': " + e.message};
    }
}

// The survey's distances reach nearer than the ground wave's rows (the points within a
// wavelength are read, then left out), as far as the model goes.
double read_distance_km(const std::string& text)
{
    const double km = survey_value(quantity::distance, "distance", text);
    if (!(km > 0.0))
        throw value_error{"distance '" + printable_cut(text) + "': not more than 0"};
    const double farthest = units::facts_of(quantity::distance).range.high;
    if (km > farthest)
        throw value_error{"distance '" + printable_cut(text) + "': beyond " + whole_number(farthest) +
                          " km"};
    return km;
}

// A measured field may be weaker than a known field at 1 km, never stronger.
double read_field(const std::string& text)
{
    const double value = survey_value(quantity::field, "field", text);
    if (!(value > 0.0))
        throw value_error{"field '" + printable_cut(text) + "': not more than 0"};
    // A field no station of the charts makes near its antenna (and beyond which the fit's sums
    // of squares would overflow).
    const double strongest = units::facts_of(quantity::field).range.high;
    if (value > strongest)
        throw value_error{"field '" + printable_cut(text) + "': above " + whole_number(strongest) +
                          " mV/m"};
    return value;
}

// Whether a record's radial holds a monitoring point: yes or no in the words a spreadsheet
// writes; an empty cell is no.
bool read_monitoring_point(const std::string& text)
{
    for (const char* yes : {"yes", "y", "true", "1"})
        if (strcasecmp(text.c_str(), yes) == 0)
            return true;
    for (const char* no : {"", "no", "n", "false", "0"})
        if (strcasecmp(text.c_str(), no) == 0)
            return false;
    throw value_error{"monitoring_point '" + printable_cut(text) + "': not yes or no"};
}

double read_bearing(const std::string& text)
{
    const units::quantity_facts& bearing = units::facts_of(quantity::bearing);
    const double value = survey_value(quantity::bearing, "bearing", text);
    if (!bearing.range.holds(value))
        throw value_error{"bearing '" + printable_cut(text) + "': outside " + bearing.range_text};
    return coverage::normal_azimuth(value); // 360 and -0 are north, 0
}

// A line not read, and why.
struct bad_line {
    long line;
    std::string why;
};

// The radials as they are read, with the line each bearing was first given on. A radial is found
// by its label through an index, so that reading stays linear in the radials however many there
// are (a survey may give each radial's points apart, or one point to a radial).
struct radials_read {
    std::vector<survey::radial> radials;
    std::vector<long> bearing_lines;
    std::unordered_map<std::string, std::size_t> by_label;
    // A radial's first bad line that gave a bearing, for the message of a radial left without one.
    std::unordered_map<std::string, bad_line> bad_bearing_lines;

    survey::radial& named(const std::string& label, long line, std::optional<double> bearing)
    {
        const auto [at, added] = by_label.emplace(label, radials.size());
        const std::size_t i = at->second;
        if (added) {
            radials.push_back({label, std::nullopt, {}});
            bearing_lines.push_back(0);
        }
        survey::radial& r = radials[i];
        if (bearing && r.bearing_deg && *bearing != *r.bearing_deg)
            throw value_error{"bearing " + shortest(*bearing) + ", but radial " + printable_cut(label) +
                              " has bearing " + shortest(*r.bearing_deg) + " on line " +
                              std::to_string(bearing_lines[i])};
        if (bearing && !r.bearing_deg) {
            r.bearing_deg = bearing;
            bearing_lines[i] = line;
        }
        return r;
    }
};

// Two radials on one bearing give the pattern two fields where it takes one, and the effective
// field would depend on which came first in the file: refused, naming both (north is one bearing,
// written 0 or 360).
void refuse_shared_bearings(const radials_read& read, const std::string& name)
{
    std::unordered_map<double, std::size_t> by_bearing;
    for (std::size_t i = 0; i < read.radials.size(); ++i) {
        const survey::radial& r = read.radials[i];
        if (!r.bearing_deg)
            continue;
        const auto [at, added] = by_bearing.emplace(*r.bearing_deg, i);
        if (added)
            continue;
        const std::size_t first = at->second;
        throw usage_error(name + ":" + std::to_string(read.bearing_lines[i]) + ": radial " +
                          printable_cut(r.label) + " has bearing " + shortest(*r.bearing_deg) +
                          (*r.bearing_deg == 0.0 ? " (north, 0 or 360)" : "") + ", as radial " +
                          printable_cut(read.radials[first].label) + " has on line " +
                          std::to_string(read.bearing_lines[first]) +
                          ": a pattern takes one field at a bearing; join the two radials or "
                          "correct a bearing");
    }
}

// What the message of a radial without a bearing adds where a bad line gave it one.
std::string bearing_on_bad_line(const radials_read& read, const std::string& label)
{
    const auto found = read.bad_bearing_lines.find(label);
    if (found == read.bad_bearing_lines.end())
        return "";
    return ": its bearing is on line " + std::to_string(found->second.line) + ", not read (" +
           found->second.why + ")";
}

} // namespace

survey_file read_survey_file(const char* path, sink& err, bool for_proof)
{
    schema_reader file(survey_schema(), path);
    survey_file out;
    out.name = file.name();

    radials_read read;
    while (file.next()) {
        try {
            file.check_record();
            const double km = read_distance_km(file.value_text("distance"));
            const double mv_m = read_field(file.value_text("field"));
            std::string label = "1";
            if (file.has("radial")) {
                label = file.text("radial");
                if (label.empty())
                    throw value_error{"no radial label"};
            }
            std::optional<double> bearing_deg;
            if (!file.text("bearing").empty())
                bearing_deg = read_bearing(file.value_text("bearing"));
            const bool monitored = for_proof && read_monitoring_point(file.text("monitoring_point"));
            read.named(label, file.line(), bearing_deg).points.push_back({km, mv_m});
            if (monitored)
                out.monitored.insert(label);
        } catch (const value_error& e) {
            if (file.has("radial") && !file.text("bearing").empty())
                read.bad_bearing_lines.emplace(file.text("radial"),
                                               bad_line{file.line(), printable(e.message)});
            err.write("varnok: " + file.at_line(printable(e.message)) + "\n");
            out.bad_records = true;
        }
    }
    if (const std::string why = file.stop_message(); !why.empty())
        throw usage_error(why);
    for (const survey::radial& r : read.radials)
        if (strcasecmp(r.label.c_str(), effective_row_label) == 0)
            throw usage_error(out.name + ": radial " + printable_cut(r.label) +
                              ": the name of the effective field's row; " +
                              "name the radial otherwise (by its bearing, say)");
    if (read.radials.size() > 1)
        for (const survey::radial& r : read.radials)
            if (!r.bearing_deg)
                throw usage_error(out.name + ": radial " + printable_cut(r.label) +
                                  " has no bearing (a survey of several radials needs a bearing "
                                  "for each)" +
                                  bearing_on_bad_line(read, r.label));
    refuse_shared_bearings(read, out.name);
    if (read.radials.empty() && !out.bad_records)
        throw usage_error(out.name + ": no measurements");
    out.radials = std::move(read.radials);
    return out;
}

} // namespace cli
