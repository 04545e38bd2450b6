// The survey's rows: first each row is made as a list of cells, then all are written at once,
// so that the table's columns can be as wide as their widest cell.
#include "cli/survey_rows.h"

#include "antenna/minimum.h"
#include "cli/shown_text.h"
#include "cli/text_cells.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace cli {
namespace {

enum class kind { absent, text, number, count, verdict };

struct cell {
    kind type = kind::absent;
    double number = 0.0;
    std::string text;
    bool verdict = false;
    const char* table_format = nullptr; // numbers: their precision in the table
};

cell absent() { return {}; }
cell text(std::string t) { return cell{kind::text, 0.0, std::move(t), false, nullptr}; }
cell number(double v, const char* table_format)
{
    return cell{kind::number, v, {}, false, table_format};
}
cell count(int n) { return cell{kind::count, double(n), {}, false, nullptr}; }
cell verdict(bool reached) { return cell{kind::verdict, 0.0, {}, reached, nullptr}; }

// The table's precision: bearings and fields as the engineer reads them off the polar paper and
// the curves, conductivities to three figures, residuals to a hundredth of a decibel.
constexpr const char* bearing_format = "%.1f";
constexpr const char* field_format = "%.1f";
constexpr const char* db_format = "%.2f";
constexpr const char* whole_format = "%.0f";

std::vector<std::string> column_names()
{
    std::vector<std::string> names = {
        "radial",    "bearing_deg",     "points",          "excluded",      "conductivity_ms_m",
        "field_1km", "rms_residual_db", "max_residual_db", "field_1kw_1km", "rule"};
    for (const antenna::class_facts& c : antenna::station_classes) {
        names.push_back(std::string(c.key) + "_min_field");
        names.push_back(std::string(c.key) + "_field_ok");
    }
    return names;
}

// About three figures, with no exponent: 0.15, 8.02, 15.4, 5000.
std::string conductivity_text(double v)
{
    char t[32];
    std::snprintf(t, sizeof t, v < 10 ? "%.2f" : v < 100 ? "%.1f" : "%.0f", v);
    return t;
}

std::vector<cell> radial_row(const survey::radial_result& r)
{
    std::vector<cell> row = {text(r.label),
                             r.bearing_deg ? number(*r.bearing_deg, bearing_format) : absent(),
                             count(int(r.used.size())), count(r.excluded.total())};
    if (r.fitted) {
        cell sigma = number(r.fitted->conductivity_ms_m, nullptr);
        sigma.text = conductivity_text(r.fitted->conductivity_ms_m);
        row.push_back(sigma);
        row.push_back(number(r.fitted->field_1km, field_format));
        row.push_back(number(r.fitted->rms_residual_db, db_format));
        row.push_back(number(r.fitted->max_residual_db, db_format));
    } else {
        row.insert(row.end(), 4, absent());
    }
    row.resize(column_names().size());
    return row;
}

std::vector<cell> effective_row(const survey::result& r, const survey_rows_context& c)
{
    int used = 0, excluded = 0;
    for (const survey::radial_result& radial : r.radials)
        if (radial.fitted)
            used += int(radial.used.size()), excluded += radial.excluded.total();
    std::vector<cell> row = {text(effective_row_label), absent(), count(used), count(excluded),
                             absent()};
    if (r.effective_field) {
        const double per_kw = *r.effective_field / std::sqrt(c.power_kw);
        row.push_back(number(*r.effective_field, field_format));
        row.push_back(absent());
        row.push_back(absent());
        row.push_back(number(per_kw, field_format));
        row.push_back(text(antenna::rule_name(c.rule)));
        for (int k = 0; k < antenna::class_count; ++k) {
            const double minimum = antenna::min_field(antenna::station_class(k), c.rule);
            row.push_back(number(minimum, whole_format));
            row.push_back(verdict(antenna::meets_minimum(per_kw, minimum)));
        }
    } else {
        row.insert(row.end(), 4, absent());
        row.push_back(text(antenna::rule_name(c.rule)));
        for (int k = 0; k < antenna::class_count; ++k) {
            row.push_back(number(antenna::min_field(antenna::station_class(k), c.rule), whole_format));
            row.push_back(absent());
        }
    }
    return row;
}

// The cell's text in a format; a text cell as the format writes strings.
std::string cell_text(const cell& c, format f)
{
    switch (c.type) {
    case kind::absent: return f == format::table ? "-" : f == format::csv ? "" : "null";
    case kind::verdict:
        if (f == format::table)
            return c.verdict ? ">" : "<";
        return c.verdict ? "true" : "false";
    case kind::count: return std::to_string(int(c.number));
    case kind::text:
        if (f == format::csv)
            return csv_cell(c.text);
        if (f == format::json)
            return json_string(c.text);
        return printable(c.text); // a file's label, on a terminal
    case kind::number:
        if (f != format::table)
            return shortest(c.number);
        if (!c.text.empty())
            return c.text;
        char t[48];
        std::snprintf(t, sizeof t, c.table_format, c.number);
        return t;
    }
    return {};
}

} // namespace

void write_survey_rows(const survey::result& r, const survey_rows_context& c, format f, sink& out)
{
    const std::vector<std::string> names = column_names();
    std::vector<std::vector<std::string>> rows;
    for (const survey::radial_result& radial : r.radials) {
        std::vector<std::string> texts;
        for (const cell& x : radial_row(radial))
            texts.push_back(cell_text(x, f));
        rows.push_back(std::move(texts));
    }
    std::vector<std::string> last;
    for (const cell& x : effective_row(r, c))
        last.push_back(cell_text(x, f));
    rows.push_back(std::move(last));

    std::string text;
    switch (f) {
    case format::table: {
        std::vector<std::size_t> widths;
        for (const std::string& n : names)
            widths.push_back(n.size());
        for (const auto& row : rows)
            for (std::size_t i = 0; i < row.size(); ++i)
                widths[i] = std::max(widths[i], row[i].size());
        auto put_line = [&](const std::vector<std::string>& cells) {
            for (std::size_t i = 0; i < cells.size(); ++i) {
                if (i > 0)
                    text += "  ";
                // The label reads from the left, the numbers line up on the right.
                const std::string pad(widths[i] - cells[i].size(), ' ');
                text += i == 0 ? cells[i] + pad : pad + cells[i];
            }
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            text += '\n';
        };
        put_line(names);
        for (const auto& row : rows)
            put_line(row);
        break;
    }
    case format::csv:
        for (std::size_t i = 0; i < names.size(); ++i)
            text += (i ? "," : "") + names[i];
        text += "\r\n";
        for (const auto& row : rows) {
            for (std::size_t i = 0; i < row.size(); ++i)
                text += (i ? "," : "") + row[i];
            text += "\r\n";
        }
        break;
    case format::json:
        for (const auto& row : rows) {
            text += '{';
            for (std::size_t i = 0; i < row.size(); ++i)
                text += (i ? ",\"" : "\"") + names[i] + "\":" + row[i];
            text += "}\n";
        }
        break;
    }
    out.write(text);
}

} // namespace cli
