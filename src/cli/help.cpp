// The command line's --help: its synopsis and notes, with each option's entry from its row of
// the option table and the numbers it restates from the core's constants.
#include "cli/help.h"

#include "allocation/daytime.h"
#include "cli/option_table.h"
#include "cli/shown_text.h"
#include "groundwave/groundwave.h"
#include "quantities/quantities.h"
#include "text/replace_all.h"

#include <cmath>
#include <string>

namespace cli {
namespace {

using text::replace_all;

// The help, each option's entry written @option NAME@, its units and ranges @KEY.units@,
// @KEY.base@ and @KEY.range@ for those of the quantity KEY in the table of quantities, and the
// core's numbers @NAME@.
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
    "              [-p POWER] --site LAT,LON --conductivity S|--sea|--path P\n"
    "              [--mixed-path M] [--label TEXT] [-F FORMAT]\n"
    "       varnok --records DIR --call CALL|--facility ID [--hours H]\n"
    "              [--array-out FILE] [--archived] [-F FORMAT]\n"
    "       varnok --records DIR --near LAT,LON --within KM [-f FREQ --channels N]\n"
    "              [--hours H] [--conductivity S|--grounds FILE] [--array-out DIR]\n"
    "       varnok --study DIR [--night] ... [--hours H] [--archived]\n"
    "              [--grounds FILE]\n"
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
    "@option freq@\n"
    "@option height@\n"
    "@option power@\n"
    "@option stations@\n"
    "@option format@\n"
    "@option plot@\n"
    "@option output@\n"
    "@option label@\n"
    "@option columns@\n"
    "@option survey@\n"
    "@option site@\n"
    "@option study@\n"
    "@option array@\n"
    "@option azimuth@\n"
    "@option elevation@\n"
    "@option rms@\n"
    "@option q@\n"
    "@option augment@\n"
    "@option class@\n"
    "@option skywave@\n"
    "@option to@\n"
    "@option departure-angles@\n"
    "@option night@\n"
    "@option nif@\n"
    "@option comparative@\n"
    "@option help@\n"
    "@option version@\n"
    "\n"
    "RECORDS: the FCC's AM station records (their table extracts, .dat or .zip)\n"
    "@option records@\n"
    "@option call@\n"
    "@option facility@\n"
    "@option hours@\n"
    "@option array-out@\n"
    "@option near@\n"
    "@option within@\n"
    "@option channels@\n"
    "@option archived@\n"
    "@option grounds@\n"
    "  --study DIR, DIR the records' tables, studies the station against every\n"
    "  record station within @max_separation_khz@ kHz, each in its day mode (D, else U);\n"
    "  with --night, against each in its night mode (N, else U).\n"
    "\n"
    "JUDGING: the rule and the ground system under the antenna\n"
    "@option rule@\n"
    "@option radials@\n"
    "@option radial-length@\n"
    "@option over-sea@\n"
    "  Fewer or shorter radials take the FCC staff's corrections off the Figure 8\n"
    "  field; a system outside their table needs a field survey (73.189(b)(5)).\n"
    "\n"
    "GROUND: the ground wave over a smooth earth of @earth_radius_km@ km radius\n"
    "@option distance@\n"
    "@option conductivity@\n"
    "@option permittivity@\n"
    "@option sea@\n"
    "@option path@\n"
    "@option mixed-path@\n"
    "@option paths@\n"
    "@option contour@\n"
    "@option field-1km@\n"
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
    "that way), path, path_method (equivalent or millington: --mixed-path's) and\n"
    "contour_V_km for each V.\n"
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
    "per pair of contours the rule's table names, none beyond @max_separation_khz@ kHz.\n"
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

// The column where an entry's text starts, after the option's names.
constexpr std::size_t entry_column = 23;

// An option's entry: its names and argument, then its help, each later line at entry_column.
std::string entry_of(const option_row& row)
{
    std::string names = row.short_name ? std::string("  -") + row.short_name + ", --" + row.name
                                       : std::string("      --") + row.name;
    if (row.argument)
        names += std::string(" ") + row.argument;
    names += names.size() < entry_column ? std::string(entry_column - names.size(), ' ') : "  ";
    std::string entry = names;
    for (const char* c = row.help; *c; ++c)
        entry += *c == '\n' ? "\n" + std::string(entry_column, ' ') : std::string(1, *c);
    return entry;
}

} // namespace

std::string help_text()
{
    std::string text = help_template;
    for (const option_row& row : option_rows)
        replace_all(text, std::string("@option ") + row.name + "@", entry_of(row));
    for (units::quantity q : units::all_quantities) {
        const units::quantity_facts& facts = units::facts_of(q);
        const std::string key = std::string("@") + facts.key + ".";
        replace_all(text, key + "units@", units::units_text(q));
        replace_all(text, key + "base@", facts.base_unit);
        replace_all(text, key + "range@", facts.range_text);
    }
    replace_all(text, "@earth_radius_km@", std::to_string(std::lround(groundwave::effective_earth_radius_km)));
    replace_all(text, "@land_permittivity@", shortest(groundwave::land_permittivity));
    replace_all(text, "@sea_conductivity@", shortest(groundwave::sea_conductivity_ms_m));
    replace_all(text, "@sea_permittivity@", shortest(groundwave::sea_permittivity));
    replace_all(text, "@max_separation_khz@", std::to_string(allocation::max_separation_khz));
    return text;
}

} // namespace cli
