// The output columns, one row each: its name, its quantity, the unit the report writes after its
// value, what kind of cell it holds, its precision in the table, its group in the one-station
// report, whether a stations file reads it back as its station's input, and how its cell is
// computed from a row's sources. The CSV, JSON and table writers, the one-station report, the
// stations reader (which names are varnok's own) and --columns all take their columns from here,
// and a cell is found by its column, never by its position.
//
// To add a column: a row in the table of columns.cpp (or of the survey's, survey_rows.cpp) with
// the function that computes its cell from the row's sources, and, where its value is new, the
// code that puts it into those sources.
#pragma once

#include "antenna/evaluate.h"
#include "antenna/ground_system.h"
#include "antenna/station_classes.h"
#include "quantities/quantities.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace survey {
struct radial_result;
}
namespace coverage {
struct azimuth_contours;
struct radial_check;
struct proof;
} // namespace coverage

namespace cli {

struct study_row;
struct array_row;
struct records_row;
struct sky_row;
struct night_row;

// The groups of the one-station report, in its order.
enum class column_group {
    carried,       // a stations file's own cells, carried into its rows
    station,       // what the user gave, and the rule it is judged by
    field,         // the station's field, and the ground wave's columns
    station_class, // a class's minimums and verdicts
    ground_system, // the ground system that corrected the field
    survey,        // a survey's rows
    study,         // the daytime allocation study's rows
    array,         // a directional array's rows
    records,       // the station records' rows
};

enum class cell_kind {
    number,  // a number; missing where there is none (an empty contour, a field height)
    count,   // a whole number
    verdict, // whether a value reaches its minimum
    flag,    // yes or no: true or false in every format
    rule,    // the rule's name
    text,    // text from outside (a call sign, a label) or words of varnok's own
};

// One cell of a row.
struct cell {
    cell_kind kind = cell_kind::number;
    bool present = true;
    double number = 0.0;
    bool verdict = false;
    antenna::rule judged_by = antenna::rule::since_2016;
    std::string text;
};

cell number_cell(double v);
cell number_cell(const std::optional<double>& v);
cell missing_cell();
cell count_cell(int n);
cell verdict_cell(bool reached);
cell rule_cell(antenna::rule r);
cell text_cell(std::string t);

// A ground-wave row's values: its ground, and where asked for its distance's and its contours'.
struct groundwave_values {
    double conductivity_ms_m = 0.0;
    double permittivity = 0.0;
    std::string path; // a mixed path's text, in place of the conductivity and permittivity
    std::string path_method; // and how the field crosses its grounds: equivalent or millington
    std::optional<double> distance_km, groundwave_db, field_at_distance;
    std::vector<std::optional<double>> contour_km; // in the order of --contour
};

// A survey's row: a radial's, or (radial == nullptr) the effective field's.
struct survey_row {
    const survey::radial_result* radial = nullptr;
    // The effective field's row.
    int points_used = 0, points_excluded = 0;
    std::optional<double> effective_field, effective_field_1kw;
    antenna::rule rule = antenna::rule::since_2016;
    // A directional station's proof (--array): a radial's check against the pattern, or on the
    // effective row the proof; null without one, or for a radial not fitted.
    const coverage::radial_check* check = nullptr;
    const coverage::proof* proof = nullptr;
};

// What a row's cells are computed from; each column reads the sources it needs.
struct row_sources {
    const antenna::evaluation* station = nullptr;
    const groundwave_values* ground = nullptr;
    const antenna::ground_system* ground_system = nullptr; // where the rows name it
    const std::vector<std::string>* record = nullptr;      // a stations file's record, for carried cells
    const survey_row* survey = nullptr;
    const study_row* study = nullptr;
    const coverage::azimuth_contours* azimuth = nullptr; // a contour study's azimuth
    const array_row* array = nullptr;                    // cli/array_rows.h
    const records_row* records = nullptr;                // cli/records_rows.h
    const sky_row* sky = nullptr;                        // cli/skywave_run.h
    const night_row* night = nullptr;                    // cli/skywave_run.h
};

// How a column is repeated: once, once for each station class (a_, bd_, c_ before its name),
// once for each contour (its field as typed in its name), once for each carried cell of a file.
enum class column_family { single, per_class, per_contour, carried };

struct column_spec {
    const char* name; // the whole name; a class column's after its key and '_'; a contour's
                      // "contour_V_km"
    column_family family;
    std::optional<units::quantity> quantity;
    const char* unit; // as the report writes it after the value: "MHz", "mV/m"; "" for none
    cell_kind kind;
    const char* table_format; // numbers in the table: printf; nullptr for the quantity's
    column_group group;
    // A stations file's input it is read back as (its quantity's option name: "freq", "height",
    // "field_1km", "radials"), its cells plain numbers in the column's unit where its name is not
    // the input's own; nullptr for a column that is computed anew from the station.
    const char* read_back_as;
    cell (*value)(const row_sources&, int index);
    // The table's text of a number printf cannot write (a survey's conductivity to about three
    // figures), or nullptr.
    std::string (*table_text)(double) = nullptr;
};

// A column of a run: its row in the table, the class, contour or carried cell it is for, and its
// name.
struct column {
    const column_spec* spec;
    int index = 0;
    std::string name;

    cell value(const row_sources& s) const { return spec->value(s, index); }
};

// The evaluation's columns, in their order: the station, its field, the rule, each class.
const std::vector<column>& station_columns();

// A table's columns where each spec is one column under its own name (a run's single columns).
template <std::size_t n>
std::vector<column> columns_of(const column_spec (&table)[n])
{
    std::vector<column> all;
    for (const column_spec& spec : table)
        all.push_back(column{&spec, 0, spec.name});
    return all;
}

// The ground wave's columns of a run: the ground (its conductivity and permittivity, or a mixed
// path's text), with a distance the distance's three, then a contour column for each contour as
// typed.
std::vector<column> groundwave_columns_of(bool distance, const std::vector<std::string>& contours_typed,
                                          bool mixed_path = false);

// The ground system's columns, written when a run's ground system was given.
std::vector<column> ground_system_columns();

// A stations file's carried cells, under their names in its header.
column carried_column(int record_index, std::string name);

// The survey's columns.
const std::vector<column>& survey_columns();

// The column of the station's rows named name (in any case, as a file's header may write it), of
// any family but carried; nullptr where none is. A contour's name holds any field.
const column_spec* station_column_named(std::string_view name);

// The columns of names (--columns, its text given for the message), in their order, out of
// those of a run; throws usage_error naming one the run does not have.
std::vector<column> chosen_columns(const std::vector<column>& all, const std::vector<std::string>& names,
                                   const std::string& option_text);

// The text of a number as the table writes it: in the column's precision, without the blanks of
// its format's width.
std::string table_number(const column& c, double v);

} // namespace cli
