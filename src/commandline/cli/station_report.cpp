// The report's lines: the table's header and row split into (name, text) pairs, sorted into
// their groups in the table's order, then laid out in three columns: name, value, unit.
#include "cli/station_report.h"

#include "antenna/station_classes.h"
#include "cli/row_format.h"
#include "cli/shown_text.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace cli {
namespace {

// Renders one evaluated station through row_writer's table format into memory, then turns that
// text on its side, one line per column. The layout sees only names and finished texts, so
// spelling decides everything: a name's prefix picks its group, and the text's mark or the name's
// ending its unit. lay_out_report needs no evaluation, just names and texts paired by position;
// write_station_report produces such a pair and hands it on.
struct report_line {
    std::string name, text;
};

// The words of a line, split on blanks: no table text holds one.
std::vector<std::string> words_of(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

bool starts_with(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The station's own columns: what the user gave, and the rule it is judged by.
bool is_station_column(const std::string& name)
{
    // Matched at the front only: height_wl belongs here, a_min_height_m does not.
    for (const char* prefix : {"freq", "height", "power", "rule"})
        if (starts_with(name, prefix))
            return true;
    return false;
}

// The unit of a column, from the last word of its name.
std::string unit_of(const std::string& name, const std::string& text)
{
    if (text == "<")
        return "below";
    if (text == ">")
        return "reaches";
    // Tested before the name, so a missing a_field_height_m says why instead of showing a bare m.
    if (text == "-")
        return starts_with(name, "contour_") ? "outside 0.1 to 5000 km" : "none on the chart";
    // Must precede the last-word lookup, which would read conductivity_ms_m as metres.
    if (name.size() > 5 && name.compare(name.size() - 5, 5, "_ms_m") == 0)
        return "mS/m";
    // With no underscore, npos + 1 wraps to 0 and the whole name is the word.
    const std::string last = name.substr(name.rfind('_') + 1);
    static const char* const units[][2] = {{"mhz", "MHz"}, {"wl", "wl"},   {"m", "m"},
                                           {"ft", "ft"},   {"deg", "deg"}, {"kw", "kW"},
                                           {"km", "km"},   {"mi", "mi"},   {"db", "dB"}};
    for (const auto& u : units)
        if (last == u[0])
            return u[1];
    // Reached when the last word is no unit: field_1km ends in 1km, not km, so it gets mV/m.
    if (name.find("field") != std::string::npos || name.find("figure8") != std::string::npos ||
        name.find("correction") != std::string::npos)
        return "mV/m";
    return "";
}

struct group {
    std::string title;
    std::vector<report_line> lines;
};

} // namespace

void write_station_report(const antenna::evaluation& ev, const std::string& label, sink& out,
                          const std::vector<std::string>& added_names,
                          const std::vector<std::optional<double>>& added)
{
    string_sink table;
    row_writer writer(format::table, table);
    writer.add_columns(added_names);
    writer.header();
    writer.row(ev, added);
    const std::size_t header_end = table.text.find('\n');
    const std::vector<std::string> names = words_of(table.text.substr(0, header_end));
    // Names and texts stay in step because the table writes a missing value as "-", never as
    // blanks.
    const std::vector<std::string> texts = words_of(table.text.substr(header_end + 1));
    out.write(lay_out_report(names, texts, label));
}

std::string lay_out_report(const std::vector<std::string>& names, const std::vector<std::string>& texts,
                           const std::string& label)
{
    // Positions matter: station is 0, field 1, and the class of keys[k] is 2 + k.
    std::vector<group> groups{{"station", {}}, {"field", {}}};
    std::vector<std::string> keys;
    for (const antenna::class_facts& c : antenna::station_classes) {
        groups.push_back(group{std::string("class ") + c.name, {}});
        // The underscore keeps key c from claiming conductivity_ms_m or contour columns.
        keys.push_back(std::string(c.key) + "_");
    }

    // Stops at the shorter list, so an added name without a value is left out.
    for (std::size_t i = 0; i < names.size() && i < texts.size(); ++i) {
        group* g = is_station_column(names[i]) ? &groups[0] : &groups[1];
        for (std::size_t k = 0; k < keys.size(); ++k)
            if (starts_with(names[i], keys[k]))
                g = &groups[2 + k];

        g->lines.push_back(report_line{names[i], texts[i]});
    }

    // Widths span all groups so the columns line up throughout; as maxima, they also keep the
    // unsigned padding subtractions below from wrapping.
    std::size_t name_width = 0, text_width = 0;
    for (const group& g : groups)
        for (const report_line& l : g.lines) {
            name_width = std::max(name_width, l.name.size());
            text_width = std::max(text_width, l.text.size());
        }
    std::string report;
    const std::string indent = "  ", gap = "  ";
    if (!label.empty()) {
        // 80 - 5 - 2 leaves 73 for the label's text.
        const std::size_t room = report_width - std::string("label").size() - gap.size();
        std::string shown_label = shown(label);
        if (shown_label.size() > room)
            shown_label = shown_label.substr(0, room - 3) + "...";
        report += "label" + gap + shown_label + "\n";
    }
    for (const group& g : groups) {
        if (g.lines.empty())
            continue;
        report += g.title + "\n";
        for (const report_line& l : g.lines) {
            std::string line = indent + l.name + std::string(name_width - l.name.size(), ' ') + gap +
                               std::string(text_width - l.text.size(), ' ') + l.text;
            // Empty for the rule, whose line then ends without a trailing blank.
            const std::string unit = unit_of(l.name, l.text);
            if (!unit.empty())
                line += " " + unit;
            report += line + "\n";
        }
    }
    return report;
}

} // namespace cli
