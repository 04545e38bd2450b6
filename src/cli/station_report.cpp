// The report's lines: each column's name and table text, sorted into their groups in the
// table's order, then laid out in three columns: name, value, unit.
#include "cli/station_report.h"

#include "antenna/station_classes.h"
#include "cli/row_format.h"
#include "cli/shown_text.h"

#include <algorithm>

namespace cli {
namespace {

struct report_line {
    std::string name, text, unit;
};

// What the report writes after a cell's text: a verdict's word, why a cell is empty, or the
// column's unit.
std::string unit_of(const column_spec& spec, const cell& v)
{
    if (!v.present && spec.kind == cell_kind::verdict)
        return "no height given"; // a station known by its field alone
    if (!v.present)
        return spec.family == column_family::per_contour
                   ? std::string("outside ") + units::facts_of(units::quantity::distance).range_text
                   : "none on the chart";
    if (v.kind == cell_kind::verdict)
        return v.verdict ? "reaches" : "below";
    return spec.unit;
}

struct group {
    std::string title;
    std::vector<report_line> lines;
};

// The groups in their order: the station, its field, each class, the ground system.
std::vector<group> report_groups()
{
    std::vector<group> groups{{"station", {}}, {"field", {}}};
    for (const antenna::class_facts& c : antenna::station_classes)
        groups.push_back(group{std::string("class ") + c.name, {}});
    groups.push_back(group{"ground system", {}});
    return groups;
}

group& group_of(std::vector<group>& groups, const column& c)
{
    switch (c.spec->group) {
    case column_group::station: return groups[0];
    case column_group::station_class: return groups[2 + c.index];
    case column_group::ground_system: return groups.back();
    default: return groups[1];
    }
}

std::string laid_out(const std::vector<group>& groups, const std::string& label)
{
    std::size_t name_width = 0, text_width = 0;
    for (const group& g : groups)
        for (const report_line& l : g.lines) {
            name_width = std::max(name_width, l.name.size());
            text_width = std::max(text_width, l.text.size());
        }
    std::string report;
    const std::string indent = "  ", gap = "  ";
    if (!label.empty()) {
        const std::string title = "label" + gap;
        report += title + printable_in_columns(label, report_width - title.size()) + "\n";
    }
    for (const group& g : groups) {
        if (g.lines.empty())
            continue;
        report += g.title + "\n";
        for (const report_line& l : g.lines) {
            std::string line = indent + l.name + std::string(name_width - l.name.size(), ' ') + gap +
                               std::string(text_width - l.text.size(), ' ') + l.text;
            if (!l.unit.empty())
                line += " " + l.unit;
            report += line + "\n";
        }
    }
    return report;
}

} // namespace

void write_station_report(const std::vector<column>& columns, const row_sources& sources,
                          const std::string& label, sink& out)
{
    string_sink unused;
    const row_writer table(format::table, unused, columns);
    std::vector<group> groups = report_groups();
    for (const column& c : columns) {
        const cell v = c.value(sources);
        group_of(groups, c).lines.push_back(
            report_line{c.name, table.cell_text(c, v), unit_of(*c.spec, v)});
    }
    out.write(laid_out(groups, label));
}

std::string lay_out_report(const std::vector<std::string>& names, const std::vector<std::string>& texts,
                           const std::string& label)
{
    std::vector<group> groups = report_groups();
    for (std::size_t i = 0; i < names.size() && i < texts.size(); ++i) {
        const column_spec* spec = station_column_named(names[i]);
        if (!spec)
            continue;
        int class_index = 0;
        for (int k = 0; k < antenna::class_count; ++k)
            if (names[i].rfind(std::string(antenna::station_classes[k].key) + "_", 0) == 0)
                class_index = k;
        // The table's texts: "-" is an empty cell, "<" and ">" verdicts.
        cell v = texts[i] == "-" ? missing_cell() : number_cell(0.0);
        if (spec->kind == cell_kind::verdict)
            v = verdict_cell(texts[i] == ">");
        const column c{spec, class_index, names[i]};
        group_of(groups, c).lines.push_back(report_line{names[i], texts[i], unit_of(*spec, v)});
    }
    return laid_out(groups, label);
}

} // namespace cli
