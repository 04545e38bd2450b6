// The columns of each file the command line reads, one row each: its name, whether the file must
// have it, and its quantity or what its own reader takes.
#include "cli/file_schemas.h"

#include "cli/quantity_reader.h"
#include "cli/shown_text.h"

namespace cli {
namespace {

using units::quantity;

constexpr bool required = true, optional = false;

} // namespace

// clang-format off

// Its inputs may also stand under the names of varnok's own output columns (freq_mhz, height_m),
// which the stations reader finds beside these; the other columns are carried into the rows.
const file_schema& stations_schema()
{
    static const file_schema schema{
        "--stations",
        "freq, height and power",
        "column in the header (it needs freq, height and power)",
        nul_naming::column_and_text,
        {
            {"freq", required, quantity::freq, ""},
            {"height", required, quantity::height, "(may be empty beside field_1km)"},
            {"power", required, quantity::power, ""},
            {"rule", optional, std::nullopt, "2016 or 1991, as --rule"},
            {"radials", optional, std::nullopt, "a count, as --radials"},
            {"radial_length", optional, quantity::radial_length, ""},
            {"over_sea", optional, std::nullopt, "yes or no, as --over-sea"},
            {"conductivity", optional, quantity::conductivity, ""},
            {"permittivity", optional, quantity::permittivity, ""},
            {"distance", optional, quantity::distance, ""},
            {"field_1km", optional, quantity::field, ""},
        }};
    return schema;
}

const file_schema& survey_schema()
{
    static const file_schema schema{
        "--survey",
        "distance and field",
        "column in the header (it needs distance and field, and radial and bearing for several "
        "radials)",
        nul_naming::column,
        {
            {"distance", required, quantity::distance, ""},
            {"field", required, quantity::field, ""},
            {"radial", optional, std::nullopt, "a label"},
            {"bearing", optional, quantity::bearing, ""},
            {"monitoring_point", optional, std::nullopt, "yes or no, for a proof"},
        }};
    return schema;
}

// Spacings and heights are electrical degrees when bare, or a height with its unit; the bounds
// of the rule's arrays are array::max_spacing_deg and array::max_height_deg.
const file_schema& array_schema()
{
    static const file_schema schema{
        "--array",
        "field_ratio, phase, spacing, orientation and height",
        "column in the header (it needs field_ratio, phase, spacing, orientation and height)",
        nul_naming::column,
        {
            {"tower", optional, std::nullopt, "a label"},
            {"field_ratio", required, std::nullopt, "a ratio, 0 or more"},
            {"phase", required, quantity::phase, ""},
            {"spacing", required, std::nullopt, "degrees, or a height's unit"},
            {"orientation", required, quantity::bearing, ""},
            {"height", required, std::nullopt, "degrees, or a height's unit"},
            {"top_loading", optional, std::nullopt, "degrees, or a height's unit"},
            {"upper_height", optional, std::nullopt, "degrees, or a height's unit"},
            {"upper_top_loading", optional, std::nullopt, "degrees, or a height's unit"},
        }};
    return schema;
}

// Its header is optional: a line whose first cell is azimuth. A path's commas need no quotes, so
// its cell is every cell after the azimuth.
const file_schema& paths_schema()
{
    static const file_schema schema{"--paths",
                                    "azimuth and path",
                                    "column in the header (it needs azimuth and path)",
                                    nul_naming::column,
                                    {
                                        {"azimuth", required, quantity::bearing, ""},
                                        {"path", required, std::nullopt, "a path, as --path",
                                         false, true},
                                    },
                                    true};
    return schema;
}

const file_schema& study_schema()
{
    static const file_schema schema{
        "--study",
        "station, site, freq, class, power, height or field_1km, and conductivity or path",
        "column (a study needs station, site, freq, class, power, height or field_1km, and "
        "conductivity or path)",
        nul_naming::column_and_text,
        {
            {"station", required, std::nullopt, "a name"},
            {"site", required, std::nullopt, "LAT,LON, as --site"},
            {"freq", required, quantity::freq, ""},
            {"class", required, std::nullopt, "A, B, C or D, as --class"},
            {"power", required, quantity::power, ""},
            {"height", optional, quantity::height, ""},
            {"field_1km", optional, quantity::field, ""},
            {"conductivity", optional, quantity::conductivity, ""},
            {"permittivity", optional, quantity::permittivity, ""},
            {"array", optional, std::nullopt, "an array file, beside the study", true},
            {"path", optional, std::nullopt, "a path, as --path"},
            {"rms", optional, quantity::field, "an array's theoretical RMS, as --rms"},
            {"q", optional, quantity::field, "an array's Q, as --q"},
            {"augment", optional, std::nullopt, "an array's augmentations, as --augment"},
            // At night (--night, --nif): a station without a night power does not operate then.
            {"night_power", optional, quantity::power, ""},
            {"night_array", optional, std::nullopt, "an array file, beside the study", true},
        }};
    return schema;
}

// clang-format on

// The record stations' grounds in a study over the records, by call sign.
const file_schema& grounds_schema()
{
    static const file_schema schema{
        "--grounds",
        "call, and conductivity or path",
        "column in the header (a grounds file needs call, and conductivity or path)",
        nul_naming::column_and_text,
        {
            {"call", required, std::nullopt, "a call sign of the records"},
            {"conductivity", optional, quantity::conductivity, ""},
            {"permittivity", optional, quantity::permittivity, ""},
            {"path", optional, std::nullopt, "a path, as --path"},
        }};
    return schema;
}

std::vector<const file_schema*> file_schemas()
{
    return {&stations_schema(), &survey_schema(), &array_schema(), &paths_schema(), &study_schema(),
            &grounds_schema()};
}

std::string study_station_name(const schema_reader& file)
{
    std::string label = file.text("station");
    if (label.empty())
        throw value_error{"no station name"};
    return label;
}

geo::site study_station_site(const schema_reader& file)
{
    const std::string site_text = file.text("site");
    const geo::site_reading site = geo::read_site(site_text);
    if (!site.value)
        throw value_error{"site '" + printable_cut(site_text) +
                          "': " + (site_text.empty() ? "no site" : site.error)};
    return *site.value;
}

} // namespace cli
