// The records' runs: the tables are read once, then each run walks the stations.
#include "cli/records_run.h"

#include "allocation/daytime.h"
#include "cli/placed_station.h"
#include "cli/record_stations.h"
#include "cli/records_rows.h"
#include "cli/row_format.h"
#include "cli/shown_text.h"
#include "cli/study_judge.h"
#include "cli/skywave_run.h"
#include "cli/sky_station.h"
#include "cli/study_run.h"
#include "fileio/atomic_file.h"
#include "geo/geodesic.h"
#include "records/table_files.h"
#include "units/measures.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace cli {
namespace {

// The columns of a run, or those of --columns.
std::vector<column> run_columns(const std::vector<column>& all, const options& opts)
{
    // The result is a vector of its own in both cases, so a caller may move it into a writer
    // without touching the shared table it came from.
    return opts.columns ? chosen_columns(all, opts.columns->names, opts.columns->text) : all;
}

// Writes the RMS check's differences of a mode on err, a line each.
void report_differences(const records::station& s, const records::mode& m,
                        const records::rms_check& c, const char* consequence, sink& err)
{
    // A mode whose figures agree writes nothing, so callers need not test the check first.
    if (c.differences.empty())
        return;
    // The hours and the antenna system's id are named beside the call sign because one station can
    // have several modes.
    std::string text = s.call_sign + " (" + records::hours_name(m.hours) + ", antenna system " +
                       std::to_string(m.ant_sys_id) + "): ";
    // All differences of a mode share one line: two of them read "a; b", followed by the
    // consequence.
    for (std::size_t i = 0; i < c.differences.size(); ++i)
        text += (i ? "; " : "") + c.differences[i];
    // printable takes the whole text, which holds the records' own words, and the line's end is
    // added after it, outside its reach.
    err.write("varnok: " + printable(text + consequence) + "\n");
}

void write_array_file(const std::string& path, const records::station& s, const records::mode& m)
{
    std::string error;
    // A failure becomes a usage_error with the path and the reason left in error. Both callers
    // write their array files before the rows, so a failure here ends the run with no row written.
    if (!fileio::write_file_atomically(path, array_file_text(s, m), error,
                                       fileio::fifo_without_reader::waits))
        throw usage_error("--array-out " + printable_cut(path) + ": " + error);
}

void write_rows(const std::vector<records_row>& rows, std::vector<column> columns, const options& opts,
                sink& out)
{
    // The columns arrive by value and are moved into the writer, which keeps them. The header is
    // asked for before the first row, as the writer's formats need.
    row_writer writer(opts.output, out, std::move(columns));
    writer.header();
    for (const records_row& row : rows) {
        // A fresh row_sources for each row, with records alone set: that is all the records'
        // columns read.
        row_sources sources;
        sources.records = &row;
        writer.row(sources);
    }
}

// --call or --facility: the station's modes, with their RMS check.
int report_station(const records::read_result& r, const options& opts,
                   sink& out, sink& err, int status)
{
    const auto found = std::find_if(r.stations.begin(), r.stations.end(), [&](const records::station& s) {
        // The call sign is compared without regard to case. The facility id is read only where
        // --call is absent, so one of the two options must have been given.
        return opts.records.call ? strcasecmp(s.call_sign.c_str(), opts.records.call->c_str()) == 0 : s.facility_id == *opts.records.facility;
    });
    // A status other than 0 means that some lines of the records did not fit. The message then
    // says "of the records read", since the station may stand in a line that was left out.
    if (found == r.stations.end())
        throw usage_error((opts.records.call ? "--call " + printable_cut(*opts.records.call) : "--facility " + std::to_string(*opts.records.facility)) +
                          ": no station of the records" + (status ? " read" : "") + " has it");
    // The rows keep pointers to this station and its modes, so r must outlive them and stay
    // unchanged until they are written.
    const records::station& s = *found;
    std::vector<const records::mode*> modes;
    for (const records::mode& m : s.modes)
        if (!opts.records.hours || m.hours == *opts.records.hours)
            modes.push_back(&m);
    if (modes.empty())
        throw usage_error("--hours " + std::string(1, *opts.records.hours) + ": " + s.call_sign + " has no " +
                          records::hours_name(*opts.records.hours) + " mode in the records");
    if (opts.records.array_out) {
        // One file holds one array, so the choice must come down to a single mode: a station with
        // a day and a night mode has 2 and is refused until --hours picks one. The checks come
        // before any output.
        if (modes.size() != 1)
            throw usage_error("--array-out writes one mode's array: " + s.call_sign + " has " +
                              std::to_string(modes.size()) + " modes; choose one with --hours");
        if (!modes.front()->directional)
            throw usage_error("--array-out: " + s.call_sign + "'s " + records::hours_name(modes.front()->hours) +
                              " mode is not directional");
        write_array_file(*opts.records.array_out, s, *modes.front());
    }
    std::vector<records_row> rows;
    for (const records::mode* m : modes) {
        // The values follow the order of records_row's members; the label, distances, array name
        // and ground belong to --near and stay empty. A change in that order must be carried over
        // here and in near_stations.
        records_row row{&s, m, std::nullopt, "", 0.0, 0.0, "", std::nullopt};
        if (m->directional) {
            // The differences are only told on err: the returned status stays that of reading the
            // records.
            row.check = records::check_rms(*m);
            report_differences(s, *m, *row.check, "", err);
        }
        rows.push_back(std::move(row));
    }
    write_rows(rows, run_columns(records_report_columns(), opts), opts, out);
    return status;
}

// The file name a --near row gives a directional mode's array.
std::string array_name_of(const std::string& label, const records::mode& m)
{
    std::string name;
    // The cast is needed because isalnum is undefined for a negative char. Whatever is not a
    // letter or digit becomes '_', the '#' of a label and any '/' included: "CALL#12" with the
    // hours N gives "CALL_12-N.csv".
    for (const char c : label)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name + "-" + m.hours + ".csv";
}

// Whether the station is within --channels of -f, where both are given.
bool within_channels(const records::station& s, const options& opts)
{
    // Either option alone filters nothing.
    if (!opts.records.channels || !opts.freq)
        return true;
    // The records give kHz and separation_khz takes MHz, hence the division: 1340 becomes 1.34.
    const int separation = allocation::separation_khz(opts.freq->first(), s.freq_khz / 1000.0);
    // A channel counts as 10 kHz, on either side and with the bound included: --channels 2 keeps
    // stations up to 20 kHz away.
    return std::abs(separation) <= 10 * *opts.records.channels;
}

// --near: the stations within the distance, nearest first, as a study file.
int near_stations(const records::read_result& r, const options& opts,
                  sink& out, sink& err, int status)
{
    // Read ahead of the stations, so a --grounds file that cannot be used throws before any array
    // file or row is written.
    const record_grounds grounds(opts, err);
    std::vector<records_row> rows;
    for (const records::station& s : r.stations) {
        if (!within_channels(s, opts))
            continue;
        const std::vector<const records::mode*> modes = chosen_modes(s, opts.records.hours);
        for (const records::mode* m : modes) {
            // Measured for each mode and not once per station, since each mode has a site of its
            // own. The course runs from the given point to the station, which sets the sense of
            // the bearing.
            const geo::course c = geo::course_between(*opts.records.near, m->site);
            // A station at exactly the given distance stays in.
            if (c.distance_km > *opts.records.within_km)
                continue;
            // The label counts all the chosen modes, including those too far away, so a mode keeps
            // its '#' and id even when it is the only one of its station in the list.
            records_row row{&s, m, std::nullopt, mode_label(s, *m, modes.size() > 1), c.distance_km,
                            geo::normalized_azimuth(c.azimuth_deg), "", grounds.of(s.call_sign)};
            // A name left empty marks a non-directional mode; the loop that writes the array files
            // goes by it.
            if (m->directional)
                row.array_name = array_name_of(row.label, *m);
            rows.push_back(std::move(row));
        }
    }
    // The stable sort keeps modes at equal distance, such as two at one site, in the order of the
    // records.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const records_row& a, const records_row& b) { return a.distance_km < b.distance_km; });
    bool unwritten = false;
    for (const records_row& row : rows)
        if (!row.array_name.empty()) {
            // Here --array-out names a directory that takes one file per directional row, while in
            // a station's report it names the file itself.
            if (opts.records.array_out)
                write_array_file(*opts.records.array_out + "/" + row.array_name, *row.station, *row.mode);
            else
                unwritten = true;
        }
    if (!opts.ground.conductivity && !opts.records.grounds)
        err.write("varnok: the records carry no ground: the rows' conductivity is empty until "
                  "--conductivity or --grounds gives it, and a study needs it\n");
    if (unwritten)
        err.write("varnok: the directional stations' array files are written with --array-out DIR: "
                  "a study reads them beside its file\n");
    write_rows(rows, run_columns(records_near_columns(), opts), opts, out);
    return status;
}

} // namespace

bool is_records_study(const options& opts)
{
    // "-" is ruled out first, so it is never looked up as a directory.
    return opts.study && *opts.study != "-" && records::is_directory(*opts.study);
}

int run_records(const options& opts, sink& out, sink& err)
{
    int status = 0;
    const records::read_result r = load_records(*opts.records.directory, "--records", opts.records.archived, err, status);
    // --near is tested first and decides the run even if a call sign is given as well.
    if (opts.records.near)
        return near_stations(r, opts, out, err, status);
    return report_station(r, opts, out, err, status);
}

int run_records_study(const options& opts, sink& out, sink& err)
{
    const options_station proposed = station_of_options(opts, err, "a study", "proposed");
    // Where the options give no class, class_bd serves both in choosing the candidates and in
    // judging them.
    const antenna::station_class proposed_class = opts.station_class.value_or(antenna::class_bd);
    int status = 0;
    const records::read_result r = load_records(*opts.study, "--study", opts.records.archived, err, status);
    const record_grounds grounds(opts, err);
    err.write("varnok: " + grounds.method() + "\n");

    // The stations the table reaches, nearest first, as --near lists them.
    struct candidate {
        // Both pointers lead into r, which is declared earlier and so outlives the candidates.
        const records::station* station;
        const records::mode* mode;
        std::string label;
        double distance_km;
    };
    std::vector<candidate> candidates;
    for (const records::station& s : r.stations) {
        const int separation = allocation::separation_khz(proposed.placed.freq_mhz(), s.freq_khz / 1000.0);
        // No pairs means that the rule's table has nothing for this separation and these two
        // classes; the station is dropped before any distance is worked out.
        if (allocation::pairs(separation, s.station_class, proposed_class).empty())
            continue;
        const std::vector<const records::mode*> modes = chosen_modes(s, opts.records.hours);
        for (const records::mode* m : modes)
            candidates.push_back({&s, m, mode_label(s, *m, modes.size() > 1),
                                  geo::course_between(*proposed.placed.site(), m->site).distance_km});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const candidate& a, const candidate& b) { return a.distance_km < b.distance_km; });

    std::vector<column> columns = run_columns(study_columns(), opts);
    row_writer writer(opts.output, out, columns);
    writer.header();
    study_judge judge(proposed, proposed_class, writer);
    for (const candidate& c : candidates) {
        // Once the output has failed no further row can arrive, so the remaining stations are not
        // judged.
        if (out.failed())
            break;
        // Both this loop and the judge report through this function. It sets the status to 1 but
        // lets the run go on, so one station's trouble does not cost the others their rows. It
        // captures by reference and is good only within this turn of the loop.
        auto report = [&](const std::string& what) {
            err.write("varnok: " + printable(c.label + ": " + what) + "\n");
            status = 1;
        };
        const std::optional<record_ground> ground = grounds.of(c.station->call_sign);
        if (!ground) {
            report("no ground: give --conductivity, or a line of --grounds for it");
            continue;
        }
        // A notice only: the status is left alone and the mode is judged on its recorded figures.
        if (c.mode->directional)
            report_differences(*c.station, *c.mode, records::check_rms(*c.mode),
                               ": the study takes the records as they stand", err);
        judge.judge(study_station_of(*c.station, *c.mode, c.label, *ground, opts.ground.mixed_path), report);
    }
    return status;
}

int run_records_night(const options& opts, sink& out, sink& err)
{
    const sky_station proposed = sky_station_of_options(opts, err, "proposed");
    int status = 0;
    const records::read_result r = load_records(*opts.study, "--study", opts.records.archived, err, status);
    // The stations within 20 kHz: those the proposed station interferes with (10 kHz away at
    // most) and those that make up their limits. A station named as the proposed one is its own
    // record, and is left out.
    std::vector<skywave::night_station> stations;
    for (const records::station& s : r.stations) {
        // Both sides are in kHz, and a difference equal to the limit stays in: beside a proposed
        // 1340, a station on 1360 counts and one on 1370 does not.
        if (std::abs(units::whole_khz(s.freq_khz / 1000.0) - proposed.station.freq_khz) >
            2 * skywave::first_adjacent_khz)
            continue;
        // The comparison ignores case and needs a label among the options; without one, no record
        // is taken for the proposed station's own.
        if (opts.label && strcasecmp(s.call_sign.c_str(), opts.label->c_str()) == 0)
            continue;
        const std::vector<const records::mode*> modes = night_modes(s, opts.records.hours);
        // A daytimer has no night modes, so this loop adds nothing for it.
        for (const records::mode* m : modes)
            stations.push_back(night_station_of(s, *m, mode_label(s, *m, modes.size() > 1)));
    }
    skywave::night_options how;
    how.method = opts.night.method;
    // The study takes all the stations at once, because a station's limit is made up of the
    // others' signals; rows can be written only after it.
    const skywave::night_study study = skywave::study_night(proposed.station, stations, how);
    write_night_rows(proposed.station.label, stations, study, opts, out);
    // A failed output returns 1 even where the records were read without trouble.
    return out.failed() ? 1 : status;
}

} // namespace cli
