// The command line's options, read once by parse_options into typed values: each value is read
// and checked where it is parsed, with its error naming the option, so that the runs take
// numbers, lists and choices, never text. To add an option: its row in the option table
// (cli/option_table.cpp) and its field here; the runs that take it or refuse it are rows of the
// mode table (cli/mode_table.cpp); a new kind of run is also a mode here and its case in cli.cpp.
#pragma once

#include "antenna/station_classes.h"
#include "array/augmentation.h"
#include "cli/ground_system_text.h"
#include "cli/night_options.h"
#include "cli/quantity_reader.h"
#include "cli/row_format.h"
#include "cli/usage_error.h"
#include "geo/site.h"
#include "coverage/path.h"
#include "coverage/path_field.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

// What a run does.
enum class mode {
    rows,     // evaluate the stations of --freq, --height and --power
    stations, // evaluate the stations of a file
    plot,     // draw a chart for one station as SVG
    survey,   // fit a field survey's radials, as rows or (with --plot survey) as SVG
    map,      // one station's contours round its site, as GeoJSON or KML
    study,    // the daytime allocation check of one station against those of a file
    contours, // a station's contours azimuth by azimuth, as rows or (--plot contours) as SVG
    array,    // a directional array's figures, fields, report or (with --plot pattern) exhibit
    skywave,  // a station's skywave toward points (cli/skywave_run.h)
    night,    // the nighttime check of one station against those of a file
    nif,      // a station's nighttime interference-free contour, as rows, a map or the exhibit
    help,
    version,
};

// The pictures of --plot.
enum class picture { figure_8, figure_7, groundwave, survey, pattern, contours };

// The map formats of -F: the station's contours as polygons on the earth.
enum class map_format { geojson, kml };

// A field of --contour, with its text as typed, which names its column.
struct contour_value {
    double mv_m;
    std::string typed;
};

// The ground wave's options, as given: a ground (a conductivity and a permittivity, or sea
// water), the distances and the contours.
struct ground_options {
    std::optional<value_list> conductivity; // mS/m
    std::optional<double> permittivity;     // one value
    bool sea = false;
    std::optional<value_list> distance; // km
    std::vector<contour_value> contours;
    // --path: the grounds from the station outward, in place of one ground; and how the field
    // crosses their boundaries (--mixed-path).
    std::optional<coverage::path> path;
    coverage::mixed_path_method mixed_path = coverage::mixed_path_method::equivalent_distance;

    // Whether any of them was given.
    bool any() const
    {
        return conductivity || permittivity || sea || distance || !contours.empty() || path;
    }
};

// The columns of --columns, by name, in the order given, with the option's text for messages.
struct column_choice {
    std::vector<std::string> names;
    std::string text;
};

struct options {
    mode run = mode::rows;
    // The station options as given, empty where omitted; for --plot and --survey one value each.
    std::optional<value_list> freq, height, power;
    std::optional<std::string> stations; // a file name, or "-" for standard input
    format output = format::table;
    bool output_given = false;
    std::optional<picture> plot;
    std::optional<std::string> output_file; // -o: where --plot writes; "-" or omitted: standard output
    ground_options ground;
    std::optional<double> field_1km; // a known field at 1 km for the power, instead of Figure 8's
    // --rule, the rule the stations are judged by; their ground system (--radials,
    // --radial-length, --over-sea), the chart's own where omitted.
    antenna::rule rule = antenna::rule::since_2016;
    given_ground_system ground_system;
    bool ground_system_given = false;     // --radials, --radial-length or --over-sea: the rows name it
    std::optional<std::string> label;     // --label: the station's name in the report and the SVG
    std::optional<std::string> survey;    // --survey: the file of measurements, or "-"
    std::optional<column_choice> columns; // --columns: only these, in this order
    std::optional<map_format> map;        // -F geojson or kml: the station's contours, not rows
    std::optional<geo::site> site;        // --site: the station's place on the earth
    std::optional<std::string> study;     // --study: the stations to check against
    // A directional array (cli/directional.h): its file, the azimuths (degrees true) and
    // elevations (degrees) asked, its theoretical RMS or a Q at the horizon given (mV/m at 1 km),
    // its augmentations, and the class whose minimum RMS it is judged by.
    std::optional<std::string> array_file; // --array: the towers' file, or "-"
    std::optional<value_list> azimuth, elevation;
    std::optional<double> rms, q;
    std::vector<array::augmentation> augment;
    std::optional<antenna::station_class> station_class;
    std::optional<std::string> paths_file; // --paths: each azimuth's path (cli/coverage_run.h)
    night_request night;                   // --to, --departure-angles, --class and --comparative at night
};

// Reads argv; throws usage_error naming the first option or value at fault.
options parse_options(int argc, char** argv);

} // namespace cli
