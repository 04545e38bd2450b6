// The study file read for the night: its header's columns found once, each record made a station.
#include "cli/night_file.h"

#include "cli/csv_cells.h"
#include "cli/csv_reader.h"
#include "cli/directional.h"
#include "cli/known_field.h"
#include "cli/night_options.h"
#include "cli/quantity.h"
#include "cli/shown_text.h"
#include "cli/sky_station.h"
#include "cli/usage_error.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>

namespace cli {
namespace {

// Where each column stands in the header, counted from 0. An index equal to cells, the header's
// length, marks a column the header does not have.
struct night_header {
    std::size_t station, site, freq, station_class, power, height, field_1km, array, night_power,
        night_array;
    std::size_t cells;
};

// The header's length stands for "not found", so the same variable tells whether a match came
// before. In a header of 8 cells with freq third the result is 2; without freq it is 8; with two
// of them the whole study is refused, as neither could be preferred.
std::size_t column_at(const std::vector<std::string>& header, const std::string& where, const char* name)
{
    std::size_t at = header.size();
    for (std::size_t i = 0; i < header.size(); ++i)
        if (names_column(header[i], name)) {
            if (at != header.size())
                throw usage_error(where + ": two '" + name + "' columns in the header");
            at = i;
        }
    return at;
}

night_header read_header(const std::vector<std::string>& header, const std::string& where)
{
    auto at = [&](const char* name) { return column_at(header, where, name); };
    // The values go to the members by position, so this list and the declaration of night_header
    // must keep the same order.
    const night_header h{at("station"), at("site"),      at("freq"),  at("class"),
                         at("power"),   at("height"),    at("field_1km"), at("array"),
                         at("night_power"), at("night_array"), header.size()};
    // The first std::pair fixes the type of the list's elements; the braced ones after it convert
    // to that type.
    for (auto [index, name] : {std::pair{h.station, "station"},
                               {h.site, "site"},
                               {h.freq, "freq"},
                               {h.station_class, "class"},
                               {h.night_power, "night_power"}})
        if (index == h.cells)
            throw usage_error(where + ": no '" + name +
                              "' column (the night needs station, site, freq, class and "
                              "night_power, and night_array, array, height or field_1km)");
    // One of the four columns is enough here. Whether a given record fills any of them is found
    // later, in read_station and tower_radiation_of. The power column is not asked for, since it
    // matters just to a record whose field_1km is used.
    if (h.height == h.cells && h.field_1km == h.cells && h.array == h.cells && h.night_array == h.cells)
        throw usage_error(where + ": no 'night_array', 'array', 'height' or 'field_1km' column: a "
                                  "station's radiation comes from one");
    return h;
}

// An index past the record's end gives an empty text, so a column the header lacks reads like an
// empty cell and callers need one test for both.
std::string cell_at(const std::vector<std::string>& record, std::size_t index)
{
    return index < record.size() ? trimmed(record[index]) : std::string();
}

// One value of a quantity from a cell, empty where the cell is; throws value_error naming it.
std::optional<value_list> cell_value(const std::vector<std::string>& record, std::size_t index,
                                     const char* name, quantity q)
{
    const std::string text = cell_at(record, index);
    if (text.empty())
        return std::nullopt;
    try {
        // read_values takes a C string, which ends at the first NUL: a cell of "5", a NUL and "x"
        // would pass as 5.
        if (text.find('\0') != std::string::npos)
            throw value_error{"a NUL byte in the cell"};
        const value_list v = read_values(q, text.c_str());
        // Ranges are refused here, so callers can take first() as the cell's one value.
        if (v.is_range())
            throw value_error{"one station per line, not a range"};
        return v;
    } catch (const value_error& e) {
        // This also catches the two errors thrown just above, so they too get the column's name
        // and the cell's text in front.
        throw value_error{std::string(name) + " '" + printable_cut(text) + "': " + e.message};
    }
}

value_list required(const std::vector<std::string>& record, std::size_t index, const char* name, quantity q)
{
    // For the columns a record cannot do without: the empty cell that cell_value lets through
    // becomes an error here.
    std::optional<value_list> v = cell_value(record, index, name, q);
    if (!v)
        throw value_error{std::string("no ") + name + " value"};
    return *v;
}

// Where an array file of the study stands: beside the study file, unless its name is absolute.
std::string beside(const std::string& study_path, const std::string& name)
{
    // With the study at "studies/night.csv", "east.txt" becomes "studies/east.txt"; with
    // "night.csv" or standard input it stays "east.txt", taken from the working directory. The
    // name must not be empty, as front() reads its first character; read_station calls for an
    // array just where the cell has text.
    const std::size_t slash = study_path.rfind('/');
    if (name.front() == '/' || slash == std::string::npos || study_path == "-")
        return name;
    return study_path.substr(0, slash + 1) + name;
}

// An array of the file sized from the night power, as its pattern's radiation.
skywave::radiation array_radiation(const std::string& array_name, const std::string& study_path,
                                   const value_list& freq, const value_list& night_power, sink& err)
{
    // A fresh set of options with three values filled in, so that nothing given on the command
    // line for the proposed station reaches a station of the file.
    options o;
    o.array_file = beside(study_path, array_name);
    o.freq = freq;
    o.power = night_power;
    try {
        std::optional<directional_station> d = directional(o, err);
        // The lambda may be copied with the radiation that holds it. The copies share one
        // directional_station, which lives as long as the last of them.
        const auto shared = std::make_shared<const directional_station>(std::move(*d));
        return [shared](double azimuth, double elevation) { return shared->field(azimuth, elevation); };
    } catch (const bad_input& e) {
        // read_night_file catches value_error per record, and no other kind. Turning both errors
        // into it makes a bad array file cost its own line and not the whole study.
        throw value_error{"array '" + printable_cut(array_name) + "': " + e.what()};
    } catch (const usage_error& e) {
        throw value_error{"array '" + printable_cut(array_name) + "': " + e.what()};
    }
}

// A tower of the file at its night power.
skywave::radiation tower_radiation_of(const std::vector<std::string>& record, const night_header& h,
                                      double freq_mhz, double night_power_kw, antenna::rule r)
{
    // The height is read even where field_1km gives the field, because tower_sky_radiation takes
    // both. It stays empty where the cell is.
    const std::optional<value_list> height = cell_value(record, h.height, "height", quantity::height);
    std::optional<double> height_deg;
    if (height) {
        try {
            check_height(*height, freq_mhz, freq_mhz);
        } catch (const value_error& e) {
            throw value_error{"height '" + printable_cut(cell_at(record, h.height)) + "': " + e.message};
        }
        height_deg = antenna::typed_height(height->first(), height->unit(), freq_mhz).deg;
    }
    const std::optional<value_list> known = cell_value(record, h.field_1km, "field_1km", quantity::field);
    double field = 0.0;
    if (known) {
        // The file's field is at its power: the night's is scaled by the root of the powers.
        const double power = required(record, h.power, "power", quantity::power).first();
        // A field of 300 at 1 kW, with a night power of 0.25 kW, gives 300 * sqrt(0.25) = 150.
        field = known->first() * std::sqrt(night_power_kw / power);
    } else if (height) {
        // A station of the file is taken with the standard ground system: no correction.
        field = evaluate_station(freq_mhz, antenna::typed_height(height->first(), height->unit(), freq_mhz),
                                 night_power_kw, r, 0.0, std::nullopt)
                    .field_1km;
    } else {
        // The header has one of these columns, but this record leaves each of them empty.
        throw value_error{"no night_array, array, height or field_1km: its radiation comes from one"};
    }
    std::string method;
    return tower_sky_radiation(field, height_deg, method);
}

// The station of a record, or nothing where it does not operate at night.
std::optional<skywave::night_station> read_station(const std::vector<std::string>& record,
                                                   const night_header& h, const std::string& study_path,
                                                   antenna::rule r, sink& err)
{
    // Name, site, frequency and class are checked before the night power, so a record of a station
    // that is silent at night is still reported where one of those is bad.
    skywave::night_station s;
    s.label = cell_at(record, h.station);
    if (s.label.empty())
        throw value_error{"no station name"};
    const std::string site_text = cell_at(record, h.site);
    const geo::site_reading site = geo::read_site(site_text);
    if (!site.value)
        throw value_error{"site '" + printable_cut(site_text) + "': " + (site_text.empty() ? "no site" : site.error)};
    s.site = *site.value;
    s.alaska = skywave::in_alaska(s.site);
    const value_list freq = required(record, h.freq, "freq", quantity::freq);
    // Rounded, not cut: a product that falls a hair under a whole number would otherwise lose 1
    // kHz. 1.21 MHz gives 1210.
    s.freq_khz = static_cast<int>(std::lround(freq.first() * 1000.0));
    const std::string class_text = cell_at(record, h.station_class);
    if (class_text.empty())
        throw value_error{"no class value"};
    try {
        s.station_class = read_night_class(class_text.c_str());
    } catch (const value_error& e) {
        throw value_error{"class '" + printable_cut(class_text) + "': " + e.message};
    }
    const std::optional<value_list> night_power = cell_value(record, h.night_power, "night_power", quantity::power);
    const std::string night_array = cell_at(record, h.night_array);
    if (!night_power) {
        // An empty night_power means no operation at night, and the record is passed over without
        // a message. A night_array beside it contradicts that, so it is an error instead.
        if (!night_array.empty())
            throw value_error{"a night_array without a night_power: the array is sized from it"};
        return std::nullopt;
    }
    // night_array goes before array, and either goes before the tower's columns: height and
    // field_1km are not read for a station that has an array.
    const std::string array = !night_array.empty() ? night_array : cell_at(record, h.array);
    s.night = !array.empty() ? array_radiation(array, study_path, freq, *night_power, err)
                             : tower_radiation_of(record, h, freq.first(), night_power->first(), r);
    return s;
}

} // namespace

// Errors in opening the file or in its header are thrown and end the run. An error in a record is
// written to err with its line number, sets bad_lines, and reading goes on, so the result may hold
// fewer stations than the file has records.
night_file read_night_file(const std::string& path, antenna::rule judged_by, sink& err)
{
    const input_file in(path.c_str());
    if (!in.file)
        throw usage_error("--study " + printable_cut(path) + ": " + std::strerror(errno));
    night_file out;
    out.name = in.is_standard_input() ? "standard input" : printable_cut(path);
    csv_reader reader(in.file);
    std::vector<std::string> record;
    const std::string where = reader.header(record, "--study " + printable_cut(path), out.name,
                                            "station, site, freq, class and night_power");
    const night_header header = read_header(record, where);
    while (reader.next(record)) {
        try {
            check_record(reader, record, header.cells);
            // No station and no error is the record that does not operate at night: it is neither
            // kept nor counted as bad.
            if (std::optional<skywave::night_station> s = read_station(record, header, path, judged_by, err))
                out.stations.push_back(std::move(*s));
        } catch (const value_error& e) {
            err.write("varnok: " + out.name + ":" + std::to_string(reader.line()) + ": " +
                      printable(e.message) + "\n");
            out.bad_lines = true;
        }
    }
    // Asked after the loop, because next() returning false does not say why it stopped. The
    // stations read up to then are kept.
    if (const std::string why = reader.stop_message(out.name); !why.empty()) {
        err.write("varnok: " + why + "\n");
        out.bad_lines = true;
    }
    return out;
}

} // namespace cli
