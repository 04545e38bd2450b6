// The survey's rows: the table of the survey's columns, then the rows made as lists of cell
// texts and written all at once, so that the table's columns can be as wide as their widest cell.
#include "cli/survey_rows.h"

#include "antenna/minimum.h"
#include "antenna/power_scaling.h"
#include "cli/shown_text.h"
#include "cli/survey_formats.h"
#include "cli/text_cells.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace cli {
namespace {

using units::quantity;

constexpr const char* whole_format = "%.0f";

// Conductivities to about three figures, with no exponent: 0.15, 8.02, 15.4, 5000.
std::string conductivity_text(double v)
{
    char t[32];
    std::snprintf(t, sizeof t, v < 10 ? "%.2f" : v < 100 ? "%.1f" : "%.0f", v);
    return t;
}

const survey_row& survey_row_of(const row_sources& s) { return *s.survey; }
const survey::radial_result* radial_of(const row_sources& s) { return s.survey->radial; }
const std::optional<survey::fit>* fit_of(const row_sources& s)
{
    return radial_of(s) ? &radial_of(s)->fitted : nullptr;
}

// A radial's fit's number, missing on the effective row and where the radial was not fitted.
template <typename Get>
cell fitted(const row_sources& s, Get get)
{
    const std::optional<survey::fit>* f = fit_of(s);
    return f && *f ? number_cell(get(**f)) : missing_cell();
}

// The effective row's class cells, missing on a radial's.
std::optional<double> class_minimum(const row_sources& s, int k)
{
    if (radial_of(s))
        return std::nullopt;
    return antenna::min_field(antenna::station_class(k), survey_row_of(s).rule);
}

// clang-format off
const column_spec survey_table[] = {
    {"radial", column_family::single, std::nullopt, "", cell_kind::text, nullptr, column_group::survey, nullptr,
     [](const row_sources& s, int) { return text_cell(radial_of(s) ? radial_of(s)->label : effective_row_label); }},
    {"bearing_deg", column_family::single, quantity::bearing, "deg", cell_kind::number, survey_bearing_format,
     column_group::survey, nullptr, [](const row_sources& s, int) {
         return radial_of(s) ? number_cell(radial_of(s)->bearing_deg) : missing_cell(); }},
    {"points", column_family::single, std::nullopt, "", cell_kind::count, nullptr, column_group::survey, nullptr,
     [](const row_sources& s, int) {
         return count_cell(radial_of(s) ? int(radial_of(s)->used.size()) : survey_row_of(s).points_used); }},
    {"excluded", column_family::single, std::nullopt, "", cell_kind::count, nullptr, column_group::survey, nullptr,
     [](const row_sources& s, int) {
         return count_cell(radial_of(s) ? radial_of(s)->excluded.total() : survey_row_of(s).points_excluded); }},
    {"conductivity_ms_m", column_family::single, quantity::conductivity, "mS/m", cell_kind::number, nullptr,
     column_group::survey, nullptr,
     [](const row_sources& s, int) { return fitted(s, [](const survey::fit& f) { return f.conductivity_ms_m; }); },
     conductivity_text},
    {"field_1km", column_family::single, quantity::field, "mV/m", cell_kind::number, survey_field_format,
     column_group::survey, nullptr, [](const row_sources& s, int) {
         return radial_of(s) ? fitted(s, [](const survey::fit& f) { return f.field_1km; })
                             : number_cell(survey_row_of(s).effective_field); }},
    {"rms_residual_db", column_family::single, std::nullopt, "dB", cell_kind::number, survey_db_format,
     column_group::survey, nullptr,
     [](const row_sources& s, int) { return fitted(s, [](const survey::fit& f) { return f.rms_residual_db; }); }},
    {"max_residual_db", column_family::single, std::nullopt, "dB", cell_kind::number, survey_db_format,
     column_group::survey, nullptr,
     [](const row_sources& s, int) { return fitted(s, [](const survey::fit& f) { return f.max_residual_db; }); }},
    {"field_1kw_1km", column_family::single, quantity::field, "mV/m", cell_kind::number, survey_field_format,
     column_group::survey, nullptr, [](const row_sources& s, int) {
         return radial_of(s) ? missing_cell() : number_cell(survey_row_of(s).effective_field_1kw); }},
    {"rule", column_family::single, std::nullopt, "", cell_kind::rule, nullptr, column_group::survey, nullptr,
     [](const row_sources& s, int) { return radial_of(s) ? missing_cell() : rule_cell(survey_row_of(s).rule); }},
    {"min_field", column_family::per_class, quantity::field, "mV/m", cell_kind::number, whole_format,
     column_group::survey, nullptr, [](const row_sources& s, int k) { return number_cell(class_minimum(s, k)); }},
    {"field_ok", column_family::per_class, std::nullopt, "", cell_kind::verdict, nullptr, column_group::survey,
     nullptr, [](const row_sources& s, int k) {
         const std::optional<double> minimum = class_minimum(s, k);
         const std::optional<double>& per_kw = survey_row_of(s).effective_field_1kw;
         return minimum && per_kw ? verdict_cell(antenna::meets_minimum(*per_kw, *minimum)) : missing_cell(); }},
};
// clang-format on

survey_row effective_row(const survey::result& r, const survey_rows_context& c)
{
    survey_row row;
    for (const survey::radial_result& radial : r.radials)
        if (radial.fitted)
            row.points_used += int(radial.used.size()), row.points_excluded += radial.excluded.total();
    row.effective_field = r.effective_field;
    if (r.effective_field)
        row.effective_field_1kw = antenna::field_for_1kw(*r.effective_field, c.power_kw);
    row.rule = c.rule;
    row.proof = c.proof;
    return row;
}

} // namespace

const std::vector<column>& survey_columns()
{
    static const std::vector<column> columns = [] {
        std::vector<column> all;
        for (const column_spec& spec : survey_table)
            if (spec.family == column_family::single)
                all.push_back(column{&spec, 0, spec.name});
        for (int k = 0; k < antenna::class_count; ++k)
            for (const column_spec& spec : survey_table)
                if (spec.family == column_family::per_class)
                    all.push_back(
                        column{&spec, k,
                               std::string(antenna::station_classes[k].key) + "_" + spec.name});
        return all;
    }();
    return columns;
}

void write_survey_rows(const survey::result& r, const survey_rows_context& c, format f,
                       const std::vector<column>& columns, sink& out)
{
    const row_writer cells(f, out, columns);
    std::vector<survey_row> sources;
    for (std::size_t i = 0; i < r.radials.size(); ++i) {
        survey_row row;
        row.radial = &r.radials[i];
        if (c.proof && c.check_of_radial.at(i) >= 0)
            row.check = &c.proof->radials.at(c.check_of_radial[i]);
        sources.push_back(row);
    }
    sources.push_back(effective_row(r, c));
    std::vector<std::vector<std::string>> rows;
    for (const survey_row& source : sources) {
        std::vector<std::string> texts;
        for (const column& column : columns)
            texts.push_back(cells.cell_text(column, column.value(row_sources{nullptr, nullptr, nullptr,
                                                                             nullptr, &source})));
        rows.push_back(std::move(texts));
    }

    std::string text;
    switch (f) {
    case format::table: {
        std::vector<std::size_t> widths;
        for (const column& column : columns)
            widths.push_back(column.name.size());
        for (const auto& row : rows)
            for (std::size_t i = 0; i < row.size(); ++i)
                widths[i] = std::max(widths[i], row[i].size());
        auto put_line = [&](const std::vector<std::string>& texts) {
            for (std::size_t i = 0; i < texts.size(); ++i) {
                if (i > 0)
                    text += "  ";
                // The label reads from the left, the numbers line up on the right.
                const std::string pad(widths[i] - texts[i].size(), ' ');
                text += columns[i].spec->kind == cell_kind::text ? texts[i] + pad : pad + texts[i];
            }
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            text += '\n';
        };
        std::vector<std::string> names;
        for (const column& column : columns)
            names.push_back(column.name);
        put_line(names);
        for (const auto& row : rows)
            put_line(row);
        break;
    }
    case format::csv:
        for (std::size_t i = 0; i < columns.size(); ++i)
            text += (i ? "," : "") + columns[i].name;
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
                text += (i ? ",\"" : "\"") + columns[i].name + "\":" + row[i];
            text += "}\n";
        }
        break;
    }
    out.write(text);
}

} // namespace cli
