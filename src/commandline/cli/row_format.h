// The rows the command line writes: one per station, 33 columns in a fixed order, the same names
// in the CSV header and as JSON keys:
//
//   freq_mhz, height_wl, height_ft, height_m, height_deg, power_kw,
//   figure8_1kw_1km, ground_correction, field_1kw_1km (their sum), field_1km, field_1mi, rule,
//   then for each class a, bd, c: {class}_min_field, {class}_field_ok, {class}_min_height_m,
//   {class}_min_height_ft, {class}_height_ok, {class}_ok (field or height),
//   {class}_field_height_m
//
// table: aligned columns under a header line, numbers at the screen's precision, verdicts as
//        < and >, a missing height as -, the rule as 1991 or 2016 (a string in JSON);
// csv:   RFC 4180, a header line, CRLF line ends;
// json:  JSON Lines, one object per station; a missing height is null.
// CSV and JSON write numbers in the shortest form that reads back as the same double, and the
// verdicts as true and false.
#pragma once

#include "antenna/evaluate.h"
#include "cli/output.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class format { table, csv, json };

constexpr int column_count = 33;

class row_writer {
public:
    row_writer(format f, sink& out) : format_(f), out_(out) {}
    // Columns after the evaluation's own (the ground wave's), named before the header; their
    // values come with each row, a missing one written as a missing height is.
    void add_columns(const std::vector<std::string>& names) { extra_names_ = names; }
    // The header line (table and CSV; JSON has none).
    void header();
    void row(const antenna::evaluation& ev, const std::vector<std::optional<double>>& extra = {});

private:
    // The text of a column's last number. In a sweep most columns keep their value from one row
    // to the next, and formatting a number costs as much as a reading, so each column's text is
    // made again only when its value changes.
    struct number_text {
        double value;
        bool valid;
        int length;
        char text[48];
    };

    std::string_view text_of(int column, double value);

    format format_;
    sink& out_;
    std::vector<std::string> extra_names_;
    std::string tail_; // the added columns of a line, kept so that a sweep does not allocate
    number_text last_[column_count] = {};
};

} // namespace cli
