// The survey's exhibit. The page is a grid of radial panels, three to a row, over the polar
// pattern and the caption. Coordinates are SVG user units, y downward. Each panel's plot area is
// a rectangle (class "plot-area") whose axes run over whole decades of km and mV/m, from the
// decade below the least value shown to the decade above the largest; every decade tick (class
// "x-tick", "y-tick") carries its value as its label. The pattern's bearings run clockwise from
// north at the top, its rings every round number of mV/m. Every line differs from the others by
// its dash pattern as well as its colour, so a black-and-white print still reads.
#include "plot/survey_svg.h"
#include "plot/label_placement.h"
#include "plot/palette.h"
#include "plot/radial_panel.h"
#include "plot/svg_writer.h"

#include "antenna/minimum.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace plot {
namespace {

constexpr double page_width = 960;
constexpr int panels_per_row = 3;
constexpr double panel_width = radial_panel_width, panel_height = radial_panel_height, panels_top = 60;
constexpr double polar_height = 420, polar_radius = 165;
constexpr double caption_height = 90;
// The characters a caption line holds across the page at 13 units, generously: a longer caption
// (a long station label) is broken onto a second line.
constexpr std::size_t caption_line_chars = 125;

const char* const pattern_colour = palette::station;
const char* const effective_colour = palette::effective_field;

using svg::format;
using writer = svg::writer;

// The rings' step: 10, 20, 25, 50, 100 ... mV/m, the least that makes at most five rings to the
// largest field. A field too weak for any station still gets rings to its own scale.
double nice_ring_step(double largest)
{
    if (largest < 10.0) {
        const double unit = std::pow(10.0, std::floor(std::log10(largest / 5.0)));
        for (double mantissa : {1.0, 2.0, 2.5, 5.0})
            if (largest / (mantissa * unit) <= 5.0)
                return mantissa * unit;
        return 10.0 * unit;
    }
    for (double step : {10.0, 20.0, 25.0, 50.0, 100.0, 200.0, 250.0, 500.0, 1000.0, 2000.0, 5000.0})
        if (largest / step <= 5.0)
            return step;
    return std::pow(10.0, std::ceil(std::log10(largest / 5.0)));
}

// The polar pattern laid out around its centre: the radials in bearing order, the rings, the
// outline, and where each label goes.
struct pattern_layout {
    struct spoke {
        double bearing, field;
        std::string label;
    };
    struct ring {
        double field;
        std::string value;
        std::optional<text_spot> spot; // none where no place is clear of the pattern
    };
    double cx, cy, outer, scale;
    std::vector<spoke> spokes;
    std::vector<ring> rings;
    std::vector<std::pair<double, double>> outline;

    std::pair<double, double> at(double bearing_deg, double field) const
    {
        const double t = bearing_deg * M_PI / 180.0;
        return std::pair{cx + field * scale * std::sin(t), cy - field * scale * std::cos(t)};
    }
};

const text_style ring_style{10}, bearing_style{10}, radial_style{11, true};

// The bearings a ring's value is tried at, in turn: the middle of the widest gap between radials
// (clear of their labels), on the way between two bearings' lines; then the other ways between
// them, nearest first; then every 5 degrees, nearest first.
std::vector<double> ring_label_bearings(const std::vector<pattern_layout::spoke>& spokes)
{
    double first = 45.0, widest = 0.0;
    for (std::size_t i = 0; i < spokes.size(); ++i) {
        const double from = spokes[i].bearing;
        const double to = i + 1 < spokes.size() ? spokes[i + 1].bearing : spokes[0].bearing + 360.0;
        if (to - from > widest)
            widest = to - from, first = from + (to - from) / 2;
    }
    first = std::fmod(std::floor(first / 30.0) * 30.0 + 15.0, 360.0);
    auto apart = [first](double b) {
        const double d = std::fabs(b - first);
        return std::min(d, 360.0 - d);
    };
    std::vector<double> between, every_five;
    for (int b = 15; b < 360; b += 30)
        between.push_back(b);
    for (int b = 5; b < 360; b += 5)
        if (b % 30 != 15 && b % 30 != 0)
            every_five.push_back(b);
    for (auto* bearings : {&between, &every_five})
        std::stable_sort(bearings->begin(), bearings->end(),
                         [&](double a, double b) { return apart(a) < apart(b); });
    between.insert(between.end(), every_five.begin(), every_five.end());
    return between;
}

pattern_layout lay_out_pattern(const survey::result& r, double cx, double cy)
{
    pattern_layout p{cx, cy, 0, 0, {}, {}, {}};
    for (const survey::radial_result& radial : r.radials)
        if (radial.fitted)
            p.spokes.push_back({std::fmod(radial.bearing_deg.value_or(0.0), 360.0),
                                radial.fitted->field_1km, radial.label});
    std::stable_sort(p.spokes.begin(), p.spokes.end(),
                     [](const auto& a, const auto& b) { return a.bearing < b.bearing; });
    double largest = r.effective_field.value_or(0.0);
    for (const auto& s : p.spokes)
        largest = std::max(largest, s.field);
    if (!(largest > 0.0))
        largest = 1.0;
    const double step = nice_ring_step(largest);
    p.outer = std::ceil(largest * 1.1 / step) * step; // room for the labels beyond
    p.scale = polar_radius / p.outer;

    // The pattern, linear in the bearing from each radial to the next and round to the first.
    if (p.spokes.size() == 1) {
        for (int b = 0; b <= 360; ++b)
            p.outline.push_back(p.at(b, p.spokes[0].field));
    }
    for (std::size_t i = 0; p.spokes.size() > 1 && i < p.spokes.size(); ++i) {
        const auto& from = p.spokes[i];
        const auto& to = p.spokes[(i + 1) % p.spokes.size()];
        const double span =
            i + 1 == p.spokes.size() ? to.bearing + 360.0 - from.bearing : to.bearing - from.bearing;
        const int steps = std::max(1, int(std::ceil(span)));
        for (int k = 0; k < steps; ++k) {
            const double t = double(k) / steps;
            p.outline.push_back(p.at(from.bearing + t * span, from.field + t * (to.field - from.field)));
        }
    }
    if (!p.outline.empty())
        p.outline.push_back(p.outline.front());

    // The rings' values keep clear of the pattern, the effective field's circle, the radials'
    // points and names, the bearings' names and each other; the rings and the bearings' lines
    // are light, and a value's halo covers them.
    page_marks marks(2);
    marks.add_polyline(p.outline);
    if (r.effective_field)
        marks.add_circle(point{cx, cy}, *r.effective_field * p.scale);
    for (const auto& s : p.spokes) {
        const auto [x, y] = p.at(s.bearing, s.field);
        marks.add_box(box{x - 3, y - 3, x + 3, y + 3});
        const auto [lx, ly] = p.at(s.bearing, s.field + p.outer * 0.07);
        marks.add_text(s.label, radial_style, text_spot{lx, ly + 4, text_anchor::middle});
    }
    for (int b = 0; b < 360; b += 30) {
        const auto [lx, ly] = p.at(b, p.outer * 1.09);
        marks.add_text(format("%d\xC2\xB0", b), bearing_style,
                       text_spot{lx, ly + 4, text_anchor::middle});
    }
    const std::vector<double> bearings = ring_label_bearings(p.spokes);
    const box anywhere{cx - 2 * polar_radius, cy - 2 * polar_radius, cx + 2 * polar_radius,
                       cy + 2 * polar_radius};
    for (double ring = step; ring <= p.outer + step / 1000; ring += step)
        p.rings.push_back({ring, format("%g", ring), std::nullopt});
    auto spot_at = [&p](double bearing, double ring) {
        const auto [lx, ly] = p.at(bearing, ring);
        return text_spot{lx, ly + 4, text_anchor::middle};
    };
    // All the values along one bearing where one has room for them all; else each at the first
    // bearing with room for it.
    for (double b : bearings) {
        page_marks with_values = marks;
        bool all = true;
        for (const auto& ring : p.rings) {
            const text_spot spot = spot_at(b, ring.field);
            all = with_values.first_clear(ring.value, ring_style, {spot}, anywhere).has_value();
            if (!all)
                break;
            with_values.add_text(ring.value, ring_style, spot);
        }
        if (all) {
            for (auto& ring : p.rings)
                ring.spot = spot_at(b, ring.field);
            return p;
        }
    }
    for (auto& ring : p.rings) {
        std::vector<text_spot> spots;
        for (double b : bearings)
            spots.push_back(spot_at(b, ring.field));
        ring.spot = marks.first_clear(ring.value, ring_style, spots, anywhere);
        if (ring.spot)
            marks.add_text(ring.value, ring_style, *ring.spot);
    }
    return p;
}

void draw_pattern(writer& w, const pattern_layout& p, const survey::result& r)
{
    w.raw("<g id=\"polar-pattern\">\n");
    for (const auto& ring : p.rings) {
        w.circle(p.cx, p.cy, ring.field * p.scale,
                 "class=\"ring\" fill=\"none\" " + palette::paint("stroke", palette::grid) + " stroke-width=\"0.6\"");
        if (ring.spot)
            w.text(ring.spot->x, ring.spot->baseline, ring.value,
                   "text-anchor=\"middle\" font-size=\"10\" " + palette::paint("fill", palette::quiet_text) + " " + palette::paint("stroke", palette::paper) + " "
                   "stroke-width=\"3\" "
                   "paint-order=\"stroke\"");
    }
    for (int b = 0; b < 360; b += 30) {
        const auto [x, y] = p.at(b, p.outer);
        w.line(p.cx, p.cy, x, y, palette::paint("stroke", palette::grid) + " stroke-width=\"0.6\"");
        const auto [lx, ly] = p.at(b, p.outer * 1.09);
        w.text(lx, ly + 4, format("%d\xC2\xB0", b),
               "text-anchor=\"middle\" font-size=\"10\" " + palette::paint("fill", palette::quiet_text));
    }
    if (!p.outline.empty())
        w.polyline(p.outline,
                   format("id=\"pattern\" stroke=\"%s\" stroke-width=\"1.8\"", pattern_colour));
    if (r.effective_field)
        w.circle(p.cx, p.cy, *r.effective_field * p.scale,
                 format("id=\"effective-circle\" fill=\"none\" stroke=\"%s\" stroke-width=\"1.5\" "
                        "stroke-dasharray=\"8 4\"",
                        effective_colour));
    for (const auto& s : p.spokes) {
        const auto [x, y] = p.at(s.bearing, s.field);
        w.circle(x, y, 3, "class=\"radial-field\" " + palette::paint("fill", palette::ink));
        const auto [lx, ly] = p.at(s.bearing, s.field + p.outer * 0.07);
        w.text(lx, ly + 4, s.label, "text-anchor=\"middle\" font-size=\"11\" font-weight=\"bold\"");
    }
    w.raw("</g>\n");
}

// What the pattern leaves out, for the caption: the rings' values that found no room; empty
// when it shows them all.
std::string left_out(const pattern_layout& p)
{
    std::string values;
    int n = 0;
    for (const auto& ring : p.rings)
        if (!ring.spot)
            values += (n++ ? ", " : "") + ring.value;
    if (n == 0)
        return "";
    const std::string step = p.rings.front().value;
    return format(
        "Not drawn: the value%s of the %s mV/m ring%s (rings every %s mV/m), for want of room.",
        n > 1 ? "s" : "", values.c_str(), n > 1 ? "s" : "", step.c_str());
}

void draw_legend(writer& w, double left, double top, const survey_exhibit& e)
{
    const survey::result& r = *e.result;
    w.raw("<g id=\"legend\">\n");
    auto entry = [&](double y, const std::string& style, const std::string& name) {
        w.line(left, y - 4, left + 34, y - 4, style);
        w.text(left + 42, y, name);
    };
    draw_radial_legend(w, left, top, e.site);
    entry(top + 72, format("stroke=\"%s\" stroke-width=\"1.8\"", pattern_colour),
          "radials' fields at 1 km");
    entry(top + 90,
          format("stroke=\"%s\" stroke-width=\"1.5\" stroke-dasharray=\"8 4\"", effective_colour),
          "circle of the same area: the effective field");
    double y = top + 126;
    if (r.effective_field) {
        const double per_kw = *r.effective_field / std::sqrt(e.power_kw);
        w.text(left, y, format("Effective field %.1f mV/m at 1 km", *r.effective_field),
               "font-weight=\"bold\"");
        w.text(left, y + 18,
               format("%.1f mV/m for 1 kW, from %d radial%s", per_kw, r.radials_in_pattern,
                      r.radials_in_pattern == 1 ? "" : "s"));
        y += 44;
        w.text(left, y,
               format("Class minimums of the %s rule, 73.189(b)(2):", antenna::rule_name(e.rule)));
        for (int c = 0; c < antenna::class_count; ++c) {
            const double minimum = antenna::min_field(antenna::station_class(c), e.rule);
            w.text(left + 12, y + 18 * (c + 1),
                   format("class %s, %.0f mV/m: %s", antenna::station_classes[c].name, minimum,
                          antenna::meets_minimum(per_kw, minimum) ? "meets by field, 73.189(b)(5)"
                                                                  : "below"),
                   "class=\"class-verdict\"");
        }
    } else {
        w.text(left, y, "No radial could be fitted: no effective field.", "font-weight=\"bold\"");
    }
    w.raw("</g>\n");
}

} // namespace

bool write_survey_svg(std::ostream& out, const survey_exhibit& e)
{
    const survey::result& r = *e.result;
    const int rows = std::max(1, int(r.radials.size() + panels_per_row - 1) / panels_per_row);
    const double polar_top = panels_top + rows * panel_height + 10;
    const pattern_layout pattern = lay_out_pattern(r, 250, polar_top + 30 + polar_height / 2 - 10);
    const std::string note = left_out(pattern);
    const double page_height = polar_top + polar_height + caption_height + (note.empty() ? 0 : 20);
    writer w(out, 3);

    const std::string title = "Field survey, 47 CFR 73.186: measured fields and the effective field";
    const std::string station = e.about.label.empty() ? "" : "Station " + e.about.label + ". ";
    const std::string caption =
        station + format("%.3f MHz; %g kW during the measurements; ground permittivity %g; ground-wave "
                         "curves of 73.184; rule %s.",
                         e.site.freq_mhz, e.power_kw, e.site.permittivity, antenna::rule_name(e.rule));
    // The station is named in the caption, so the line under it says who made it and when.
    const std::string made = exhibit_line(exhibit{e.about.made_by, e.about.date, ""});
    w.begin(page_width, page_height, 13, title, caption + (note.empty() ? "" : " " + note) + " " + made);

    for (std::size_t i = 0; i < r.radials.size(); ++i)
        draw_radial_panel(w, int(i), (*e.radials)[i], r.radials[i], e.site,
                    10 + panel_width * double(i % panels_per_row),
                    panels_top + panel_height * double(i / panels_per_row));

    w.text(40, polar_top + 14, "Radials' fields at 1 km, linear in bearing between radials (mV/m)",
           "font-weight=\"bold\"");
    draw_pattern(w, pattern, r);
    draw_legend(w, 520, polar_top + 60, e);

    const auto [first, rest] = svg::caption_lines(caption, caption_line_chars);
    double y = polar_top + polar_height + 40;
    w.text(40, y, first, "id=\"caption\"");
    if (!rest.empty())
        w.text(40, y += 20, rest, "");
    if (!note.empty())
        w.text(40, y += 20, note, "id=\"left-out\"");
    if (!made.empty())
        w.text(40, y += 20, made, "id=\"made\"");
    w.end();
    out.flush();
    return static_cast<bool>(out);
}

} // namespace plot
