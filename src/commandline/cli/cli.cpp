// The runs of the command line, by mode, and what becomes of their errors.
#include "cli/cli.h"

#include "antenna/evaluate.h"
#include "cli/coverage_run.h"
#include "cli/array_run.h"
#include "cli/directional.h"
#include "cli/exhibit_file.h"
#include "cli/groundwave_rows.h"
#include "cli/judging.h"
#include "cli/known_field.h"
#include "cli/map_run.h"
#include "cli/options.h"
#include "cli/shown_text.h"
#include "cli/skywave_run.h"
#include "cli/station_report.h"
#include "cli/stations.h"
#include "cli/study_run.h"
#include "cli/survey_run.h"
#include "cli/sweep.h"
#include "fileio/signals.h"
#include "plot/groundwave_plot.h"
#include "plot/plot.h"
#include "version.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <tuple>
#include <unistd.h>

namespace cli {
namespace {

// The help, its units and ranges written @KEY.units@, @KEY.base@ and @KEY.range@ for those of the
// quantity KEY in the table of quantities.
const char help_template[] =
    "usage: varnok                  the screen program, on an 80x25 terminal\n"
    "       varnok [-f FREQ] [-H HEIGHT] [-p POWER] [JUDGING] [-F FORMAT]\n"
    "              [--label TEXT]\n"
    "       varnok --stations FILE [JUDGING] [GROUND] [-F FORMAT]\n"
    "       varnok [-f FREQ] [-H HEIGHT] [-p POWER] [JUDGING] GROUND [-F FORMAT]\n"
    "       varnok --plot fig8|fig7 [-f FREQ] [-H HEIGHT] [-p POWER] [JUDGING]\n"
    "              [--label TEXT] [-o FILE]\n"
    "       varnok --plot groundwave [-f FREQ] [-H HEIGHT] [-p POWER] [JUDGING]\n"
    "              [--conductivity S|--sea] [--contour V,...] [--field-1km F]\n"
    "              [--label TEXT] [-o FILE]\n"
    "       varnok --survey FILE -f FREQ [-p POWER] [-H HEIGHT] [--permittivity E]\n"
    "              [--rule RULE] [--label TEXT] [-F FORMAT | --plot survey [-o FILE]]\n"
    "       varnok [-f FREQ] [-H HEIGHT|--field-1km F|--array FILE] [-p POWER]\n"
    "              --site LAT,LON --conductivity S|--sea|--paths FILE --contour V,...\n"
    "              [--azimuth LIST] [--label TEXT] -F geojson|kml\n"
    "       varnok --study FILE [-f FREQ] [-H HEIGHT|--field-1km F|--array FILE]\n"
    "              [-p POWER] --site LAT,LON --conductivity S|--sea [--label TEXT]\n"
    "              [-F FORMAT]\n"
    "       varnok --survey FILE --array FILE -f FREQ [-p POWER] [--rms MV]\n"
    "              [--augment AZ:SPAN:FIELD,...] [--class C [--rule RULE]]\n"
    "              [-F FORMAT]\n"
    "       varnok --contour V,... [--array FILE | -H HEIGHT [--field-1km F]]\n"
    "              [--azimuth LIST] [--paths FILE | GROUND] [-f FREQ] [-p POWER]\n"
    "              [--mixed-path M] [-F FORMAT | --plot contours [--label TEXT]\n"
    "              [-o FILE]]\n"
    "       varnok --array FILE [-f FREQ] [-p POWER] [--rms MV] [--q MV]\n"
    "              [--augment AZ:SPAN:FIELD,...] [--class C [--rule RULE]]\n"
    "              [--elevation LIST] [--azimuth LIST] [-F FORMAT | --plot pattern\n"
    "              [-o FILE]]\n"
    "       varnok --skywave [-f FREQ] [-H HEIGHT|--field-1km F|--array FILE]\n"
    "              [-p POWER] --site LAT,LON [-F FORMAT]\n"
    "              --to LAT,LON [--departure-angles A1,A2,A3] | --azimuth LIST\n"
    "              --distance LIST\n"
    "       varnok --study FILE --night [-f FREQ] [-H HEIGHT|--field-1km F|\n"
    "              --array FILE] [-p POWER] [--class C] --site LAT,LON\n"
    "              [--comparative] [-F FORMAT]\n"
    "       varnok --study FILE --nif [-f FREQ] [-H HEIGHT|--field-1km F|\n"
    "              --array FILE] [-p POWER] --site LAT,LON GROUND|--paths FILE\n"
    "              [--contour V,...] [-F FORMAT | --plot contours [-o FILE]]\n"
    "       varnok -h | --help | -V | --version\n"
    "\n"
    "AM broadcast antenna field and height by the FCC 47 CFR 73.190 charts. With\n"
    "options, varnok writes one row per station to standard output; one station\n"
    "in the table format is a report of one quantity a line.\n"
    "\n"
    "  -f, --freq FREQ      @freq.base@, or with @freq.units@; @freq.range@ (default 1.0)\n"
    "  -H, --height HEIGHT  with its unit @height.units@; @height.range@\n"
    "                       (default 0.25wl)\n"
    "  -p, --power POWER    @power.base@, or with @power.units@; @power.range@ (default 1.0)\n"
    "      --stations FILE  the stations of a CSV file (- for standard input)\n"
    "                       whose header names the columns freq, height, power\n"
    "                       (or freq_mhz, height_wl/_m/_ft/_deg, power_kw), and\n"
    "                       may name rule, radials, radial_length, over_sea; its\n"
    "                       other columns go before varnok's in every row\n"
    "  -F, --format FORMAT  table (the default), csv, or json (one object a line);\n"
    "                       geojson or kml: the contours of --contour round --site\n"
    "                       as polygons a degree apart (or at --azimuth) on WGS 84,\n"
    "                       an array's following its pattern; the site a point\n"
    "      --plot CHART     fig8 or fig7: that figure with the station on it, or\n"
    "                       groundwave: its field against distance over the FCC's\n"
    "                       conductivities; a standalone SVG (one station: no\n"
    "                       ranges); survey: the exhibit of --survey; pattern:\n"
    "                       the exhibit of --array; contours: the contours of\n"
    "                       --contour around the station\n"
    "  -o, --output FILE    write the chart to FILE, replaced whole (- for standard\n"
    "                       output; a FIFO waits for its reader)\n"
    "      --label TEXT     the station's name, in the report and the chart\n"
    "      --columns NAME,...  only these columns (see Columns), in this order\n"
    "      --survey FILE    fit a field survey (47 CFR 73.186) to the ground-wave\n"
    "                       curves: a CSV (- for standard input) with the columns\n"
    "                       distance (@distance.base@, or with @distance.units@) and field "
    "(@field.base@),\n"
    "                       and radial and bearing (degrees) for several radials;\n"
    "                       -p is the power of the measurements, -H the tower's\n"
    "                       height (points within five heights are left out);\n"
    "                       --permittivity is its ground's (see GROUND)\n"
    "      --site LAT,LON   the station's site on WGS 84: decimal degrees, north and\n"
    "                       east positive, or 34-03-07.92N,118-14-37.32W\n"
    "      --study FILE     check the station (with --site) against those of a CSV\n"
    "                       file by the daytime allocation table of 47 CFR 73.37(a):\n"
    "                       columns station, site, freq, class (A, B, C, D), power,\n"
    "                       height or field_1km, conductivity [, permittivity,\n"
    "                       array: an array file beside the study file]\n"
    "      --array FILE     a directional array (47 CFR 73.150): a CSV (- for\n"
    "                       standard input), one tower a line, with the columns\n"
    "                       field_ratio, phase, spacing, orientation, height, and\n"
    "                       tower, top_loading, upper_height, upper_top_loading;\n"
    "                       angles in degrees, spacings and heights also with a\n"
    "                       unit (wl, deg; m or ft with -f); -p its nominal power\n"
    "      --azimuth LIST   azimuths, @bearing.range@: one row per azimuth\n"
    "      --elevation LIST elevations, @elevation.range@ (default 0)\n"
    "      --rms MV         the theoretical RMS, @field.range@ (default: the\n"
    "                       largest the power of -p allows)\n"
    "      --q MV           a non-standard Q at the horizon, mV/m\n"
    "      --augment AZ:SPAN:FIELD,...  the augmentations of 73.152\n"
    "      --class C        A, B, C or D: judge the RMS by the class minimum; with\n"
    "                       --night the proposed station's class (default B)\n"
    "      --skywave        the station's skywave (47 CFR 73.185, 73.190) at --to or\n"
    "                       at each --distance along each --azimuth\n"
    "      --to LAT,LON     the receiving point of --skywave\n"
    "      --departure-angles A1,A2,A3  an engineer's reading of Figure 6a for --to\n"
    "      --night          with --study: the nighttime check (73.182), the file's\n"
    "                       stations with night_power [, night_array] and class\n"
    "      --nif            with --study: the interference-free contour, contour_nif\n"
    "      --comparative    the others' limits by 73.182(k)'s alternate method\n"
    "  -h, --help           show this help and exit\n"
    "  -V, --version        show the version and exit\n"
    "\n"
    "JUDGING: the rule and the ground system under the antenna\n"
    "      --rule RULE      2016 (or current: the minimums in force since 18 Feb\n"
    "                       2016, the default) or 1991 (those the screen starts with)\n"
    "      --radials N      radials of the ground system (default 120; 90 at least)\n"
    "      --radial-length L  their average length with its unit @radial_length.units@\n"
    "                       (default 0.25wl; @radial_length.range@)\n"
    "      --over-sea       over salt water: Figure 8 as it stands, no correction\n"
    "  Fewer or shorter radials take the FCC staff's corrections off the Figure 8\n"
    "  field; a system outside their table needs a field survey (73.189(b)(5)).\n"
    "\n"
    "GROUND: the ground wave over a smooth earth of 8493 km radius\n"
    "      --distance D     @distance.base@, or with @distance.units@; @distance.range@\n"
    "      --conductivity S the ground's conductivity, @conductivity.range@ (needed\n"
    "                       for any ground-wave column, or --sea)\n"
    "      --permittivity E the ground's relative permittivity, @permittivity.range@ (default 15)\n"
    "      --sea            sea water: 5000 mS/m, permittivity 80\n"
    "      --path P         a mixed path in place of one ground: S[/E]:LENGTH,...,S\n"
    "                       from the station out (S in mS/m or sea, E the\n"
    "                       permittivity, LENGTH in km or with a unit), the last\n"
    "                       running on: 10:20,5:30,15 (73.183(d))\n"
    "      --mixed-path M   equivalent (the equivalent distance method, the\n"
    "                       default) or millington\n"
    "      --paths FILE     a CSV of azimuth (degrees true), path: the contours of\n"
    "                       --contour along each azimuth over its own path (as\n"
    "                       --path writes it, or a bare conductivity), one row an\n"
    "                       azimuth; --plot contours draws them around the station\n"
    "      --contour V,...  the distance at which the field first falls to V mV/m\n"
    "      --field-1km F    the station's field at 1 km in mV/m for its power, as a\n"
    "                       proof or a pattern's RMS gives it, instead of Figure 8's\n"
    "                       (the verdicts compare F scaled to 1 kW)\n"
    "\n"
    "FREQ, HEIGHT, POWER, S and D may each be a range START:STOP:STEP or a list\n"
    "V,V,... running upward, the unit once at the end (two whole numbers such as\n"
    "1,5 are refused as a decimal comma: write that list 1, 5). The rows are every\n"
    "combination, frequency slowest, then height, power, conductivity and distance.\n"
    "Combinations whose height is off the chart (outside @height.range@ at their\n"
    "frequency), and those whose radials, given in m or ft, are too short there for\n"
    "the staff's corrections, are skipped and counted on standard error.\n"
    "\n"
    "Examples:\n"
    "  varnok --freq 1.0 --height 75m          one station; power defaults to 1 kW\n"
    "  varnok -f 540:1700:10kHz -H 0.25wl -p 5 --format csv\n"
    "  varnok --stations towers.csv --format json\n"
    "  varnok -f 1.0 -H 75m --radials 90 --radial-length 0.192wl --rule 1991\n"
    "  varnok --plot fig7 -f 0.74 -H 120m --label KAAA -o fig7.svg\n"
    "  varnok -H 0.25wl -p 5 --conductivity 5 --distance 10:200:10 --contour 2,0.5\n"
    "  varnok -p 5 --site 34.05,-118.24 --conductivity 8 --contour 2,0.5 -F kml\n"
    "  varnok --study nearby.csv -f 990kHz -p 5 --site 40.1,-89.2 --conductivity 6\n"
    "  varnok --survey site.csv -f 1.0 -H 80m --plot survey -o survey.svg\n"
    "  varnok --array towers.csv -p 5 --rms 685 --elevation 0:60:30 --azimuth 0:90:5\n"
    "  varnok --array towers.csv -p 5 --augment 110:40:1300 --plot pattern -o dir.svg\n"
    "  varnok --skywave -p 5 --site 40,-100 --to 44-26-05N,93-32-54W -F csv\n"
    "  varnok --study stations.csv --night -f 1010kHz -p 1 --site 35,-97 --class B\n"
    "\n"
    "Columns: freq_mhz, height_wl, height_ft, height_m, height_deg, power_kw,\n"
    "figure8_1kw_1km (the chart's reading), ground_correction (mV/m, 0 or less),\n"
    "field_1kw_1km (their sum, which every later number uses), field_1km,\n"
    "field_1mi, rule, then for each class a, bd and c: {class}_min_field,\n"
    "{class}_field_ok, {class}_min_height_m, {class}_min_height_ft,\n"
    "{class}_height_ok, {class}_ok (the field or the height meets the minimum),\n"
    "{class}_field_height_m (the least height whose 1-kW field reaches the minimum);\n"
    "with the ground wave, conductivity_ms_m, permittivity (or path), distance_km,\n"
    "groundwave_db (20 log10 of the attenuation), field_at_distance (mV/m) and\n"
    "contour_V_km for each V (empty, null or - outside @distance.range@); with a\n"
    "ground system given, radials, radial_length and over_sea, so that the rows\n"
    "read back the same. A stations file may carry conductivity, permittivity,\n"
    "distance and field_1km columns.\n"
    "The contours by azimuth (--contour with --azimuth, --array or --paths):\n"
    "azimuth_deg, field_1km (the station's field at 1 km\n"
    "that way), path and contour_V_km for each V.\n"
    "A survey's: radial, bearing_deg, points, excluded, conductivity_ms_m,\n"
    "field_1km, rms_residual_db, max_residual_db, one row per radial, then a row\n"
    "'effective' with also field_1kw_1km, rule, {class}_min_field, {class}_field_ok;\n"
    "with --array the proof: pattern_field, within_pattern, margin_db,\n"
    "augmentation_field, and on the last row rms_standard (or rms_augmented),\n"
    "rms_measured, rms_least and rms_ok (73.151(a));\n"
    "a cell that does not apply is empty in CSV, null in JSON.\n"
    "A study's: station, other, separation_khz, distance_km, station_contour_mv_m,\n"
    "other_contour_mv_m, station_contour_km, other_contour_km, margin_km (the\n"
    "distance less both contours toward each other), overlap, overlap_km2; one row\n"
    "per pair of contours the rule's table names, none beyond 30 kHz.\n"
    "The skywave's: distance_km, azimuth_deg, geomagnetic_latitude_deg,\n"
    "angle1_deg, angle2_deg, angle3_deg (by a one-hop geometry fit to the rule's\n"
    "sample), radiation_50_mv_m, radiation_10_mv_m, fc50_dbu, fc10_dbu,\n"
    "skywave_50_mv_m, skywave_10_mv_m, method.\n"
    "The night's: station, other, separation_khz, distance_km, other_class,\n"
    "skywave_10_mv_m, interference_mv_m, other_limit_mv_m, other_limit_with_mv_m,\n"
    "enters_rss, class_a_contour_km, skywave_at_contour_uv_m, permissible_uv_m,\n"
    "night_ok, and on the last row the proposed station's nif_limit_mv_m and\n"
    "nif_stations.\n"
    "An array's: elevation_deg, k, e_rss, q, rms_theoretical, rms_standard,\n"
    "rms_augmented (with --augment), rms_from_power, power_kw, and with --class:\n"
    "class, rms_minimum, rms_ok, one row per elevation; with --azimuth:\n"
    "elevation_deg, azimuth_deg, theoretical, standard, augmented (mV/m at 1 km).\n"
    "\n"
    "Exit status: 0; 1 if a station or measurement of the file was bad, no radial\n"
    "could be fitted, or the output failed; 2 for a usage error (or a sweep with no\n"
    "row on the chart).\n";

// The help with the table's units and ranges in place.
std::string help_text()
{
    std::string text = help_template;
    for (units::quantity q : units::all_quantities) {
        const units::quantity_facts& facts = units::facts_of(q);
        const std::string key = std::string("@") + facts.key + ".";
        for (auto [field, value] : {std::pair{"units@", units::units_text(q)},
                                    {"base@", std::string(facts.base_unit)},
                                    {"range@", std::string(facts.range_text)}})
            for (std::size_t at; (at = text.find(key + field)) != std::string::npos;)
                text.replace(at, key.size() + std::strlen(field), value);
    }
    return text;
}

int write_sweep(const options& opts, sink& out, sink& err)
{
    groundwave_rows ground(opts.ground);
    sweep s = make_sweep(opts, ground.rows_per_station());
    const judging& j = opts.judged;
    skip_short_radials(s, j);
    std::vector<column> columns = station_columns();
    columns.insert(columns.end(), ground.columns().begin(), ground.columns().end());
    if (opts.ground_system_given) {
        const std::vector<column> system = ground_system_columns();
        columns.insert(columns.end(), system.begin(), system.end());
    }
    if (opts.columns)
        columns = chosen_columns(columns, opts.columns->names, opts.columns->text);
    const std::int64_t stations = s.freq.count() * s.height.count() * s.power.count();
    if (ground.rows_per_station() > max_rows / stations)
        throw usage_error(std::to_string(stations) + (stations == 1 ? " station at " : " stations at ") +
                          std::to_string(ground.rows_per_station()) +
                          " grounds and distances each make more than " + std::to_string(max_rows) +
                          " rows");
    double correction_freq = 0.0, correction = 0.0; // the frequency changes slowest
    auto evaluate = [&](double freq, const antenna::height_units& height, double power) {
        if (freq != correction_freq)
            correction = ground_correction_at(j, freq), correction_freq = freq;
        return evaluate_station(freq, height, power, j.judged_by, correction, opts.field_1km);
    };
    if (s.single_station() && ground.rows_per_station() == 1 && opts.output == format::table) {
        for_each_station(s, [&](double freq, const antenna::height_units& height, double power) {
            const antenna::evaluation ev = evaluate(freq, height, power);
            row_sources row{&ev, nullptr, &j};
            if (ground.wanted())
                row.ground = &ground.row_values(freq, ev.field_1km, 0, 0);
            write_station_report(columns, row, opts.label.value_or(""), out);
            return false;
        });
        return 0;
    }
    row_writer writer(opts.output, out, columns);
    writer.widen("path", ground.path_width());
    writer.header();
    for_each_station(s, [&](double freq, const antenna::height_units& height, double power) {
        const antenna::evaluation ev = evaluate(freq, height, power);
        row_sources row{&ev, nullptr, &j};
        if (!ground.wanted()) {
            writer.row(row);
            return !out.failed();
        }
        for (std::int64_t c = 0; c < ground.conductivities(); ++c)
            for (std::int64_t d = 0; d < ground.distances(); ++d) {
                row.ground = &ground.row_values(freq, ev.field_1km, c, d);
                writer.row(row);
                if (out.failed())
                    return false;
            }
        return true;
    });
    const std::string skipped = skipped_rows_message(s, j);
    if (!skipped.empty() && !out.failed())
        err.write(skipped);
    return 0;
}

// One station's chart as SVG, to the file of -o or to standard output.
int write_plot(const options& opts, sink& out, sink& err)
{
    const sweep s = make_sweep(opts);
    for (auto [values, name] : {std::pair{&s.freq, "freq"}, {&s.height, "height"}, {&s.power, "power"}})
        if (values->is_range())
            throw option_error(name, values->text(), "a range; --plot draws one station");
    const judging& j = opts.judged;
    const double freq = s.freq.first();
    check_ground(j, freq, freq);
    const plot::station station{freq, height_wl(s.height.first(), s.height.unit(), freq),
                                s.power.first(), j.judged_by, ground_correction_at(j, freq)};
    const plot::exhibit about = exhibit_about(opts.label ? printable_cut(*opts.label) : std::string());
    std::ostringstream svg;
    const bool groundwave = *opts.plot == picture::groundwave;
    if (groundwave) {
        const antenna::evaluation ev =
            evaluate_station(freq, typed_height(s.height.first(), s.height.unit(), freq), station.pwr,
                             j.judged_by, ground_correction_at(j, freq), opts.field_1km);
        plot::write_groundwave_svg(svg, groundwave_picture(opts.ground, ev), about);
    } else {
        plot::write_svg(svg,
                        *opts.plot == picture::figure_8 ? plot::chart::figure_8 : plot::chart::figure_7,
                        station, about);
    }
    return write_exhibit_svg(opts.output_file, svg.str(), out, err);
}

int run_mode(const options& opts, sink& out, sink& err)
{
    switch (opts.run) {
    case mode::help: out.write(help_text()); return 0;
    case mode::version: out.write("varnok " VARNOK_VERSION "\n"); return 0;
    case mode::rows: return write_sweep(opts, out, err);
    case mode::stations: return write_stations(opts, out, err);
    case mode::plot: return write_plot(opts, out, err);
    case mode::survey: return run_survey(opts, out, err);
    case mode::map: return write_map(opts, out, err);
    case mode::study: return run_study(opts, out, err);
    case mode::contours: return run_contours(opts, out, err);
    case mode::array: return run_array(opts, out, err);
    case mode::skywave: return run_skywave(opts, out, err);
    case mode::night: return run_night(opts, out, err);
    case mode::nif: return run_nif(opts, out, err);
    }
    return 0;
}

} // namespace

int run(int argc, char** argv, sink& out, sink& err)
{
    try {
        return run_mode(parse_options(argc, argv), out, err);
    } catch (const usage_error& e) {
        err.write(std::string("varnok: ") + e.what() + "\nTry 'varnok --help'.\n");
        return 2;
    } catch (const bad_input& e) {
        err.write(std::string("varnok: ") + printable(e.what()) + "\n");
        return 1;
    }
}

int run(int argc, char** argv)
{
    // A write to standard output past the file size limit then fails with EFBIG and is reported
    // as a full disk is, instead of the signal ending the program half way through a row.
    fileio::ignore_file_size_signal();
    // On a terminal each row goes out as it is made (every write is whole lines), so that rows
    // typed by hand into --stations - answer line by line, in order with the messages.
    fd_sink out(1, !isatty(1));
    fd_sink err(2, false);
    const int status = run(argc, argv, out, err);
    if (out.flush())
        return status;
    if (out.error() == EPIPE)
        fileio::end_by_signal(SIGPIPE); // SIGPIPE was ignored or blocked when the program started
    err.write(std::string("varnok: standard output: ") + std::strerror(out.error()) + "\n");
    return 1;
}

} // namespace cli
