// The study: the proposed station's polygons made once per contour value, each station of the
// file read, its contours made and judged against them pair by pair.
#include "cli/study_run.h"
#include "cli/study_judge.h"

#include "allocation/daytime.h"
#include "antenna/station_classes.h"
#include "cli/array_options.h"
#include "cli/directional.h"
#include "cli/file_schemas.h"
#include "cli/known_field.h"
#include "cli/placed_station.h"
#include "cli/quantity_reader.h"
#include "cli/row_format.h"
#include "cli/shown_text.h"
#include "cli/sweep.h"
#include "cli/usage_error.h"
#include "geo/geodesic.h"
#include "geo/polygon.h"
#include "groundwave/groundwave.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>

namespace cli {
namespace {

using units::quantity;

// Distances to ten metres and areas to a tenth of a km^2 in the table: far finer than a contour's
// distance can be known, and enough to see a margin's sign.
constexpr const char* metres_ten = "%.2f";
constexpr const char* tenth = "%.1f";

const study_row& study_row_of(const row_sources& s) { return *s.study; }

cell flag_cell(const std::optional<bool>& v)
{
    cell c = verdict_cell(v.value_or(false));
    c.kind = cell_kind::flag;
    c.present = v.has_value();
    return c;
}

// clang-format off
const column_spec study_table[] = {
    {"station", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::study, nullptr,
     [](const row_sources& s, int) { return text_cell(study_row_of(s).station); }},
    {"other", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::study, nullptr,
     [](const row_sources& s, int) { return text_cell(study_row_of(s).other); }},
    {"separation_khz", column_family::single, std::nullopt, "kHz", cell_kind::count, nullptr, column_group::study, nullptr,
     [](const row_sources& s, int) { return count_cell(study_row_of(s).separation_khz); }},
    {"distance_km", column_family::single, quantity::distance, "km", cell_kind::number, metres_ten, column_group::study, nullptr,
     [](const row_sources& s, int) { return number_cell(study_row_of(s).distance_km); }},
    {"station_contour_mv_m", column_family::single, quantity::contour, "mV/m", cell_kind::number, "%g", column_group::study, nullptr,
     [](const row_sources& s, int) { return number_cell(study_row_of(s).station_contour_mv_m); }},
    {"other_contour_mv_m", column_family::single, quantity::contour, "mV/m", cell_kind::number, "%g", column_group::study, nullptr,
     [](const row_sources& s, int) { return number_cell(study_row_of(s).other_contour_mv_m); }},
    {"station_contour_km", column_family::single, quantity::distance, "km", cell_kind::number, metres_ten, column_group::study, nullptr,
     [](const row_sources& s, int) { return number_cell(study_row_of(s).station_contour_km); }},
    {"other_contour_km", column_family::single, quantity::distance, "km", cell_kind::number, metres_ten, column_group::study, nullptr,
     [](const row_sources& s, int) { return number_cell(study_row_of(s).other_contour_km); }},
    {"margin_km", column_family::single, quantity::distance, "km", cell_kind::number, metres_ten, column_group::study, nullptr,
     [](const row_sources& s, int) { return number_cell(study_row_of(s).margin_km); }},
    {"overlap", column_family::single, std::nullopt, "", cell_kind::flag, nullptr, column_group::study, nullptr,
     [](const row_sources& s, int) { return flag_cell(study_row_of(s).overlap); }},
    {"overlap_km2", column_family::single, std::nullopt, "km2", cell_kind::number, tenth, column_group::study, nullptr,
     [](const row_sources& s, int) { return number_cell(study_row_of(s).overlap_km2); }},
};
// clang-format on

// The study's own checks of its header, beyond its required columns: a station's field and its
// ground each come from one of several columns.
void check_study_header(const schema_reader& file)
{
    if (!file.has("height") && !file.has("field_1km") && !file.has("array"))
        throw usage_error(file.where() + ": no 'height', 'field_1km' or 'array' column: a station's field "
                                         "comes from one");
    if (!file.has("conductivity") && !file.has("path"))
        throw usage_error(file.where() + ": no 'conductivity' or 'path' column: a station's contours are "
                                         "carried over its ground");
}

// One value of a quantity from a cell, or none from an empty one; throws value_error naming the
// column.
std::optional<double> single_value(const schema_reader& file, const char* name)
{
    const std::optional<value_list> v = file.value(name, one_station_a_line);
    return v ? std::optional<double>(v->first()) : std::nullopt;
}

double required_value(const schema_reader& file, const char* name)
{
    const std::optional<double> v = single_value(file, name);
    if (!v)
        throw value_error{std::string("no ") + name + " value"};
    return *v;
}

// The class of a cell, as --class reads it: A, B, C or D (B/D too).
antenna::station_class class_of_cell(const std::string& text)
{
    if (text.empty())
        throw value_error{"no class value"};
    try {
        return read_station_class(text.c_str());
    } catch (const value_error& e) {
        throw value_error{"class '" + printable_cut(text) + "': " + e.message};
    }
}

// A station of the file with an array: its towers' file (named beside the study), sized from its
// power, or by the theoretical RMS of its rms cell (as --rms sizes it), with the Q of its q cell
// and the augmentations of its augment cell (as --q and --augment take them).
directional_station directional_of(const std::string& array_name, const schema_reader& record,
                                   double freq_mhz, double power_kw, sink& err)
{
    station::directional_request request;
    request.power_kw = power_kw;
    request.rms_mv_m = single_value(record, "rms");
    request.q_mv_m = single_value(record, "q");
    if (const std::string augment = record.text("augment"); !augment.empty())
        try {
            request.augmentations = read_augmentations(augment.c_str());
        } catch (const value_error& e) {
            throw value_error{"augment '" + printable_cut(augment) + "': " + e.message};
        }
    try {
        const array_file file = read_array_file(record.named_file("array").c_str(), freq_mhz, err);
        return directional_of(file, std::move(request), err);
    } catch (const bad_input& e) {
        throw value_error{"array '" + printable_cut(array_name) + "': " + e.what()};
    } catch (const usage_error& e) {
        throw value_error{"array '" + printable_cut(array_name) + "': " + e.what()};
    }
}

// A station's ground: a path, the same in every direction, or one conductivity.
station::ground_around ground_of_record(const schema_reader& file)
{
    const std::string path_text = file.text("path");
    if (!path_text.empty()) {
        if (!file.text("conductivity").empty() || !file.text("permittivity").empty())
            throw value_error{"a path gives its grounds: no conductivity or permittivity beside it"};
        coverage::parsed_path read = coverage::parse_path(path_text);
        if (!read.path)
            throw value_error{"path '" + printable_cut(path_text) + "': " + read.error->message()};
        return std::move(*read.path);
    }
    const double conductivity = required_value(file, "conductivity");
    return station::one_ground{
        conductivity, single_value(file, "permittivity").value_or(groundwave::land_permittivity)};
}

study_station read_station(const schema_reader& file, antenna::rule r,
                           coverage::mixed_path_method method, sink& err)
{
    const std::string label = study_station_name(file);
    const geo::site site = study_station_site(file);
    const double freq = required_value(file, "freq");
    const antenna::station_class station_class = class_of_cell(file.text("class"));
    const double power = required_value(file, "power");
    const std::optional<double> known = single_value(file, "field_1km");
    const std::string array_name = file.text("array");
    std::optional<station::station_pattern> pattern;
    if (!array_name.empty()) {
        if (known || !file.text("height").empty())
            throw value_error{
                "an array's field comes from its pattern: no height or field_1km beside it"};
        pattern = station::station_pattern::of_array(directional_of(array_name, file, freq, power, err));
    } else if (!file.text("rms").empty() || !file.text("q").empty() || !file.text("augment").empty()) {
        throw value_error{"rms, q and augment size an array: no array beside them"};
    } else if (known) {
        pattern = station::station_pattern::of_tower(*known);
    } else {
        const std::optional<value_list> given = file.value("height", one_station_a_line);
        if (!given)
            throw value_error{"no height value"};
        const value_list& height = *given;
        try {
            check_height(height, freq, freq);
        } catch (const value_error& e) {
            throw value_error{"height '" + printable_cut(file.text("height")) + "': " + e.message};
        }
        // A station of the file is taken with the standard ground system: no correction.
        pattern = station::station_pattern::of_tower(
            evaluate_station(freq, typed_height(height.first(), height.unit(), freq), power, r, 0.0,
                             std::nullopt)
                .field_1km);
    }
    station::ground_around ground = ground_of_record(file);
    return study_station{label, station_class,
                         station::placed_station(
                             {freq, site, std::move(*pattern), std::move(ground), method})};
}

} // namespace

const std::vector<column>& study_columns()
{
    static const std::vector<column> columns = columns_of(study_table);
    return columns;
}

// A station's contours as polygons with a vertex at each of its azimuths, each made once; empty
// for a contour the ground wave cannot place.
struct study_judge::contours {
    contours(const station::placed_station& placed, std::vector<double> azimuths)
        : placed_(placed), azimuths_(std::move(azimuths))
    {
    }
    const std::optional<geo::contour_polygon>& of(double mv_m)
    {
        auto found = made_.find(mv_m);
        if (found == made_.end())
            found = made_.emplace(mv_m, placed_.contour_polygon(mv_m, azimuths_)).first;
        return found->second;
    }

private:
    const station::placed_station& placed_;
    std::vector<double> azimuths_;
    std::map<double, std::optional<geo::contour_polygon>> made_;
};

study_judge::study_judge(const options_station& proposed, antenna::station_class proposed_class,
                         row_writer& writer)
    : proposed_(proposed), proposed_class_(proposed_class), writer_(writer),
      contours_(std::make_unique<contours>(proposed.placed, proposed.azimuths))
{
}

study_judge::~study_judge() = default;

void study_judge::judge(const study_station& other, const std::function<void(const std::string&)>& report)
{
    const int separation =
        allocation::separation_khz(proposed_.placed.freq_mhz(), other.placed.freq_mhz());
    const std::vector<allocation::contour_pair> pairs =
        allocation::pairs(separation, other.station_class, proposed_class_);
    if (pairs.empty())
        return;
    contours other_contours(other.placed, geo::every_degree());
    for (const allocation::contour_pair& pair : pairs) {
        study_row row;
        row.station = proposed_.label;
        row.other = other.label;
        row.separation_khz = separation < 0 ? -separation : separation;
        row.distance_km =
            geo::course_between(*proposed_.placed.site(), *other.placed.site()).distance_km;
        row.station_contour_mv_m = pair.proposed_mv_m;
        row.other_contour_mv_m = pair.other_mv_m;
        const std::optional<geo::contour_polygon>& mine =
            contours_->of(pair.proposed_mv_m);
        const std::optional<geo::contour_polygon>& theirs = other_contours.of(pair.other_mv_m);
        if (mine && theirs) {
            const allocation::pair_judgement j = allocation::judge(*mine, *theirs);
            row.station_contour_km = j.proposed_contour_km;
            row.other_contour_km = j.other_contour_km;
            row.margin_km = j.margin_km;
            row.overlap = j.overlap;
            row.overlap_km2 = j.overlap_km2;
        } else {
            report("the " + shortest(mine ? pair.other_mv_m : pair.proposed_mv_m) +
                   " mV/m contour of " + (mine ? other.label : proposed_.label) +
                   " lies outside " + shortest(groundwave::min_distance_km) + " to " +
                   shortest(groundwave::max_distance_km) + " km: the pair is not judged");
        }
        row_sources sources;
        sources.study = &row;
        writer_.row(sources);
    }
}

int run_study(const options& opts, sink& out, sink& err)
{
    const options_station proposed = station_of_options(opts, err, "a study", "proposed");
    schema_reader file(study_schema(), *opts.study);
    check_study_header(file);

    std::vector<column> columns = study_columns();
    if (opts.columns)
        columns = chosen_columns(columns, opts.columns->names, opts.columns->text);
    row_writer writer(opts.output, out, columns);
    writer.header();

    study_judge judge(proposed, opts.station_class.value_or(antenna::class_bd), writer);
    int status = 0;
    auto report = [&](const std::string& what) {
        err.write("varnok: " + file.at_line(printable(what)) + "\n");
        status = 1;
    };
    while (!out.failed() && file.next()) {
        try {
            file.check_record();
            const study_station other = read_station(file, opts.rule, opts.ground.mixed_path, err);
            judge.judge(other, report);
        } catch (const value_error& e) {
            report(e.message);
        }
    }
    if (const std::string why = file.stop_message(); !why.empty()) {
        err.write("varnok: " + why + "\n");
        status = 1;
    }
    return status;
}

} // namespace cli
