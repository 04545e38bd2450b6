// How the survey's rows, its proof's rows and its messages write their numbers: bearings and
// fields as the engineer reads them off the polar paper and the curves, to a tenth; residuals to
// a hundredth of a decibel.
#pragma once

namespace cli {

constexpr const char* survey_bearing_format = "%.1f";
constexpr const char* survey_field_format = "%.1f";
constexpr const char* survey_db_format = "%.2f";

} // namespace cli
