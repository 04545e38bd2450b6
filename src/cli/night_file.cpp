// The study file read for the night: its header's columns found once, each record made a station.
#include "cli/night_file.h"

#include "antenna/power_scaling.h"
#include "cli/csv_schema.h"
#include "cli/directional.h"
#include "cli/file_schemas.h"
#include "cli/known_field.h"
#include "cli/night_options.h"
#include "cli/quantity_reader.h"
#include "cli/shown_text.h"
#include "cli/sky_station.h"
#include "cli/usage_error.h"
#include "units/measures.h"

#include <cmath>

namespace cli {
namespace {

// Turns the records of a study file into the stations that operate at night. read_night_file
// checks the header once, then passes each record to read_station, which takes the radiation from
// the night array, else the array, else the tower. A value_error spoils its own record: the loop
// reports the line, sets bad_lines and reads on. A usage_error, such as a missing column, ends the
// reading.
constexpr const char* one_station = "one station per line, not a range";

// The night's own checks of the study file's header: the columns it needs, and one that gives
// each station's radiation.
void check_night_header(const schema_reader& file)
{
    for (const char* name : {"station", "site", "freq", "class", "night_power"})
        if (!file.has(name))
            throw usage_error(file.where() + ": no '" + name +
                              "' column (the night needs station, site, freq, class and "
                              "night_power, and night_array, array, height or field_1km)");
    // One of the four columns is enough here, since a file may mix arrays and towers. A record
    // whose own cells are all empty gets past this check and is refused in tower_radiation_of.
    if (!file.has("height") && !file.has("field_1km") && !file.has("array") && !file.has("night_array"))
        throw usage_error(file.where() +
                          ": no 'night_array', 'array', 'height' or 'field_1km' column: a "
                          "station's radiation comes from one");
}

value_list required_values(const schema_reader& file, const char* name)
{
    std::optional<value_list> v = file.value(name, one_station);
    // An empty cell is no error to the reader of optional columns, so a value the night can't do
    // without is asked for through this function.
    if (!v)
        throw value_error{std::string("no ") + name + " value"};
    return *v;
}

// An array of the file (named beside the study), sized from the night power, as its pattern's
// radiation.
skywave::radiation array_radiation(const schema_reader& file, const char* column, double freq_mhz,
                                   double night_power_kw, sink& err)
{
    const std::string array_name = file.text(column);
    try {
        const array_file towers = read_array_file(file.named_file(column).c_str(), freq_mhz, err);
        station::directional_request request;
        request.power_kw = night_power_kw;
        return skywave::pattern_radiation(directional_of(towers, std::move(request), err));
    } catch (const bad_input& e) {
        // A fault in the array file becomes a value_error of the record that names it, so
        // read_night_file reports that line and goes on. Let through as it is, it would leave the
        // loop and lose the other stations.
        throw value_error{std::string(column) + " '" + printable_cut(array_name) + "': " + e.what()};
    } catch (const usage_error& e) {
        throw value_error{std::string(column) + " '" + printable_cut(array_name) + "': " + e.what()};
    }
}

// A tower of the file at its night power.
skywave::radiation tower_radiation_of(const schema_reader& file, double freq_mhz, double night_power_kw,
                                      antenna::rule r)
{
    const std::optional<value_list> height = file.value("height", one_station);
    std::optional<double> height_deg;
    if (height) {
        try {
            check_height(*height, freq_mhz, freq_mhz);
        } catch (const value_error& e) {
            throw value_error{"height '" + printable_cut(file.text("height")) + "': " + e.message};
        }
        height_deg = antenna::typed_height(height->first(), height->unit(), freq_mhz).deg;
    }
    // field_1km wins over the Figure 8 field where a record has both, but the height still shapes
    // the radiation through height_deg. A field of 300 at power 1, with a night power of 0.25,
    // becomes 300 x 0.5 = 150. Without a power value the record is refused, as there is nothing to
    // scale from.
    const std::optional<value_list> known = file.value("field_1km", one_station);
    double field = 0.0;
    if (known) {
        // The file's field is at its power: the night's is scaled by the root of the powers.
        field = antenna::field_at_other_power(known->first(), required_values(file, "power").first(),
                                              night_power_kw);
    } else if (height) {
        // A station of the file is taken with the standard ground system: no correction.
        field =
            evaluate_station(freq_mhz, antenna::typed_height(height->first(), height->unit(), freq_mhz),
                             night_power_kw, r, 0.0, std::nullopt)
                .field_1km;
    } else {
        throw value_error{"no night_array, array, height or field_1km: its radiation comes from one"};
    }
    std::string method;
    return tower_sky_radiation(field, height_deg, method);
}

// The station of a record, or nothing where it does not operate at night.
std::optional<skywave::night_station> read_station(const schema_reader& file, antenna::rule r, sink& err)
{
    skywave::night_station s;
    s.label = study_station_name(file);
    s.site = study_station_site(file);
    s.alaska = skywave::in_alaska(s.site);
    const value_list freq = required_values(file, "freq");
    s.freq_khz = units::whole_khz(freq.first());
    const std::string class_text = file.text("class");
    if (class_text.empty())
        throw value_error{"no class value"};
    try {
        s.station_class = read_night_class(class_text.c_str());
    } catch (const value_error& e) {
        throw value_error{"class '" + printable_cut(class_text) + "': " + e.message};
    }
    // Read after the site, frequency and class, so a fault in those is reported even for a station
    // that does not operate at night.
    const std::optional<value_list> night_power = file.value("night_power", one_station);
    const bool night_array = !file.text("night_array").empty();
    if (!night_power) {
        if (night_array)
            throw value_error{"a night_array without a night_power: the array is sized from it"};
        return std::nullopt;
    }
    // The order is the rule: a night_array hides the array, and an array hides the height and
    // field_1km of the same record.
    if (night_array)
        s.night = array_radiation(file, "night_array", freq.first(), night_power->first(), err);
    else if (!file.text("array").empty())
        s.night = array_radiation(file, "array", freq.first(), night_power->first(), err);
    else
        s.night = tower_radiation_of(file, freq.first(), night_power->first(), r);
    return s;
}

} // namespace

night_file read_night_file(const std::string& path, antenna::rule judged_by, sink& err)
{
    schema_reader file(study_schema(), path, false);
    check_night_header(file);
    night_file out;
    out.name = file.name();
    while (file.next()) {
        try {
            // Inside the try, so that a record failing the schema's check is reported like any
            // other bad line.
            file.check_record();
            if (std::optional<skywave::night_station> s = read_station(file, judged_by, err))
                out.stations.push_back(std::move(*s));
        } catch (const value_error& e) {
            err.write("varnok: " + file.at_line(printable(e.message)) + "\n");
            out.bad_lines = true;
        }
    }
    // Asked after the loop, because a reading that stops early ends it just as the end of the file
    // does. The stations already read are kept, and bad_lines tells the caller that something was
    // left out.
    if (const std::string why = file.stop_message(); !why.empty()) {
        err.write("varnok: " + why + "\n");
        out.bad_lines = true;
    }
    return out;
}

} // namespace cli
