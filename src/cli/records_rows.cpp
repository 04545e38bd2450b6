// The columns of the records' rows, one table each.
#include "cli/records_rows.h"

#include "cli/output.h"
#include "geo/site.h"

namespace cli {
namespace {

using units::quantity;

// Turns a station's mode into the cells of two tables, the report on one station and the
// study-file list of stations near a point. Each table is a list of column_spec entries whose
// lambda draws one cell from a row_sources, through the three accessors below. These follow
// pointers without a test, so the caller sets records, and in it station and mode, before a row is
// written; check and ground are optional and tested where they are read. Each public function
// turns its table into columns once, at its first call, and hands out the same vector afterwards.
constexpr const char* hundredths = "%.2f";

// The reference leads into the row that the caller holds, so that row must outlive the writing of
// its line; write_rows points records at each row in turn.
const records_row& rec(const row_sources& s) { return *s.records; }
const records::mode& mode_of(const row_sources& s) { return *s.records->mode; }
const records::station& station_of(const row_sources& s) { return *s.records->station; }

// Made as a verdict, then given the kind flag, because the writer treats the two differently: a
// table shows a verdict as a mark of one character, but a flag as true or false in every format.
cell flag(bool v)
{
    cell c = verdict_cell(v);
    c.kind = cell_kind::flag;
    return c;
}

// The parentheses matter: (1, letter) makes a string of one character, while braces would make a
// string of two, the first with the code 1.
std::string class_text(const records::station& s) { return std::string(1, s.class_letter); }

// The augmentations as --augment takes them.
std::string augment_text(const records::mode& m)
{
    std::string s;
    // The comma goes before each augmentation but the first, so two give "a,b" and none gives an
    // empty string.
    for (std::size_t i = 0; i < m.augmentations.size(); ++i)
        s += (i ? "," : "") + array::augmentation_name(m.augmentations[i]);
    return s;
}

// clang-format off
const column_spec report_table[] = {
    {"call", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::records, nullptr,
     [](const row_sources& s, int) { return text_cell(station_of(s).call_sign); }},
    {"facility_id", column_family::single, std::nullopt, "", cell_kind::count, nullptr, column_group::records, nullptr,
     [](const row_sources& s, int) { return count_cell(static_cast<int>(station_of(s).facility_id)); }},
    {"freq_khz", column_family::single, std::nullopt, "kHz", cell_kind::number, "%.0f", column_group::records, nullptr,
     [](const row_sources& s, int) { return number_cell(station_of(s).freq_khz); }},
    {"class", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::records, nullptr,
     [](const row_sources& s, int) { return text_cell(class_text(station_of(s))); }},
    {"community", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::records, nullptr,
     [](const row_sources& s, int) { return text_cell(station_of(s).community); }},
    {"hours", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::records, nullptr,
     [](const row_sources& s, int) { return text_cell(std::string(1, mode_of(s).hours)); }},
    {"site", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::records, nullptr,
     [](const row_sources& s, int) { return text_cell(geo::dms_text(mode_of(s).site)); }},
    {"power_kw", column_family::single, quantity::power, "kW", cell_kind::number, "%.3f", column_group::records, nullptr,
     [](const row_sources& s, int) { return number_cell(mode_of(s).power_kw); }},
    {"directional", column_family::single, std::nullopt, "", cell_kind::flag, nullptr, column_group::records, nullptr,
     [](const row_sources& s, int) { return flag(mode_of(s).directional); }},
    {"towers", column_family::single, std::nullopt, "", cell_kind::count, nullptr, column_group::records, nullptr,
     [](const row_sources& s, int) { return count_cell(static_cast<int>(mode_of(s).towers.size())); }},
    {"rms_theoretical", column_family::single, quantity::field, "mV/m", cell_kind::number, hundredths, column_group::records, nullptr,
     [](const row_sources& s, int) { return number_cell(mode_of(s).rms_theoretical); }},
    {"rms_standard", column_family::single, quantity::field, "mV/m", cell_kind::number, hundredths, column_group::records, nullptr,
     [](const row_sources& s, int) { return number_cell(mode_of(s).rms_standard); }},
    {"rms_augmented", column_family::single, quantity::field, "mV/m", cell_kind::number, hundredths, column_group::records, nullptr,
     [](const row_sources& s, int) { return number_cell(mode_of(s).rms_augmented); }},
    {"rms_standard_computed", column_family::single, quantity::field, "mV/m", cell_kind::number, hundredths, column_group::records, nullptr,
     [](const row_sources& s, int) {
         // report_station sets check for a directional mode only. For any other the cell is
         // missing, which the writer shows as "-" in a table, as nothing in CSV and as null in
         // JSON.
         return rec(s).check ? number_cell(rec(s).check->standard_computed) : missing_cell(); }},
    {"rms_augmented_computed", column_family::single, quantity::field, "mV/m", cell_kind::number, hundredths, column_group::records, nullptr,
     [](const row_sources& s, int) {
         // Read from the same check as the column before it, so the two computed figures are
         // present or missing together.
         return rec(s).check ? number_cell(rec(s).check->augmented_computed) : missing_cell(); }},
    {"record", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::records, nullptr,
     [](const row_sources& s, int) { return text_cell(mode_of(s).archived ? "archived" : "current"); }},
};

// The names and the texts here follow the study file, not the report: the site is written by
// decimal_text where the report uses dms_text, and freq joins its unit to the number, as in
// 1340kHz, which makes it a text cell.
const column_spec near_table[] = {
    {"call", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::records, nullptr,
     [](const row_sources& s, int) { return text_cell(station_of(s).call_sign); }},
    {"distance_km", column_family::single, quantity::distance, "km", cell_kind::number, hundredths, column_group::records, nullptr,
     [](const row_sources& s, int) { return number_cell(rec(s).distance_km); }},
    {"bearing_deg", column_family::single, quantity::bearing, "deg", cell_kind::number, "%.1f", column_group::records, nullptr,
     [](const row_sources& s, int) { return number_cell(rec(s).bearing_deg); }},
    {"station", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::records, nullptr,
     [](const row_sources& s, int) { return text_cell(rec(s).label); }},
    {"site", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::records, nullptr,
     [](const row_sources& s, int) { return text_cell(geo::decimal_text(mode_of(s).site)); }},
    {"freq", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::records, nullptr,
     [](const row_sources& s, int) { return text_cell(shortest(station_of(s).freq_khz) + "kHz"); }},
    {"class", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::records, nullptr,
     [](const row_sources& s, int) { return text_cell(class_text(station_of(s))); }},
    {"power", column_family::single, quantity::power, "kW", cell_kind::number, "%.3f", column_group::records, nullptr,
     [](const row_sources& s, int) { return number_cell(mode_of(s).power_kw); }},
    {"field_1km", column_family::single, quantity::field, "mV/m", cell_kind::number, hundredths, column_group::records, nullptr,
     [](const row_sources& s, int) {
         // field_1km and rms exclude each other within a row: a non-directional mode is sized by
         // its field, a directional one by its theoretical RMS.
         return mode_of(s).directional ? missing_cell() : number_cell(records::nondirectional_field(mode_of(s))); }},
    {"array", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::records, nullptr,
     [](const row_sources& s, int) { return text_cell(rec(s).array_name); }},
    {"rms", column_family::single, quantity::field, "mV/m", cell_kind::number, hundredths, column_group::records, nullptr,
     [](const row_sources& s, int) {
         return mode_of(s).directional ? number_cell(mode_of(s).rms_theoretical) : missing_cell(); }},
    {"q", column_family::single, quantity::field, "mV/m", cell_kind::number, hundredths, column_group::records, nullptr,
     [](const row_sources& s, int) {
         // Goes with rms: a non-directional mode leaves both out, since they size an array's
         // pattern.
         return mode_of(s).directional ? number_cell(mode_of(s).special_q) : missing_cell(); }},
    {"augment", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::records, nullptr,
     [](const row_sources& s, int) { return text_cell(augment_text(mode_of(s))); }},
    {"conductivity", column_family::single, quantity::conductivity, "mS/m", cell_kind::number, "%g", column_group::records, nullptr,
     [](const row_sources& s, int) {
         // Two things can be absent here: the row's ground as a whole, tested on this line, and
         // the conductivity within a ground, which is itself optional and is handed to number_cell
         // as it stands.
         return rec(s).ground ? number_cell(rec(s).ground->conductivity_ms_m) : missing_cell(); }},
    {"permittivity", column_family::single, quantity::permittivity, "", cell_kind::number, "%g", column_group::records, nullptr,
     [](const row_sources& s, int) {
         // The permittivity has a default, so it holds a value even in a ground given as a path.
         // The conductivity is therefore tested too; without that test a path's row would also
         // show the permittivity of land.
         return rec(s).ground && rec(s).ground->conductivity_ms_m ? number_cell(rec(s).ground->permittivity)
                                                                  : missing_cell(); }},
    {"path", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::records, nullptr,
     [](const row_sources& s, int) { return text_cell(rec(s).ground ? rec(s).ground->path_text : std::string()); }},
};
// clang-format on

} // namespace

const std::vector<column>& records_report_columns()
{
    // A local static is built at the first call, once even if several threads call together, and
    // lives until the program ends, so the returned reference stays good. Callers that choose
    // among the columns work on a copy and leave this vector whole.
    static const std::vector<column> columns = columns_of(report_table);
    return columns;
}

const std::vector<column>& records_near_columns()
{
    // Separate from the report's vector and built only when the list of near stations is first
    // asked for. The order of near_table is the order of the columns where --columns gives no
    // other.
    static const std::vector<column> columns = columns_of(near_table);
    return columns;
}

} // namespace cli
