// The runs of the command line, by mode, and what becomes of their errors.
#include "cli/cli.h"

#include "antenna/evaluate.h"
#include "cli/array_run.h"
#include "cli/coverage_run.h"
#include "cli/directional.h"
#include "cli/exhibit_file.h"
#include "cli/ground_system_text.h"
#include "cli/groundwave_rows.h"
#include "cli/help.h"
#include "cli/known_field.h"
#include "cli/map_run.h"
#include "cli/options.h"
#include "cli/shown_text.h"
#include "cli/skywave_run.h"
#include "cli/station_report.h"
#include "cli/stations.h"
#include "cli/records_run.h"
#include "cli/study_run.h"
#include "cli/survey_run.h"
#include "cli/sweep.h"
#include "cli/usage_error.h"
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

int write_sweep(const options& opts, sink& out, sink& err)
{
    groundwave_rows ground(opts.ground);
    sweep s = make_sweep(opts, ground.rows_per_station());
    const given_ground_system& g = opts.ground_system;
    skip_short_radials(s, g);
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
            correction = checked_correction(g, freq), correction_freq = freq;
        const antenna::evaluation ev =
            evaluate_station(freq, height, power, opts.rule, correction, opts.field_1km);
        // A station known by its field without -H is judged on its field alone.
        return opts.field_1km && !opts.height ? antenna::judged_on_field_alone(ev) : ev;
    };
    if (s.single_station() && ground.rows_per_station() == 1 && opts.output == format::table) {
        for_each_station(s, [&](double freq, const antenna::height_units& height, double power) {
            const antenna::evaluation ev = evaluate(freq, height, power);
            row_sources row{&ev, nullptr, &g.system};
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
        row_sources row{&ev, nullptr, &g.system};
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
    const std::string skipped = skipped_rows_message(s, g);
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
            throw option_error(name, values->text(), plot_of_one_station);
    const double freq = s.freq.first();
    check_ground(opts.ground_system, freq, freq);
    const double correction = checked_correction(opts.ground_system, freq);
    const plot::station station{freq, height_wl(s.height.first(), s.height.unit(), freq),
                                s.power.first(), opts.rule, correction};
    const plot::exhibit about = exhibit_about(opts.label ? printable_cut(*opts.label) : std::string());
    std::ostringstream svg;
    const bool groundwave = *opts.plot == picture::groundwave;
    if (groundwave) {
        const antenna::evaluation ev =
            evaluate_station(freq, typed_height(s.height.first(), s.height.unit(), freq), station.pwr,
                             opts.rule, correction, opts.field_1km);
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
    case mode::study:
        return is_records_study(opts) ? run_records_study(opts, out, err) : run_study(opts, out, err);
    case mode::records: return run_records(opts, out, err);
    case mode::contours: return run_contours(opts, out, err);
    case mode::array: return run_array(opts, out, err);
    case mode::skywave: return run_skywave(opts, out, err);
    case mode::night:
        return is_records_study(opts) ? run_records_night(opts, out, err) : run_night(opts, out, err);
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
