// The array's runs: its rows, its report, its exhibit.
#include "cli/array_run.h"

#include "array/element.h"
#include "array/tabulation.h"
#include "cli/array_rows.h"
#include "cli/directional.h"
#include "cli/exhibit_file.h"
#include "cli/shown_text.h"
#include "cli/sweep.h"
#include "plot/array_svg.h"
#include "units/measures.h"

#include <cstdio>
#include <sstream>
#include <string>

namespace cli {
namespace {

// The rule's own tabulation, every 5 degrees.
constexpr const char* report_azimuths = "0:355:5";
// The most fields the table (the report, or its rows) holds: a long filing's tables, every degree at 90 elevations, and
// then some.
constexpr std::int64_t max_table_fields = 100'000;

std::string fixed(double v, const char* format)
{
    char t[64];
    std::snprintf(t, sizeof t, format, v);
    return t;
}

// Text right-aligned in width.
std::string right(const std::string& text, std::size_t width)
{
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string kind_name(array::element_kind k)
{
    switch (k) {
    case array::element_kind::typical: return "typical";
    case array::element_kind::top_loaded: return "top-loaded";
    case array::element_kind::sectionalized: return "sectionalized";
    }
    return "";
}

// The towers as the file gave them, their angles to the tenth of a degree.
std::string towers_text(const directional_station& s)
{
    std::string text = "Towers (degrees; heights G, or A, B and C, D)\n";
    // A tower without a label goes by its place in the file.
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < s.towers.size(); ++i)
        labels.push_back(s.towers[i].label.empty() ? std::to_string(i + 1)
                                                   : printable(s.towers[i].label));
    std::size_t label_width = 5;
    for (const std::string& label : labels)
        label_width = std::max(label_width, label.size());
    text +=
        "  " + std::string("tower") + std::string(label_width - 5, ' ') +
        "  field_ratio    phase  spacing  orientation  element              A      B      C      D\n";
    for (std::size_t i = 0; i < s.towers.size(); ++i) {
        const array::tower& t = s.towers[i];
        const array::element& e = t.el;
        const bool loaded = e.kind != array::element_kind::typical;
        const bool sectioned = e.kind == array::element_kind::sectionalized;
        const std::string& label = labels[i];
        text += "  " + label + std::string(label_width - label.size(), ' ') + "  " +
                right(shortest(t.field_ratio), 11) + "  " + right(fixed(t.phase_deg, "%.1f"), 7) + "  " +
                right(fixed(t.spacing_deg, "%.1f"), 7) + "  " +
                right(fixed(t.orientation_deg, "%.1f"), 11) + "  " + kind_name(e.kind) +
                std::string(15 - kind_name(e.kind).size(), ' ') + right(fixed(e.height_deg, "%.1f"), 7) +
                right(loaded ? fixed(e.top_loading_deg, "%.1f") : "-", 7) +
                right(sectioned ? fixed(e.upper_height_deg, "%.1f") : "-", 7) +
                right(sectioned ? fixed(e.upper_top_loading_deg, "%.1f") : "-", 7) + "\n";
    }
    return text;
}

// The tower g(theta) is taken from, by its label where the label is more than its number.
std::string shortest_tower_name(const directional_station& s)
{
    const std::size_t i = s.standard.g().shortest();
    return s.towers[i].label == std::to_string(i + 1) ? "tower " + s.towers[i].label
                                                      : printable(array::tower_name(s.towers, i));
}

std::string sizing_text(const directional_station& s)
{
    std::string text = "Nominal power " + shortest(s.power_kw) + " kW; ";
    if (s.rms_given)
        text += "theoretical RMS " + shortest(*s.rms_given) + " mV/m given (the power allows " +
                fixed(s.from_power.rms_mv_m, "%.2f") + ")\n";
    else
        text += "sized from the power: " + fixed(s.from_power.radiated_w / units::watts_per_kw, "%.3f") +
                " kW radiated, " + fixed(s.from_power.loss_w / units::watts_per_kw, "%.3f") +
                " kW in the 1-ohm losses\n";
    const array::standard_pattern& p = s.standard;
    text += std::string("Q at the horizon ") + fixed(p.q_at_horizon(), "%.2f") + " mV/m" +
            (p.q_given() ? " (given)" : "") + "; g(theta) of " + shortest_tower_name(s) +
            (p.g().over_half_wave() ? ", taller than 180 degrees" : "") + "\n";
    if (s.augmented) {
        text += "Augmentations (73.152), in the order applied:\n";
        for (const array::applied_augmentation& a : s.augmented->augmentations())
            text += "  " + array::augmentation_name(a.given) +
                    "  (azimuth:span:field)  A = " + fixed(a.a, "%.1f") + " (mV/m)^2\n";
    }
    return text;
}

// Rows for a person: their cells made first, then written with each column as wide as its widest
// cell (the streamed table's columns are as wide as their names, and "k" is narrower than 323.59).
class aligned_rows {
public:
    aligned_rows(const std::vector<column>& columns, sink& out)
        : columns_(columns), cells_(format::table, out, columns), rows_(1)
    {
        for (const column& c : columns_)
            rows_[0].push_back(printable(c.name));
    }
    bool add(const row_sources& sources)
    {
        rows_.emplace_back();
        for (const column& c : columns_)
            rows_.back().push_back(cells_.cell_text(c, c.value(sources)));
        return true;
    }
    std::string text() const
    {
        std::vector<std::size_t> widths(columns_.size(), 0);
        for (const auto& row : rows_)
            for (std::size_t i = 0; i < row.size(); ++i)
                widths[i] = std::max(widths[i], row[i].size());
        std::string text;
        for (const auto& row : rows_) {
            for (std::size_t i = 0; i < row.size(); ++i)
                text += (i ? "  " : "") + right(row[i], widths[i]);
            text += '\n';
        }
        return text;
    }

private:
    const std::vector<column>& columns_;
    const row_writer cells_;
    std::vector<std::vector<std::string>> rows_;
};

std::string figures_text(const directional_station& s, std::optional<array_judging> judged,
                         const value_list& elevations, sink& out)
{
    const std::vector<column> columns =
        array_figure_columns(s.augmented.has_value(), judged.has_value());
    aligned_rows rows(columns, out);
    for_each_figures_row(s, judged, elevations, [&](const row_sources& r) { return rows.add(r); });
    return rows.text();
}

// A pattern tabulated azimuth down, elevation across.
template <typename Pattern>
std::string tabulation_text(const char* title, const Pattern& pattern, const value_list& azimuths,
                            const value_list& elevations)
{
    std::vector<double> az, el;
    for (std::int64_t i = 0; i < azimuths.count(); ++i)
        az.push_back(azimuths.at(i));
    for (std::int64_t i = 0; i < elevations.count(); ++i)
        el.push_back(elevations.at(i));
    const array::tabulation t = array::tabulate(pattern, az, el);
    std::string text = std::string(title) + ", mV/m at 1 km, by elevation\n  azimuth";
    for (double e : el)
        text += right(fixed(e, "%.1f"), 10);
    text += '\n';
    for (std::size_t row = 0; row < az.size(); ++row) {
        text += right(fixed(az[row], "%.1f"), 9);
        for (double f : t.fields[row])
            text += right(fixed(f, "%.2f"), 10);
        text += '\n';
    }
    return text;
}

// The theoretical pattern as a pattern of its own cuts.
struct theoretical_of {
    const array::standard_pattern& standard;
    struct cut {
        array::standard_cut c;
        double field(double az) const { return c.theoretical_field(az); }
    };
    cut at_elevation(double el) const { return {standard.at_elevation(el)}; }
};

void write_report(const std::string& file_name, const directional_station& s,
                  std::optional<array_judging> judged, const options& opts, const value_list& elevations,
                  sink& out)
{
    std::string head = "Directional array " + file_name;
    if (opts.label)
        head += ", " + printable(*opts.label);
    out.write(head + "\n\n" + towers_text(s) + "\n" + sizing_text(s) + "\n");
    out.write(figures_text(s, judged, elevations, out));
    const value_list azimuths =
        opts.azimuth ? *opts.azimuth : read_values(quantity::bearing, report_azimuths);
    out.write("\n" +
              tabulation_text("Theoretical pattern", theoretical_of{s.standard}, azimuths, elevations));
    out.write("\n" + tabulation_text("Standard pattern", s.standard, azimuths, elevations));
    if (s.augmented)
        out.write("\n" + tabulation_text("Augmented pattern", *s.augmented, azimuths, elevations));
}

int write_pattern_svg(const directional_station& s, const options& opts, double elevation_deg, sink& out,
                      sink& err)
{
    const plot::exhibit about = exhibit_about(opts.label ? printable_cut(*opts.label) : std::string());
    const plot::pattern_station station{
        opts.freq && opts.freq->count() == 1 ? std::optional<double>(opts.freq->first()) : std::nullopt,
        opts.station_class};
    std::ostringstream svg;
    if (s.augmented)
        plot::write_array_svg(svg, *s.augmented, elevation_deg, about, station);
    else
        plot::write_array_svg(svg, s.standard, elevation_deg, about, station);
    return write_exhibit_svg(opts.output_file, svg.str(), out, err);
}

} // namespace

// Refuses more rows than a sweep may make, and a report longer than a person reads; before the
// file is read.
void check_row_count(const options& opts, const value_list& elevations)
{
    // The table, report or rows, is made whole before it is written.
    const bool table = opts.output == format::table && !opts.plot;
    const bool tabulated = table && !opts.columns; // the report tabulates every 5 degrees
    const std::int64_t limit = table ? max_table_fields : max_rows;
    const std::int64_t azimuths = opts.azimuth ? opts.azimuth->count()
                                  : tabulated  ? read_values(quantity::bearing, report_azimuths).count()
                                               : 1;
    if (elevations.count() > limit / azimuths)
        throw usage_error(
            std::string(opts.azimuth ? "--elevation and --azimuth make" : "--elevation makes") +
            " more than " + std::to_string(limit) +
            (table ? " fields for the table: -F csv or json writes them as rows" : " rows"));
}

int run_array(const options& opts, sink& out, sink& err)
{
    const value_list elevations =
        opts.elevation ? *opts.elevation : read_values(quantity::elevation, "0");
    check_row_count(opts, elevations);
    const array_file file = array_file_of(opts, err);
    const directional_station s = directional_of(file, directional_request_of(opts), err);
    if (opts.plot)
        return write_pattern_svg(s, opts, elevations.first(), out, err);
    std::optional<array_judging> judged;
    if (opts.station_class)
        judged = array_judging{*opts.station_class, opts.rule};
    if (opts.output == format::table && !opts.columns) {
        write_report(file.name, s, judged, opts, elevations, out);
        return 0;
    }
    const bool augmented = s.augmented.has_value();
    std::vector<column> columns = opts.azimuth ? array_field_columns(augmented)
                                               : array_figure_columns(augmented, judged.has_value());
    if (opts.columns)
        columns = chosen_columns(columns, opts.columns->names, opts.columns->text);
    auto each_row = [&](const array_row_sink& row) {
        if (opts.azimuth)
            for_each_field_row(s, elevations, *opts.azimuth, row);
        else
            for_each_figures_row(s, judged, elevations, row);
    };
    if (opts.output == format::table) {
        aligned_rows rows(columns, out);
        each_row([&](const row_sources& r) { return rows.add(r); });
        out.write(rows.text());
        return 0;
    }
    row_writer writer(opts.output, out, columns);
    writer.header();
    each_row([&](const row_sources& r) {
        writer.row(r);
        return !out.failed();
    });
    return 0;
}

} // namespace cli
