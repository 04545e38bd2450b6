// Reading the paths file, studying the contours azimuth by azimuth, and writing their rows or
// their exhibit.
#include "cli/coverage_run.h"

#include "cli/columns.h"
#include "cli/file_schemas.h"
#include "cli/directional.h"
#include "cli/exhibit_file.h"
#include "cli/ground_system_text.h"
#include "cli/known_field.h"
#include "cli/quantity_reader.h"
#include "cli/row_format.h"
#include "cli/shown_text.h"
#include "cli/sweep.h"
#include "coverage/horizontal_pattern.h"
#include "coverage/station_contours.h"
#include "groundwave/groundwave.h"
#include "plot/contours_svg.h"
#include "station/placed_station.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <sstream>
#include <strings.h>

namespace cli {
namespace {

// A line's path: the text of --path, or a bare conductivity for one ground of land.
coverage::path read_line_path(const std::string& text)
{
    const coverage::parsed_path parsed = coverage::parse_path(text);
    if (parsed.error)
        throw value_error{"path " + printable_cut(text) + ": '" + printable_cut(parsed.error->piece) +
                          "': " + parsed.error->reason};
    return *parsed.path;
}

// A line's azimuth, one value in degrees true.
value_list read_azimuth(const std::string& text)
{
    try {
        const value_list azimuth = read_values(quantity::bearing, text.c_str());
        if (azimuth.is_range())
            throw value_error{"one azimuth a line"};
        return azimuth;
    } catch (const value_error& e) {
        throw value_error{"azimuth " + printable_cut(text) + ": " + e.message};
    }
}

// The one value of a station option, not a range.
double single(const value_list& v, const char* name)
{
    if (v.is_range())
        throw option_error(name, v.text(), "a range; the contours are of one station");
    return v.first();
}

// A path as the caption names it: one ground by its constants, several by the path's text.
std::string ground_words(const coverage::path& p)
{
    if (p.segments.size() > 1)
        return "the path " + coverage::path_text(p);
    const coverage::segment& g = p.segments.front();
    return shortest(g.conductivity_ms_m) + " mS/m, permittivity " + shortest(g.permittivity);
}

// What the exhibit's caption says of the grounds: the one path all round, or the file's.
std::string grounds_of(const std::vector<azimuth_path>& paths, const std::string& file)
{
    for (const azimuth_path& p : paths)
        if (p.path != paths.front().path)
            return "each azimuth's path, from " + file;
    return ground_words(paths.front().path) + " all round";
}

const std::vector<column>& azimuth_columns();

// The azimuths of a study and the path along each: a paths file's lines, or the azimuths of
// --azimuth (every degree without it) over the one ground of the options.
struct study_paths {
    std::vector<double> azimuths;
    std::vector<coverage::path> paths; // one per azimuth, or one for all
    std::string grounds;               // as the exhibit's caption names them
    bool bad_lines = false;
    const coverage::path& path_of(std::size_t i) const
    {
        return paths.size() == 1 ? paths[0] : paths[i];
    }
};

// The one ground of --path, --conductivity or --sea, all round.
coverage::path ground_of(const ground_options& g)
{
    if (g.path)
        return *g.path;
    if (g.sea)
        return coverage::uniform_path(groundwave::sea_conductivity_ms_m, groundwave::sea_permittivity);
    if (!g.conductivity)
        throw usage_error(
            "the contours need a ground: --conductivity (mS/m), --sea, --path or --paths FILE");
    const double sigma = single(*g.conductivity, "conductivity");
    const coverage::path p =
        coverage::uniform_path(sigma, g.permittivity.value_or(groundwave::land_permittivity));
    if (const std::optional<coverage::path_error> e = coverage::check_path(p))
        throw option_error("conductivity", g.conductivity->text(), e->reason);
    return p;
}

study_paths paths_of_study(const options& opts, sink& err)
{
    study_paths study;
    if (opts.paths_file) {
        paths_file file = read_paths_file(opts.paths_file->c_str(), err);
        study.grounds = file.paths.empty() ? std::string() : grounds_of(file.paths, file.name);
        for (azimuth_path& p : file.paths) {
            study.azimuths.push_back(p.azimuth_deg);
            study.paths.push_back(std::move(p.path));
        }
        study.bad_lines = file.bad_lines;
        return study;
    }
    study.paths.push_back(ground_of(opts.ground));
    study.grounds = ground_words(study.paths.front()) + " all round";
    std::map<double, bool> seen;
    if (opts.azimuth) {
        for (std::int64_t i = 0; i < opts.azimuth->count(); ++i) {
            // North is one azimuth, written 0 or 360.
            const double a = coverage::normal_azimuth(opts.azimuth->at(i));
            if (seen.emplace(a, true).second)
                study.azimuths.push_back(a);
        }
    } else {
        for (int a = 0; a < 360; ++a)
            study.azimuths.push_back(a);
    }
    return study;
}

// The ground of the study's paths: the one path all round, or each azimuth's.
station::ground_around ground_of_study(const study_paths& paths, bool per_azimuth)
{
    if (!per_azimuth)
        return paths.paths.front();
    std::vector<azimuth_path> along;
    for (std::size_t i = 0; i < paths.azimuths.size(); ++i)
        along.push_back({paths.azimuths[i], paths.path_of(i)});
    return along;
}

} // namespace

paths_file read_paths_file(const char* path, sink& err)
{
    schema_reader file(paths_schema(), path);
    paths_file out;
    out.name = file.name();
    std::map<double, long> line_of_azimuth;
    while (file.next()) {
        try {
            file.check_record();
            if (file.text("path").empty())
                throw value_error{"an azimuth and its path: AZIMUTH,PATH"};
            const value_list azimuth = read_azimuth(file.text("azimuth"));
            // North is one azimuth, written 0 or 360.
            const double deg = coverage::normal_azimuth(azimuth.first());
            const auto [at, added] = line_of_azimuth.emplace(deg, file.line());
            if (!added)
                throw value_error{"azimuth " + printable_cut(azimuth.text()) + " is on line " +
                                  std::to_string(at->second) + " too: one path an azimuth"};
            out.paths.push_back({deg, read_line_path(file.text("path"))});
        } catch (const value_error& e) {
            err.write("varnok: " + file.at_line(printable(e.message)) + "\n");
            out.bad_lines = true;
        }
    }
    if (const std::string why = file.stop_message(); !why.empty())
        throw usage_error(why);
    if (out.paths.empty() && !out.bad_lines)
        throw usage_error(out.name + ": no azimuth (lines AZIMUTH,PATH)");
    return out;
}

int run_contours(const options& opts, sink& out, sink& err)
{
    const sweep s = make_sweep(opts);
    const double freq = single(s.freq, "freq");
    const given_ground_system& g = opts.ground_system;
    std::optional<directional_station> array = directional(opts, err);
    std::optional<antenna::evaluation> ev;
    if (!array) {
        check_ground(g, freq, freq);
        ev = evaluate_station(freq, typed_height(single(s.height, "height"), s.height.unit(), freq),
                              single(s.power, "power"), opts.rule, checked_correction(g, freq),
                              opts.field_1km);
    }
    const study_paths paths = paths_of_study(opts, err);

    std::vector<double> values_mv_m;
    for (const contour_value& c : opts.ground.contours)
        values_mv_m.push_back(c.mv_m);
    const station::placed_station station({freq, std::nullopt,
                                           array ? station::station_pattern::of_array(std::move(*array))
                                                 : station::station_pattern::of_tower(ev->field_1km),
                                           ground_of_study(paths, opts.paths_file.has_value()),
                                           opts.ground.mixed_path});
    const directional_station* directional = station.pattern().array();
    const std::vector<coverage::azimuth_contours> rows =
        station.contours_along(paths.azimuths, values_mv_m);
    const int status = paths.bad_lines ? 1 : 0;

    if (opts.plot) {
        // The exhibit joins the azimuths round the circle.
        std::vector<coverage::azimuth_contours> round = rows;
        std::sort(round.begin(), round.end(),
                  [](const auto& a, const auto& b) { return a.azimuth_deg < b.azimuth_deg; });
        const std::string station_field =
            !directional ? "a non-directional station's " +
                               quantity_text(units::quantity::field, ev->field_1km) + " mV/m"
            : directional->augmented ? "a directional array's augmented pattern"
                                     : "a directional array's standard pattern";
        const plot::contours_exhibit e{&round,
                                       values_mv_m,
                                       freq,
                                       station_field,
                                       paths.grounds,
                                       opts.ground.mixed_path,
                                       exhibit_about(opts.label ? printable_cut(*opts.label)
                                                                : std::string())};
        std::ostringstream svg;
        plot::write_contours_svg(svg, e);
        const int written = write_exhibit_svg(opts.output_file, svg.str(), out, err);
        return written ? written : status;
    }

    std::vector<std::string> typed;
    for (const contour_value& c : opts.ground.contours)
        typed.push_back(c.typed);
    std::vector<column> columns = azimuth_columns();
    const std::vector<column> ground = groundwave_columns_of(false, typed, true);
    columns.insert(columns.end(), ground.begin(), ground.end());
    if (opts.columns)
        columns = chosen_columns(columns, opts.columns->names, opts.columns->text);
    row_writer writer(opts.output, out, columns);
    for (std::size_t i = 0; i < paths.azimuths.size(); ++i)
        writer.widen("path", coverage::path_text(paths.path_of(i)).size());
    writer.header();
    groundwave_values values;
    values.path_method = coverage::method_name(station.mixed_path());
    for (std::size_t i = 0; i < rows.size() && !out.failed(); ++i) {
        values.path = coverage::path_text(paths.path_of(i));
        values.contour_km = rows[i].contour_km;
        row_sources row{ev ? &*ev : nullptr, &values, &g.system};
        row.azimuth = &rows[i];
        writer.row(row);
    }
    return status;
}

namespace {

// clang-format off
const column_spec azimuth_table[] = {
    {"azimuth_deg", column_family::single, quantity::bearing, "deg", cell_kind::number, nullptr,
     column_group::field, nullptr, [](const row_sources& s, int) { return number_cell(s.azimuth->azimuth_deg); }},
    {"field_1km", column_family::single, quantity::field, "mV/m", cell_kind::number, nullptr,
     column_group::field, nullptr, [](const row_sources& s, int) { return number_cell(s.azimuth->field_1km); }},
};
// clang-format on

const std::vector<column>& azimuth_columns()
{
    static const std::vector<column> columns = columns_of(azimuth_table);
    return columns;
}

} // namespace

} // namespace cli
