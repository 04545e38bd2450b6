// The table of the proof's columns.
#include "cli/proof_rows.h"

#include "cli/survey_formats.h"
#include "coverage/proof.h"

namespace cli {
namespace {

using units::quantity;

// Null stands for a radial that was not fitted and for the effective row. Both this and proof_of
// follow s.survey without testing it, so a row handed to these columns must have its survey set.
const coverage::radial_check* check_of(const row_sources& s) { return s.survey->check; }
const coverage::proof* proof_of(const row_sources& s)
{
    // A row that has a radial gives null even when its survey holds a proof, which keeps the
    // numbers of the whole proof off the radials' rows.
    return s.survey->radial ? nullptr : s.survey->proof;
}

// A radial's number, missing on the effective row and on a radial not fitted.
template <typename Get>
cell of_radial(const row_sources& s, Get get)
{
    return check_of(s) ? get(*check_of(s)) : missing_cell();
}

// The effective row's number, missing on the radials'.
template <typename Get>
cell of_proof(const row_sources& s, Get get)
{
    // The getter runs only once the pointer is known to be there, so the lambdas in the table may
    // take a reference and need no test of their own.
    return proof_of(s) ? get(*proof_of(s)) : missing_cell();
}

cell flag_cell(bool v)
{
    // The cell is built as a verdict and then relabelled, so that its kind agrees with the
    // cell_kind::flag its column declares; rms_ok and proof_ok stay verdicts.
    cell c = verdict_cell(v);
    c.kind = cell_kind::flag;
    return c;
}

cell rms_pattern(const row_sources& s, int)
{
    // Two columns share this number, rms_standard and rms_augmented; proof_columns keeps one of
    // them, and its name tells which pattern the RMS belongs to.
    return of_proof(s, [](const coverage::proof& p) { return number_cell(p.rms_pattern); });
}

// clang-format off
const column_spec proof_table[] = {
    {"pattern_field", column_family::single, quantity::field, "mV/m", cell_kind::number, survey_field_format,
     column_group::survey, nullptr, [](const row_sources& s, int) {
         return of_radial(s, [](const coverage::radial_check& c) { return number_cell(c.pattern_field); }); }},
    {"within_pattern", column_family::single, std::nullopt, "", cell_kind::flag, nullptr,
     column_group::survey, nullptr, [](const row_sources& s, int) {
         // This column has a value on both sorts of row. The proof is asked first; on a radial's
         // row proof_of is null, so the radial's own check answers, or a missing cell where there
         // is none.
         if (proof_of(s))
             return flag_cell(proof_of(s)->within_pattern);
         return of_radial(s, [](const coverage::radial_check& c) { return flag_cell(c.within_pattern); }); }},
    {"margin_db", column_family::single, std::nullopt, "dB", cell_kind::number, survey_db_format,
     column_group::survey, nullptr, [](const row_sources& s, int) {
         return of_radial(s, [](const coverage::radial_check& c) { return number_cell(c.margin_db); }); }},
    {"augmentation_field", column_family::single, quantity::field, "mV/m", cell_kind::number, survey_field_format,
     column_group::survey, nullptr, [](const row_sources& s, int) {
         return of_radial(s, [](const coverage::radial_check& c) { return number_cell(c.augmentation_field); }); }},
    {"rms_standard", column_family::single, quantity::field, "mV/m", cell_kind::number, survey_field_format,
     column_group::survey, nullptr, rms_pattern},
    {"rms_augmented", column_family::single, quantity::field, "mV/m", cell_kind::number, survey_field_format,
     column_group::survey, nullptr, rms_pattern},
    {"rms_measured", column_family::single, quantity::field, "mV/m", cell_kind::number, survey_field_format,
     column_group::survey, nullptr, [](const row_sources& s, int) {
         return of_proof(s, [](const coverage::proof& p) { return number_cell(p.rms_measured); }); }},
    {"rms_least", column_family::single, quantity::field, "mV/m", cell_kind::number, survey_field_format,
     column_group::survey, nullptr, [](const row_sources& s, int) {
         return of_proof(s, [](const coverage::proof& p) { return number_cell(p.least_rms); }); }},
    {"rms_ok", column_family::single, std::nullopt, "", cell_kind::verdict, nullptr,
     column_group::survey, nullptr, [](const row_sources& s, int) {
         return of_proof(s, [](const coverage::proof& p) { return verdict_cell(p.rms_ok); }); }},
    {"proof_ok", column_family::single, std::nullopt, "", cell_kind::verdict, nullptr,
     column_group::survey, nullptr, [](const row_sources& s, int) {
         return of_proof(s, [](const coverage::proof& p) { return verdict_cell(p.proof_ok); }); }},
};
// clang-format on

} // namespace

std::vector<column> proof_columns(bool augmented)
{
    std::vector<column> columns;
    for (const column_spec& spec : proof_table) {
        const std::string name = spec.name;
        // The name dropped is the one that does not apply: with augmented true, rms_standard goes
        // and rms_augmented stays. The match is by text, so renaming either entry in the table
        // means changing it here too, or both would be shown.
        if (name == (augmented ? "rms_standard" : "rms_augmented"))
            continue;
        // The column keeps a pointer to its spec. It stays good because the table is static and
        // the loop takes spec by reference; a copy would be gone after its turn.
        columns.push_back(column{&spec, 0, name});
    }
    return columns;
}

} // namespace cli
