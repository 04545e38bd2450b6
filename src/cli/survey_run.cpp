// Reading the survey's options and file, analysing it, and saying what it left out and where it
// falls short.
#include "cli/survey_run.h"

#include "antenna/antenna.h"
#include "antenna/station_classes.h"
#include "cli/csv_cells.h"
#include "cli/directional.h"
#include "cli/exhibit_file.h"
#include "cli/options.h"
#include "cli/proof_rows.h"
#include "cli/quantity_reader.h"
#include "cli/shown_text.h"
#include "cli/survey_file.h"
#include "cli/survey_formats.h"
#include "cli/survey_rows.h"
#include "coverage/proof.h"
#include "groundwave/groundwave.h"
#include "plot/array_svg.h"
#include "plot/survey_svg.h"
#include "units/measures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace cli {
namespace {

// One value of a station option, not a range.
double single_value(const value_list& v, const char* name)
{
    if (v.is_range())
        throw option_error(name, v.text(), survey_of_one_station);
    return v.first();
}

// The antenna's height in metres, for the five-heights rule; any height above the ground will do,
// since a tower too short for the charts is just what a survey is made for.
std::optional<double> height_m(const std::optional<value_list>& height, double freq)
{
    if (!height)
        return std::nullopt;
    const double value = single_value(*height, "height");
    if (!(value > 0.0))
        throw option_error("height", height->text(), "not more than 0");
    return antenna::wl_to_m(height_wl(value, height->unit(), freq), freq); // metres come back as typed
}

// A directional station's antenna height for the five-heights rule: its tallest tower's, from the
// array file, in metres at the survey's frequency.
double tallest_tower_m(const directional_station& array, double freq)
{
    double tallest_deg = 0.0;
    for (const array::tower& t : array.towers)
        tallest_deg = std::max(tallest_deg, array::physical_height_deg(t.el));
    return antenna::wl_to_m(tallest_deg / 360.0, freq);
}

// A field as the proof's rows write it, to a tenth of a mV/m.
std::string survey_field_text(double mv_m)
{
    char t[32];
    std::snprintf(t, sizeof t, survey_field_format, mv_m);
    return t;
}

std::string metres(double km)
{
    char t[32];
    std::snprintf(t, sizeof t, "%.0f m", km * units::metres_per_km);
    return t;
}

// Why a radial's points were left out, or "" when none were.
std::string left_out(const survey::exclusions& x, const survey::site& s)
{
    const std::string wavelength =
        "within one wavelength (" + metres(survey::wavelength_km(s.freq_mhz)) + ")";
    if (!x.within_five_heights)
        return x.within_wavelength ? wavelength : std::string();
    const std::string heights =
        "within five antenna heights (" + metres(survey::five_heights_km(s)) + ")";
    if (!x.within_wavelength)
        return heights;
    return std::to_string(x.within_wavelength) + " " + wavelength + ", " +
           std::to_string(x.within_five_heights) + " " + heights;
}

// One line for each thing said of one or more radials, the radials that share it named together
// (a survey's radials mostly leave out the same points and fall short alike).
struct note {
    std::string text;
    std::vector<std::string> radials;
};

void add_note(std::vector<note>& notes, const std::string& text, const std::string& label)
{
    for (note& n : notes)
        if (n.text == text) {
            n.radials.push_back(label);
            return;
        }
    notes.push_back({text, {label}});
}

// The notes on standard error: that the five heights were not looked for when no height was given,
// which points were left out and why, then the shortfalls.
void say_what_was_left_out(const survey::result& r, const survey::site& s, const std::string& name,
                           sink& err)
{
    if (!s.antenna_height_m)
        err.write("varnok: " + name +
                  ": no antenna height (-H HEIGHT): points within five antenna heights were not "
                  "left out, only those within one wavelength\n");
    std::vector<note> notes;
    for (const survey::radial_result& radial : r.radials) {
        const std::string why = left_out(radial.excluded, s);
        const int total = radial.excluded.total();
        if (!why.empty())
            add_note(notes,
                     std::to_string(total) + (total == 1 ? " point" : " points") + " left out, " + why,
                     radial.label);
    }
    for (const survey::shortfall& f : r.shortfalls) {
        if (f.radial < 0)
            err.write("varnok: " + name + ": " + survey::describe(f) + "\n");
        else
            add_note(notes, survey::describe(f), r.radials[f.radial].label);
    }
    for (const note& n : notes) {
        std::string labels;
        for (const std::string& label : n.radials)
            labels += (labels.empty() ? "" : ", ") + printable_cut(label);
        err.write("varnok: " + name + ": radial" + (n.radials.size() > 1 ? "s " : " ") + labels +
                  (n.radials.size() > 1 ? " each: " : ": ") + n.text + "\n");
    }
}

// The station as the caption names it: --label, else the survey file's name without its
// directories (standard input has none).
std::string station_of(const options& opts)
{
    if (opts.label)
        return printable_cut(*opts.label);
    if (*opts.survey == "-")
        return {};
    const std::string& path = *opts.survey;
    return printable_cut(path.substr(path.find_last_of('/') + 1));
}

// A survey's result and radials with their labels, the file's text, shown as a message shows
// them, so that an exhibit is XML whatever bytes they hold.
struct shown_survey {
    survey::result result;
    std::vector<survey::radial> radials;
};

shown_survey shown_labels(const survey_file& file, const survey::result& result)
{
    shown_survey shown{result, file.radials};
    for (survey::radial_result& r : shown.result.radials)
        r.label = printable_cut(r.label);
    for (survey::radial& r : shown.radials)
        r.label = printable_cut(r.label);
    return shown;
}

int write_exhibit(const options& opts, const survey_file& file, const survey::result& result,
                  const survey::site& site, double power, antenna::rule rule, sink& out, sink& err)
{
    const shown_survey shown = shown_labels(file, result);
    std::ostringstream svg;
    plot::write_survey_svg(svg, plot::survey_exhibit{&shown.result, &shown.radials, site, power, rule,
                                                     exhibit_about(station_of(opts))});
    return write_exhibit_svg(opts.output_file, svg.str(), out, err);
}

// A directional station's proof of the fitted radials against its pattern (the augmented one
// where --augment is given), with for each radial of the result the index of its check.
struct radials_proved {
    coverage::proof proof;
    std::vector<int> check_of_radial;
    double class_minimum = 0.0; // the class's minimum effective field for the power; 0 without one
};

radials_proved prove_radials(const survey::result& result, const survey_file& file,
                             const directional_station& array, const options& opts)
{
    std::vector<coverage::measured_radial> measured;
    radials_proved proved;
    for (const survey::radial_result& r : result.radials) {
        proved.check_of_radial.push_back(r.fitted ? int(measured.size()) : -1);
        if (!r.fitted)
            continue;
        if (!r.bearing_deg)
            throw usage_error(file.name + ": radial " + printable_cut(r.label) +
                              " has no bearing: the proof compares each radial with the pattern at "
                              "its bearing");
        measured.push_back(
            {r.label, *r.bearing_deg, r.fitted->field_1km, file.monitored.count(r.label) > 0});
    }
    const coverage::pattern pattern = station::pattern_of(array);
    if (const std::optional<std::string> why = coverage::check_radials(measured, pattern))
        throw usage_error(file.name + ": " + printable_cut(*why));
    // The class's minimum effective field for the nominal power, where --class names the class.
    proved.class_minimum =
        opts.station_class ? array::class_minimum_rms(*opts.station_class, opts.rule, array.power_kw)
                           : 0.0;
    proved.proof = coverage::prove(measured, pattern, proved.class_minimum);
    return proved;
}

// A measured RMS above the theoretical RMS the nominal power can give this array (losses
// counted) is not this antenna's: most likely a survey of another one.
void warn_beyond_power(const coverage::proof& proof, const directional_station& array,
                       const std::string& name, sink& err)
{
    if (proof.rms_measured > array.from_power.rms_mv_m)
        err.write("varnok: " + name + ": warning: the measured RMS " +
                  survey_field_text(proof.rms_measured) + " mV/m exceeds the " +
                  survey_field_text(array.from_power.rms_mv_m) + " mV/m that " +
                  shortest(array.power_kw) +
                  " kW can radiate from this array: is the survey of this antenna?\n");
}

// The pattern with each fitted radial's measured field on its bearing, the proof's figures and
// verdict, and each radial's panel.
int write_proof_exhibit(const options& opts, const survey_file& file, const survey::result& result,
                        const survey::site& site, const directional_station& array,
                        const radials_proved& proved, sink& out, sink& err)
{
    const shown_survey shown = shown_labels(file, result);
    plot::proof_exhibit proof{{},           &shown.result,        &shown.radials,
                              site,         &proved.proof,        proved.class_minimum,
                              proved.proof.proof_ok};
    for (std::size_t i = 0; i < result.radials.size(); ++i) {
        const int check = proved.check_of_radial[i];
        if (check < 0)
            continue;
        const survey::radial_result& r = shown.result.radials[i];
        proof.measured.push_back(
            {r.label, *r.bearing_deg, r.fitted->field_1km, proved.proof.radials[check].within_pattern});
    }
    std::ostringstream svg;
    const plot::exhibit about = exhibit_about(station_of(opts));
    const plot::pattern_station station{site.freq_mhz, opts.station_class};
    if (array.augmented)
        plot::write_array_svg(svg, *array.augmented, proof, about, station);
    else
        plot::write_array_svg(svg, array.standard, proof, about, station);
    return write_exhibit_svg(opts.output_file, svg.str(), out, err);
}

} // namespace

int run_survey(const options& opts, sink& out, sink& err)
{
    if (!opts.freq)
        throw usage_error("--survey needs the frequency the survey was made on: -f FREQ");
    const double freq = single_value(*opts.freq, "freq");
    const double power = opts.power ? single_value(*opts.power, "power") : 1.0;
    const antenna::rule rule = opts.rule;
    const std::optional<directional_station> array = directional(opts, err);
    // The five heights are -H's, or a directional station's tallest tower's.
    std::optional<double> antenna_m = height_m(opts.height, freq);
    if (!antenna_m && array)
        antenna_m = tallest_tower_m(*array, freq);
    const survey::site site{freq, opts.ground.permittivity.value_or(groundwave::land_permittivity),
                            antenna_m};
    std::vector<column> all = survey_columns();
    if (array) {
        const std::vector<column> proof = proof_columns(array->augmented.has_value());
        all.insert(all.end(), proof.begin(), proof.end());
    }
    const std::vector<column> columns =
        opts.columns ? chosen_columns(all, opts.columns->names, opts.columns->text) : all;

    const survey_file file = read_survey_file(opts.survey->c_str(), err, opts.array_file.has_value());
    const survey::result result = survey::analyse(file.radials, site);
    say_what_was_left_out(result, site, file.name, err);
    int status = file.bad_records ? 1 : 0;
    if (!result.effective_field) {
        err.write("varnok: " + file.name + ": no radial could be fitted: no effective field\n");
        status = 1;
    }
    survey_rows_context context{power, rule};
    std::optional<radials_proved> proved;
    if (array && result.effective_field) {
        proved = prove_radials(result, file, *array, opts);
        warn_beyond_power(proved->proof, *array, file.name, err);
        context.proof = &proved->proof;
        context.check_of_radial = proved->check_of_radial;
    }
    if (opts.plot && proved)
        return std::max(status,
                        write_proof_exhibit(opts, file, result, site, *array, *proved, out, err));
    if (opts.plot)
        return std::max(status, write_exhibit(opts, file, result, site, power, rule, out, err));
    write_survey_rows(result, context, opts.output, columns, out);
    return status;
}

} // namespace cli
