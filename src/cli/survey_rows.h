// The rows of a survey: one per radial and a last one, "effective", for the effective field, in
// the three formats of the command line:
//
//   radial, bearing_deg, points, excluded, conductivity_ms_m, field_1km, rms_residual_db,
//   max_residual_db, field_1kw_1km, rule, then for each class a, bd, c: {class}_min_field,
//   {class}_field_ok
//
// A radial's row fills the first eight (its fit's four empty when it was not fitted); the last
// row names no bearing, conductivity or residuals, counts the points used and left out on the
// radials of the pattern, and adds the effective field for 1 kW, the rule and the classes.
// A cell that does not apply is empty in CSV, null in JSON and - in the table. Numbers are
// written in the table at a precision the measurements can carry, and in CSV and JSON in the
// shortest form that reads back as the same double.
#pragma once

#include "antenna/station_classes.h"
#include "cli/output.h"
#include "cli/row_format.h"
#include "coverage/proof.h"
#include "survey/survey.h"

namespace cli {

// The radial cell of the last row. No radial may be named so (in any case), or its row would
// read as the effective field's.
constexpr const char* effective_row_label = "effective";

struct survey_rows_context {
    double power_kw; // the power kept during the measurements
    antenna::rule rule;
    // A directional station's proof, and for each radial of the result the index of its check
    // in it (-1 for a radial not fitted); null without --array.
    const coverage::proof* proof = nullptr;
    std::vector<int> check_of_radial = {};
};

// Writes the rows of r in the columns given (survey_columns(), or those --columns chose).
void write_survey_rows(const survey::result& r, const survey_rows_context& c, format f,
                       const std::vector<column>& columns, sink& out);

} // namespace cli
