// The table of runs (see mode_table.h). A run is chosen by the first row whose condition the
// options meet; its rules are then checked in their order, and the rules of every run after
// them, so that where the options break several rules the reason given is the first.
#include "cli/mode_table.h"

#include "cli/shown_text.h"
#include "groundwave/groundwave.h"
#include "text/replace_all.h"

#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace cli {
namespace {

using text::replace_all;

// When a rule applies, or a run is chosen: each part that is set holds.
struct condition {
    std::vector<opt> any_of;           // one of them is given (none listed: no test)
    std::vector<opt> all_of;           // each is given
    std::vector<opt> none_of;          // none is given
    const char* plot_is = nullptr;     // --plot names this chart
    const char* plot_is_not = nullptr; // --plot is given and names another
    std::optional<bool> map;           // -F names a map format (true) or is no map (false)

    // The first option of any_of that is given, or nullptr.
    const option_row* first_given(const given_options& g) const
    {
        for (opt o : any_of)
            if (g.has(o))
                return &row_of(o);
        return nullptr;
    }

    bool holds(const given_options& g) const
    {
        if (!any_of.empty() && !first_given(g))
            return false;
        for (opt o : all_of)
            if (!g.has(o))
                return false;
        for (opt o : none_of)
            if (g.has(o))
                return false;
        const char* plot = g[opt::plot];
        if (plot_is && !(plot && std::strcmp(plot, plot_is) == 0))
            return false;
        if (plot_is_not && !(plot && std::strcmp(plot, plot_is_not) != 0))
            return false;
        return !map || *map == g.map;
    }
};

// Where its condition holds, the run is refused for its reason. In the reason, {} stands for the
// first option of any_of that is given, {=} for it and its text, {plot} for --plot and its chart
// and {run} for the run's name.
struct rule {
    condition when;
    std::string reason;

    rule with(opt o) const { return changed([o](condition& c) { c.all_of.push_back(o); }); }
    rule without(opt o) const { return changed([o](condition& c) { c.none_of.push_back(o); }); }
    rule on_plot(const char* kind) const { return changed([kind](condition& c) { c.plot_is = kind; }); }
    rule on_plot_but(const char* kind) const
    {
        return changed([kind](condition& c) { c.plot_is_not = kind; });
    }
    rule on_map(bool map) const { return changed([map](condition& c) { c.map = map; }); }

    template <typename Change>
    rule changed(Change change) const
    {
        rule r = *this;
        change(r.when);
        return r;
    }
};

// Refused where any of the options is given.
rule refuse(std::vector<opt> any_of, std::string reason)
{
    rule r;
    r.when.any_of = std::move(any_of);
    r.reason = std::move(reason);
    return r;
}

// Refused whatever is given, where the rest of its condition holds.
rule refuse_always(std::string reason) { return refuse({}, std::move(reason)); }

// Refused where the option is missing.
rule require(opt o, std::string reason) { return refuse_always(std::move(reason)).without(o); }

// The options choose a run where one of these is given, or each of these.
condition any_given(std::vector<opt> options)
{
    condition c;
    c.any_of = std::move(options);
    return c;
}
condition all_given(std::vector<opt> options)
{
    condition c;
    c.all_of = std::move(options);
    return c;
}

using rules = std::vector<rule>;

// Rules one after another.
rules join(std::initializer_list<rules> parts)
{
    rules all;
    for (const rules& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct run_row {
    mode run;
    const char* name;                    // as reasons name it: "a study"
    std::vector<condition> chosen_when;  // the options choose it where one of these holds
    rules checked;                       // in their order
};

using o = opt;

// The reasons more than one run gives.
const char needs_array[] = "{} goes with a directional array: it needs --array FILE";
const char study_grounds[] = "{}: a study carries its contours over one ground (--conductivity or "
                             "--sea) or one path (--path)";

// The rules that several runs share.
const rule site_outside_a_map =
    refuse({o::site}, "{=}: a site places the station of a map (-F geojson or kml) or of --study");
const rule output_needs_a_plot =
    refuse({o::output}, "--output writes the chart of --plot: it needs --plot").without(o::plot);
const rule svg_has_no_format = refuse({o::format}, "{plot} writes SVG: no --format beside it").with(o::plot);
const rule svg_has_no_columns =
    refuse({o::columns}, "--columns chooses the rows' columns: {plot} writes SVG").with(o::plot);
const rule one_towers_field =
    refuse({o::height, o::field_1km},
           "{} is the one tower's: a directional station's field comes from its pattern")
        .with(o::array);
const rule one_towers_ground_system =
    refuse({o::radials, o::radial_length, o::over_sea},
           "{} corrects the one tower's Figure 8 field: not with --array")
        .with(o::array);
const rule array_options_need_an_array =
    refuse({o::rms, o::q, o::augment, o::station_class}, needs_array).without(o::array);
// A study's --class is its proposed station's class, a tower's or an array's.
const rule pattern_options_need_an_array =
    refuse({o::rms, o::q, o::augment}, needs_array).without(o::array);
const rule class_judges_an_rms =
    refuse({o::station_class}, "--class judges an array's RMS: {run} gives no verdict on it");
const rules paths_give_the_grounds = {
    refuse({o::conductivity, o::sea, o::permittivity, o::path},
           "{} beside --paths: the file gives each azimuth and its ground")
        .with(o::paths),
    refuse({o::azimuth}, "--azimuth beside --paths: the file lists its azimuths").with(o::paths)};

// The one station of a map or a study: a tower's (-H or --field-1km, its ground system) or a
// directional array's (--array, its pattern's options), its polygons at the azimuths of --azimuth.
const rules placed_station = {
    one_towers_field,
    one_towers_ground_system,
    refuse({o::elevation}, "--elevation: {run} is of the ground wave, at the horizon"),
};

// The runs without --array: the array's options and its chart refused.
const rules no_array = {
    refuse({o::azimuth, o::elevation, o::rms, o::q, o::augment, o::station_class}, needs_array),
    refuse_always("--plot pattern draws a directional array: it needs --array FILE").on_plot("pattern"),
};
const rule plot_survey_needs_a_survey =
    refuse_always("--plot survey is for a field survey: it needs --survey FILE").on_plot("survey");

// A field survey, alone, with --plot survey, or as a directional station's proof.
const rules survey_rules = {
    refuse({o::stations}, "--survey and --stations: one at a time"),
    refuse({o::radials, o::radial_length, o::over_sea},
           "{} corrects the Figure 8 field: a survey measures the field itself"),
    refuse({o::conductivity, o::sea, o::field_1km},
           "{}: a survey finds the conductivity and the field at 1 km from its measurements"),
    refuse({o::path, o::paths, o::mixed_path}, "{}: a survey finds its ground from its measurements"),
    refuse({o::distance, o::contour}, "{} goes with the ground wave's rows, not with --survey"),
    refuse_always("{plot} with --survey: the survey's exhibit is --plot survey").on_plot_but("survey"),
    svg_has_no_format,
    svg_has_no_columns,
    output_needs_a_plot,
};

// A condition that always holds.
const condition always{};

// -F geojson or kml.
condition map_format_given()
{
    condition c;
    c.map = true;
    return c;
}

// The contours azimuth by azimuth are asked by --paths, --plot contours, or --contour with
// --azimuth or --array (a survey refuses the ground wave's options itself).
condition contours_asked_by(std::vector<opt> any_of, const char* plot)
{
    condition c = any_given(std::move(any_of));
    c.none_of = {o::survey};
    c.plot_is = plot;
    return c;
}

// The grounds, which a skywave does not cross.
const std::vector<opt> ground_choices = {o::conductivity, o::sea, o::permittivity, o::path, o::paths, o::mixed_path};

// What the records' runs ask: one of a station's report or the stations near a point.
const char records_asks[] = "--records needs one of --call, --facility or --near";

const std::vector<run_row> runs = {
    // The station records: a station's report by call sign or facility id (its modes, one of
    // them by --hours, whose array --array-out writes), or the stations near a point as a study
    // file. --study DIR, the records' directory, is a study's run.
    {mode::records, "the records", {any_given({o::records})},
     {refuse({o::stations, o::survey, o::plot, o::study, o::array, o::paths, o::contour, o::distance},
             "--records and {}: one at a time"),
      refuse_always(records_asks).without(o::call).without(o::facility).without(o::near),
      refuse({o::facility, o::near}, records_asks).with(o::call),
      refuse({o::near}, records_asks).with(o::facility),
      require(o::within, "--near needs --within KM: the distance from the point").with(o::near),
      refuse({o::within, o::channels, o::grounds}, "{} goes with --near").without(o::near),
      require(o::freq, "--channels counts channels from -f FREQ: give it").with(o::channels),
      site_outside_a_map,
      output_needs_a_plot,
      refuse_always("-F geojson and kml map one station's contours: the records' rows are table, "
                    "csv or json")
          .on_map(true)}},
    // --skywave: one station's skywave at a receiving point, or along bearings.
    {mode::skywave, "the skywave", {any_given({o::skywave})},
     {refuse({o::night, o::nif}, "--skywave and {}: one at a time"),
      refuse({o::study, o::stations, o::survey, o::plot, o::output, o::contour, o::station_class,
              o::elevation},
             "{} beside --skywave: it writes one station's skywave rows"),
      refuse_always("-F geojson and kml beside --skywave: it writes one station's skywave rows").on_map(true),
      refuse(ground_choices, "{}: the skywave comes down from the ionosphere, over no ground"),
      require(o::site, "--skywave needs the station's --site"),
      refuse({o::azimuth, o::distance},
             "{} beside --to: the points are one receiving point or the bearings' distances")
          .with(o::to),
      refuse_always("--skywave needs its receiving points: --to LAT,LON, or --azimuth with --distance")
          .without(o::to)
          .without(o::azimuth),
      refuse_always("--skywave needs its receiving points: --to LAT,LON, or --azimuth with --distance")
          .without(o::to)
          .without(o::distance),
      refuse({o::departure_angles}, "--departure-angles reads Figure 6a for one path: it goes with --to")
          .without(o::to),
      one_towers_field,
      one_towers_ground_system,
      array_options_need_an_array}},
    // --study FILE --night: the proposed station against the file's stations at night.
    {mode::night, "the nighttime study", {any_given({o::night})},
     {refuse({o::nif}, "--night and --nif: one at a time"),
      refuse({o::to, o::departure_angles, o::stations, o::survey, o::plot, o::output, o::contour,
              o::distance, o::azimuth, o::elevation},
             "{} beside --night: the nighttime study writes a row per station"),
      refuse_always("-F geojson and kml beside --night: the nighttime study writes a row per station")
          .on_map(true),
      refuse(ground_choices, "{}: the nighttime study is of skywaves, over no ground (the interference-free "
                      "contour is --nif's)"),
      require(o::study, "--night checks the proposed station against the stations of --study FILE"),
      require(o::site, "--night needs the proposed station's --site"),
      one_towers_field,
      one_towers_ground_system,
      refuse({o::rms, o::q, o::augment}, needs_array).without(o::array)}},
    // --study FILE --nif: the proposed station's interference-free contour, as the contours' rows,
    // a map or the contours' exhibit.
    {mode::nif, "the interference-free contour", {any_given({o::nif})},
     join({{refuse({o::to, o::departure_angles, o::comparative, o::distance},
                   "{} beside --nif: the contour is of the proposed station's own limit"),
            refuse({o::stations, o::survey}, "{}: the contours are of one station"),
            require(o::study, "--nif finds the proposed station's limit from the stations of --study FILE"),
            require(o::site, "--nif needs the proposed station's --site"),
            refuse_always("--nif carries the contour over a ground: it needs --conductivity, --sea, "
                          "--path or --paths FILE")
                .without(o::conductivity)
                .without(o::sea)
                .without(o::path)
                .without(o::paths),
            refuse({o::plot}, "-F geojson and kml map one station: no {} beside them").on_map(true),
            refuse({o::columns}, "--columns chooses the rows' columns: a map has none").on_map(true),
            refuse({o::output}, "--output writes the chart of --plot: a map goes to standard output")
                .on_map(true),
            refuse_always("{plot} with the contours of each azimuth: their exhibit is --plot contours")
                .on_plot_but("contours"),
            svg_has_no_format,
            svg_has_no_columns,
            output_needs_a_plot},
           paths_give_the_grounds,
           {one_towers_field,
            one_towers_ground_system,
            refuse({o::elevation},
                   "--elevation: a contour is of the ground wave, the pattern's horizon field"),
            array_options_need_an_array}})},
    {mode::study, "a study", {any_given({o::study})},
     join({{refuse({o::stations, o::survey, o::plot}, "--study and {}: one at a time"),
            refuse_always("--study writes rows (table, csv or json): a map is of one station's "
                          "contours")
                .on_map(true),
            refuse({o::distance, o::contour}, "{}: the study takes the contours the rule's table names"),
            refuse({o::output}, "--output writes the chart of --plot: a study's rows go to standard output"),
            require(o::site, "--study needs the proposed station's --site")},
           placed_station,
           {refuse({o::paths}, study_grounds),
            refuse({o::mixed_path}, study_grounds).without(o::path).without(o::paths),
            pattern_options_need_an_array}})},
    {mode::map, "a map", {map_format_given()},
     join({{refuse({o::stations, o::survey, o::plot}, "-F geojson and kml map one station: no {} beside them"),
            refuse({o::columns}, "--columns chooses the rows' columns: a map has none"),
            refuse({o::distance}, "--distance goes with the rows: a map draws the contours of --contour"),
            require(o::site, "-F geojson and kml need the station's --site"),
            require(o::contour, "-F geojson and kml need the --contour values to draw")},
           placed_station,
           {class_judges_an_rms,
            refuse({o::mixed_path}, "{}: a map carries its contours over one ground (--conductivity or "
                                    "--sea) or one path (--path), or the paths of --paths")
                .without(o::path)
                .without(o::paths)},
           paths_give_the_grounds,
           {array_options_need_an_array,
            refuse({o::output}, "--output writes the chart of --plot: a map goes to standard output")}})},
    // A directional station's proof: its survey against its pattern.
    {mode::survey, "a proof", {all_given({o::survey, o::array})},
     join({{site_outside_a_map},
           survey_rules,
           {refuse({o::azimuth, o::elevation},
                   "{} with --survey: the proof compares each radial with the pattern at its "
                   "bearing, in the horizontal plane")}})},
    // The contours of one station azimuth by azimuth: its ground the file's paths, --path or one
    // ground of --conductivity or --sea; a directional station's field from --array.
    {mode::contours, "the contours",
     {contours_asked_by({o::paths}, nullptr), contours_asked_by({}, "contours"),
      [] {
          condition c = contours_asked_by({o::azimuth, o::array}, nullptr);
          c.all_of = {o::contour};
          return c;
      }()},
     join({{site_outside_a_map,
            require(o::contour, "--paths gives each azimuth's path for --contour: give --contour V,...")
                .with(o::paths),
            require(o::contour, "--plot contours draws the contours of --contour: give --contour V,..."),
            refuse({o::stations, o::survey}, "{}: the contours are of one station")},
           paths_give_the_grounds,
           {refuse({o::distance}, "--distance goes with the ground wave's rows: the contours are found "
                                  "along each azimuth"),
            one_towers_field,
            one_towers_ground_system,
            refuse({o::elevation},
                   "--elevation: a contour is of the ground wave, the pattern's horizon field"),
            array_options_need_an_array,
            refuse_always("{plot} with the contours of each azimuth: their exhibit is --plot contours")
                .on_plot_but("contours"),
            svg_has_no_format,
            svg_has_no_columns,
            output_needs_a_plot}})},
    // --array FILE and what stands beside it: the array's own options, -f for heights and
    // spacings in metres or feet, -p its nominal power, --rule and --class for its minimum RMS.
    {mode::array, "an array", {any_given({o::array})},
     {site_outside_a_map,
      refuse({o::stations, o::survey}, "{} and --array: one at a time"),
      refuse({o::height}, "--height is the one tower's: the array file gives each tower's height"),
      refuse({o::field_1km}, "--field-1km is the one tower's: an array's field comes from its pattern"),
      one_towers_ground_system,
      refuse({o::distance, o::conductivity, o::permittivity, o::sea, o::contour},
             "the ground wave's options go with a station's rows, not with --array"),
      refuse_always("{plot} with --array: the array's exhibit is --plot pattern").on_plot_but("pattern"),
      svg_has_no_format,
      svg_has_no_columns,
      refuse({o::azimuth}, "--azimuth tabulates the pattern: --plot pattern draws every azimuth")
          .with(o::plot),
      output_needs_a_plot}},
    // --survey FILE, alone or with --plot survey: one station, never a file of them.
    {mode::survey, "a survey", {any_given({o::survey})}, join({{site_outside_a_map}, no_array, survey_rules})},
    // One station's chart.
    {mode::plot, "a chart", {any_given({o::plot})},
     join({{site_outside_a_map},
           no_array,
           {plot_survey_needs_a_survey,
            refuse({o::stations, o::format},
                   "--plot draws one station as SVG: no --stations or --format beside it"),
            refuse({o::columns}, "--columns chooses the rows' columns: --plot draws one station as SVG"),
            refuse({o::field_1km}, "{=}: the charts show Figure 8's field; only --plot groundwave "
                                   "takes a known field")
                .on_plot_but("groundwave"),
            refuse({o::distance, o::conductivity, o::permittivity, o::sea, o::contour, o::path,
                    o::mixed_path},
                   "{plot} draws a chart: the ground wave's options go with --plot groundwave or the "
                   "rows")
                .on_plot_but("groundwave")}})},
    // The stations of a file.
    {mode::stations, "a stations file", {any_given({o::stations})},
     join({{site_outside_a_map},
           no_array,
           {output_needs_a_plot,
            refuse({o::freq, o::height, o::power, o::field_1km},
                   "--stations takes the stations from its file: no --freq, --height, --power or "
                   "--field-1km beside it"),
            refuse({o::label}, "--label names the one station of --freq, --height and --power: a "
                               "stations file labels its own")}})},
    // The stations of --freq, --height and --power.
    {mode::rows, "the rows", {always}, join({{site_outside_a_map}, no_array, {output_needs_a_plot}})},
};

// The rules of every run, after its own.
const rules every_run = {
    refuse({o::call, o::facility, o::near, o::within, o::channels, o::array_out},
           "{} reads the station records: it goes with --records DIR")
        .without(o::records),
    refuse({o::archived, o::grounds, o::hours},
           "{} reads the station records: it goes with --records DIR or --study DIR")
        .without(o::records)
        .without(o::study),
    refuse({o::to, o::departure_angles}, "{} is a receiving point's: it goes with --skywave")
        .without(o::skywave),
    refuse({o::comparative},
           "--comparative chooses how the nighttime limits add up: it goes with --study FILE --night")
        .without(o::night),
    refuse({o::radials, o::radial_length},
           "--over-sea uses Figure 8 as it stands: no --radials or --radial-length beside it")
        .with(o::over_sea),
    refuse({o::conductivity, o::permittivity},
           "--sea is " + shortest(groundwave::sea_conductivity_ms_m) + " mS/m and permittivity " +
               shortest(groundwave::sea_permittivity) +
               ": no --conductivity or --permittivity beside it")
        .with(o::sea),
    refuse({o::mixed_path}, "--mixed-path is how the field crosses the grounds of --path: give --path")
        .without(o::path)
        .without(o::paths),
    refuse({o::conductivity, o::sea, o::permittivity}, "--path names its own grounds: no {} beside it")
        .with(o::path),
};

// The reason of a broken rule, its placeholders filled.
std::string reason_of(const rule& r, const given_options& g, const run_row& run)
{
    std::string text = r.reason;
    if (const option_row* named = r.when.first_given(g)) {
        const std::string name = std::string("--") + named->name;
        replace_all(text, "{=}", name + " " + printable_cut(g[named->id]));
        replace_all(text, "{}", name);
    }
    if (g.has(o::plot))
        replace_all(text, "{plot}", "--plot " + printable_cut(g[o::plot]));
    replace_all(text, "{run}", run.name);
    return text;
}

void check(const rules& checked, const given_options& g, const run_row& run)
{
    for (const rule& r : checked)
        if (r.when.holds(g))
            throw usage_error(reason_of(r, g, run));
}

// Standard input holds one file: two inputs read from it are refused, naming both.
void check_one_standard_input(const given_options& g)
{
    const option_row* first = nullptr;
    for (const option_row& row : option_rows) {
        if (row.file != file_role::input || !g.has(row.id) || std::strcmp(g[row.id], "-") != 0)
            continue;
        if (first)
            throw usage_error(std::string("--") + first->name + " - and --" + row.name +
                              " - both read standard input: give one of them a file name");
        first = &row;
    }
}

} // namespace

mode mode_of(const given_options& given)
{
    if (given.has(o::help))
        return mode::help;
    if (given.has(o::version))
        return mode::version;
    if (given.has(o::plot) && !plot_kind_named(given[o::plot]))
        throw usage_error("--plot " + printable_cut(given[o::plot]) + ": not " + names_of(plot_kinds));
    for (const run_row& run : runs) {
        bool chosen = false;
        for (const condition& c : run.chosen_when)
            chosen = chosen || c.holds(given);
        if (!chosen)
            continue;
        check(run.checked, given, run);
        check(every_run, given, run);
        check_one_standard_input(given);
        return run.run;
    }
    return mode::rows; // the last row holds always
}

} // namespace cli
