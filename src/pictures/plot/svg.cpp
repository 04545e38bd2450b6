// The charts as standalone SVG: one document with nothing outside it (no scripts, no links, no
// fonts or images to fetch), a viewBox so it scales to any page, and every line told apart by
// its dash pattern as well as its colour, so a black-and-white print still reads.
//
// Coordinates are SVG user units, y downward. The plot area is a rectangle (id "plot-area"); the
// argument runs from its left edge to its right, the value from its bottom edge to its top, and
// every tick (class "x-tick", "y-tick") carries its value as its label, so a reader can map any
// point back to chart values. Curves are polylines sampled from the chart readers: Figure 8
// every 0.0005 wl (1151 points), Figure 7 every 0.001 MHz (1161 points per class).
#include "plot/label_placement.h"
#include "plot/palette.h"
#include "plot/plot.h"
#include "plot/svg_writer.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace plot {
namespace {

constexpr double page_width = 900, page_height = 620;
constexpr double area_left = 100, area_top = 80, area_width = 700, area_height = 400;
constexpr double area_right = area_left + area_width, area_bottom = area_top + area_height;

// The curves' arguments: Figure 8 at every 0.0005 wl, Figure 7 at every 0.001 MHz.
constexpr double fig8_samples_per_wl = 2000, fig7_samples_per_mhz = 1000;
constexpr int sample_of(double argument, double per_unit) { return int(argument * per_unit + 0.5); }
constexpr int fig8_first_sample = sample_of(fig8_wl_first, fig8_samples_per_wl);
constexpr int fig8_last_sample = sample_of(fig8_wl_last, fig8_samples_per_wl);
constexpr int fig7_first_sample = sample_of(fig7_mhz_first, fig7_samples_per_mhz);
constexpr int fig7_last_sample = sample_of(fig7_mhz_last, fig7_samples_per_mhz);

// A class's element id: "class-" and its command-line key.
std::string class_id(int c) { return std::string("class-") + antenna::station_classes[c].key; }

// A linear map from chart values to user units.
struct axis_map {
    double value_first, value_last, unit_first, unit_last;
    double operator()(double v) const
    {
        return unit_first + (v - value_first) / (value_last - value_first) * (unit_last - unit_first);
    }
};

using svg::format;
using svg_writer = svg::writer;

// Calls draw for each tick value from first by step up to last (allowing for rounding), inside
// one group of the document.
template <class Draw>
void draw_ticks(svg_writer& w, double first, double last, double step, Draw draw)
{
    w.raw("<g>\n");
    for (int k = 0;; ++k) {
        double v = first + k * step;
        if (v > last + step / 1000)
            break;
        draw(v);
    }
    w.raw("</g>\n");
}

// The light grid and the ticks of the argument axis, labelled in format, every step from first.
void draw_x_ticks(svg_writer& w, const axis_map& x, double first, double last, double step,
                  const char* fmt)
{
    draw_ticks(w, first, last, step, [&](double v) {
        double px = x(v);
        w.line(px, area_top, px, area_bottom, palette::paint("stroke", palette::grid) + " stroke-width=\"0.6\"");
        w.raw("<g class=\"x-tick\">");
        w.line(px, area_bottom, px, area_bottom + 6, palette::paint("stroke", palette::ink));
        w.text(px, area_bottom + 20, format(fmt, v), "text-anchor=\"middle\"");
        w.raw("</g>\n");
    });
}

// The light grid and the ticks of the value axis, in whole units.
void draw_y_ticks(svg_writer& w, const axis_map& y, double first, double last, double step)
{
    draw_ticks(w, first, last, step, [&](double v) {
        double py = y(v);
        w.line(area_left, py, area_right, py, palette::paint("stroke", palette::grid) + " stroke-width=\"0.6\"");
        w.raw("<g class=\"y-tick\">");
        w.line(area_left - 6, py, area_left, py, palette::paint("stroke", palette::ink));
        w.text(area_left - 10, py + 4, format("%.0f", v), "text-anchor=\"end\"");
        w.raw("</g>\n");
    });
}

void draw_frame(svg_writer& w, const std::string& x_title, const std::string& y_title)
{
    w.raw(format(
        "<rect id=\"plot-area\" x=\"%.0f\" y=\"%.0f\" width=\"%.0f\" height=\"%.0f\" fill=\"none\" "
        "stroke=\"%s\" stroke-width=\"1\"/>\n",
        area_left, area_top, area_width, area_height, palette::ink));
    if (!x_title.empty())
        w.text(area_left + area_width / 2, area_bottom + 42, x_title, "text-anchor=\"middle\"");
    w.upright_text(area_left - 58, area_top + area_height / 2, y_title, "text-anchor=\"middle\"");
}

// A polyline through the readings of f at every argument k / per from first_k / per to
// last_k / per: each argument the double nearest its decimal value, as the command line's sweeps
// take them. The argument through is read too where it falls between two of them, so that the
// station's point lies on the line drawn.
template <typename Reading>
void draw_curve(svg_writer& w, const std::string& id, const axis_map& x, const axis_map& y, int first_k,
                int last_k, double per, const std::string& style, Reading f, page_marks& marks,
                const double* through = nullptr)
{
    w.raw("<polyline id=\"" + id + "\" fill=\"none\" " + style + " points=\"");
    double previous = first_k / per;
    std::vector<point> drawn;
    auto put = [&](double v, const char* separator) {
        const point p{x(v), y(f(v))};
        w.raw(separator + w.coord(p.x) + "," + w.coord(p.y));
        drawn.push_back(p);
    };
    for (int k = first_k; k <= last_k; ++k) {
        double v = k / per;
        if (through && *through > previous && *through < v)
            put(*through, " ");
        put(v, k > first_k ? " " : "");
        previous = v;
    }
    w.raw("\"/>\n");
    marks.add_polyline(drawn);
}

std::string stroke(const char* colour, double width, const char* dashes)
{
    std::string s = format("stroke=\"%s\" stroke-width=\"%.1f\"", colour, width);
    if (*dashes)
        s += format(" stroke-dasharray=\"%s\"", dashes);
    return s;
}

constexpr box plot_area{area_left, area_top, area_right, area_bottom};
// Where a label may go outside the plot area: above it, under the title, and to its right.
constexpr box label_room{area_left, 44, page_width - 4, area_bottom};

// The owner of the station's marks: its guides, along which its own label may lie.
constexpr int station_marks = 0;

// How near a mark may come to a label: a little more than its halo's reach.
constexpr double label_clearance = 3;

// Dotted guides from the station's point to both axes, drawn before the legend so that they
// pass under it.
void draw_station_guides(svg_writer& w, double px, double py, page_marks& marks)
{
    w.raw("<g id=\"station-guides\">\n");
    w.line(px, py, px, area_bottom, palette::paint("stroke", palette::ink) + " stroke-width=\"0.8\" stroke-dasharray=\"1 3\"");
    w.line(area_left, py, px, py, palette::paint("stroke", palette::ink) + " stroke-width=\"0.8\" stroke-dasharray=\"1 3\"");
    w.raw("</g>\n");
    marks.add_line({px, py}, {px, area_bottom}, station_marks);
    marks.add_line({area_left, py}, {px, py}, station_marks);
}

// Where the station's label goes, nearest the point first: inside the plot area clear of every
// mark; failing that inside it clear of all but the station's own guides (the label then lies
// along one, as a dimension's figure does); then above or right of the plot area clear of every
// mark; and where nothing is clear, at the spot fewest marks cross.
text_spot station_label_spot(const page_marks& marks, point p, const std::string& label,
                             const text_style& style)
{
    const std::vector<text_spot> spots = spots_around(p, style, {10, 18, 28, 40, 54});
    if (auto spot = marks.first_clear(label, style, spots, plot_area))
        return *spot;
    if (auto spot = marks.first_clear(label, style, spots, plot_area, {station_marks}))
        return *spot;
    if (auto spot = marks.first_clear(label, style, spots, label_room))
        return *spot;
    return marks.least_crossed(label, style, spots, label_room).value_or(spots.front());
}

// The station's point: a ring with a cross, and its label (station_label_spot's) over a white
// halo.
void draw_station(svg_writer& w, double px, double py, const std::string& label, page_marks& marks)
{
    w.raw("<g id=\"station\">\n");
    w.raw("<circle cx=\"" + w.coord(px) + "\" cy=\"" + w.coord(py) +
          "\" r=\"6\" " + palette::paint("fill", palette::paper) + " " + palette::paint("stroke", palette::ink) + " stroke-width=\"2\"/>\n");
    w.line(px - 3, py, px + 3, py, palette::paint("stroke", palette::ink) + " stroke-width=\"1.5\"");
    w.line(px, py - 3, px, py + 3, palette::paint("stroke", palette::ink) + " stroke-width=\"1.5\"");
    marks.add_box(box{px - 7, py - 7, px + 7, py + 7});

    const text_style style{13, true};
    const text_spot spot = station_label_spot(marks, point{px, py}, label, style);
    const std::string anchor =
        std::string("font-weight=\"bold\" text-anchor=\"") + anchor_name(spot.anchor) + "\"";
    w.text(spot.x, spot.baseline, label,
           anchor + " " + palette::paint("fill", palette::paper) + " " + palette::paint("stroke", palette::paper) + " stroke-width=\"4\" stroke-linejoin=\"round\"");
    w.text(spot.x, spot.baseline, label, anchor);
    w.raw("</g>\n");
    marks.add_text(label, style, spot, station_marks);
}

// The legend's white box behind entries of at most chars characters, its top-left corner at
// (x, y); returns the box.
box legend_box(double x, double y, int entries, int chars)
{
    return box{x, y, x + 58.0 + 7.2 * chars, y + 18.0 * entries + 8};
}

void draw_legend_box(svg_writer& w, const box& b)
{
    w.raw(format("<rect x=\"%.0f\" y=\"%.0f\" width=\"%.0f\" height=\"%.0f\" fill=\"%s\" "
                 "stroke=\"%s\" stroke-width=\"0.6\"/>\n",
                 b.left, b.top, b.right - b.left, b.bottom - b.top, palette::paper, palette::legend_frame));
}

// One legend entry: a short line in the curve's style, then its name.
void draw_legend_entry(svg_writer& w, double x, double y, const std::string& style,
                       const std::string& name)
{
    w.line(x, y - 4, x + 34, y - 4, style);
    w.text(x + 42, y, name, "");
}

// The caption's lines above the exhibit line; a third (Figure 8's reading before a ground
// correction) moves them up and closer, clear of the axis title, since one line cannot hold it.
void draw_caption(svg_writer& w, const std::string& first, const std::string& second,
                  const std::string& third = "")
{
    if (third.empty()) {
        w.text(area_left, page_height - 50, first, "id=\"caption\"");
        w.text(area_left, page_height - 30, second, "");
        return;
    }
    w.text(area_left, page_height - 64, first, "id=\"caption\"");
    w.text(area_left, page_height - 46, third, "");
    w.text(area_left, page_height - 28, second, "");
}

void draw_exhibit_line(svg_writer& w, const std::string& line)
{
    if (!line.empty())
        w.text(area_left, page_height - 10, line, "id=\"exhibit\" " + palette::paint("fill", palette::quiet_text));
}

const char* verdict_word(bool ok) { return ok ? "meets" : "below"; }

// A height verdict in words: a tower below the class's height whose field meets the class's
// minimum meets the rule by field.
const char* height_word(const antenna::class_evaluation& c)
{
    return antenna::meets_by_field(c) ? "meets by field" : verdict_word(c.height_ok);
}

// A class's lines in its colour and dash pattern, and its names in its colour: its lines are
// told apart in a black-and-white print by the dashes alone.
std::string class_stroke(int c, double width)
{
    return stroke(palette::classes[c].line.colour, width, palette::classes[c].line.dashes);
}
std::string class_fill(int c) { return std::string("fill=\"") + palette::classes[c].line.colour + "\""; }

void write_figure_8(svg_writer& w, const station& s, const antenna::evaluation& n,
                    const std::string& made)
{
    const std::string title = "FCC 73.190 Figure 8: effective field at 1 km for 1 kW";
    const std::string caption = format(
        "Station: %.3f wl (%.2f m at %.3f MHz), %.2f mV/m at 1 km for 1 kW (%.2f mV/m at %.3f kW).",
        s.ant_wl, n.height.m, s.freq, n.field_1kw_1km, n.field_1km, s.pwr);
    const std::string correction =
        n.ground_correction == 0.0
            ? ""
            : format("Figure 8 reads %.2f mV/m; the ground system's correction is %.1f mV/m.",
                     n.figure8_1kw_1km, n.ground_correction);
    const std::string verdicts =
        format("Field against the class minimums (%s rule): A (%.0f mV/m) %s, B/D (%.0f mV/m) %s, C "
               "(%.0f mV/m) %s.",
               antenna::rule_name(n.judged_by), n.classes[class_a].min_field,
               verdict_word(n.classes[class_a].field_ok), n.classes[class_bd].min_field,
               verdict_word(n.classes[class_bd].field_ok), n.classes[class_c].min_field,
               verdict_word(n.classes[class_c].field_ok));
    w.begin(page_width, page_height, 13, title,
            caption + " " + verdicts + (made.empty() ? "" : " " + made));
    const axis_map x{fig8_wl_first, fig8_wl_last, area_left, area_right};
    const tick_span fields = figure_8_fields(n);
    const axis_map y{fields.first, fields.last, area_bottom, area_top};

    draw_x_ticks(w, x, 0.05, fig8_wl_last, 0.05, "%.2f");
    draw_y_ticks(w, y, fields.first, fields.last, fields.step);
    // The same heights in metres at the station's frequency, under the wavelengths.
    w.raw("<g id=\"metre-ticks\">\n");
    for (int k = 1; k * 0.05 <= fig8_wl_last; ++k)
        w.text(x(k * 0.05), area_bottom + 36, format("%.0f", metres_of(k * 0.05, s.freq)),
               "text-anchor=\"middle\" " + palette::paint("fill", palette::quiet_text));
    w.raw("</g>\n");
    draw_frame(w, "", "Effective field at 1 km for 1 kW (mV/m)");
    w.text(area_left + area_width / 2, area_bottom + 56,
           format("Antenna height: wavelengths (above), metres at %.3f MHz (below)", s.freq),
           "text-anchor=\"middle\"");

    page_marks marks(label_clearance);
    marks.add_frame(plot_area);
    w.raw("<g id=\"class-minimums\">\n");
    for (int c = 0; c < class_count; ++c) {
        double py = y(n.classes[c].min_field);
        w.raw(std::string("<g class=\"class-minimum\" id=\"") + class_id(c) + "-minimum\">");
        w.line(area_left, py, area_right, py, class_stroke(c, 1.5));
        const std::string name = format("%s %.0f", n.classes[c].name, n.classes[c].min_field);
        w.text(area_right + 6, py + 4, name, class_fill(c));
        w.raw("</g>\n");
        marks.add_line({area_left, py}, {area_right, py});
        marks.add_text(name, text_style{13}, text_spot{area_right + 6, py + 4, text_anchor::start});
    }
    w.raw("</g>\n");

    // The legend in the top left corner, which the rising curve leaves empty.
    const double px = x(s.ant_wl), py = y(n.field_1kw_1km);
    draw_station_guides(w, px, py, marks);
    const box legend = legend_box(area_left + 8, area_top + 6, 4, 34);
    const double lx = legend.left + 8, ly = legend.top + 16;
    w.raw("<g id=\"legend\">\n");
    draw_legend_box(w, legend);
    draw_legend_entry(w, lx, ly, stroke(palette::ink, 2.0, ""), "Figure 8 as the program reads it");
    for (int c = 0; c < class_count; ++c)
        draw_legend_entry(w, lx, ly + 18 * (c + 1), class_stroke(c, 1.5),
                          format("class %s minimum field, %.0f mV/m", n.classes[c].name,
                                 n.classes[c].min_field));
    w.raw("</g>\n");
    marks.add_box(legend);
    draw_curve(w, "figure-8", x, y, fig8_first_sample, fig8_last_sample, fig8_samples_per_wl,
               stroke(palette::ink, 2.0, ""), figure_8_field, marks, &s.ant_wl);
    draw_station(w, px, py, format("%.3f wl, %.2f mV/m", s.ant_wl, n.field_1kw_1km), marks);

    draw_caption(w, caption, verdicts, correction);
    draw_exhibit_line(w, made);
    w.end();
}

void write_figure_7(svg_writer& w, const station& s, const antenna::evaluation& n,
                    const std::string& made)
{
    const std::string title = "FCC 73.190 Figure 7: minimum antenna height";
    const std::string caption =
        format("Station: %.2f m (%.3f wl) at %.3f MHz.", n.height.m, s.ant_wl, s.freq);
    const std::string verdicts =
        format("Minimum heights (%s rule): A %.1f m %s, B/D %.1f m %s, C %.1f m %s.",
               antenna::rule_name(n.judged_by), n.classes[class_a].min_height_m,
               height_word(n.classes[class_a]), n.classes[class_bd].min_height_m,
               height_word(n.classes[class_bd]), n.classes[class_c].min_height_m,
               height_word(n.classes[class_c]));
    w.begin(page_width, page_height, 13, title,
            caption + " " + verdicts + (made.empty() ? "" : " " + made));
    const tick_span heights = figure_7_heights(n.height.m);
    const axis_map x{fig7_mhz_first, fig7_mhz_last, area_left, area_right};
    const axis_map y{heights.first, heights.last, area_bottom, area_top};

    draw_x_ticks(w, x, fig7_mhz_first, fig7_mhz_first, 1.0, "%.2f");
    draw_x_ticks(w, x, 0.6, fig7_mhz_last, 0.1, "%.1f");
    draw_y_ticks(w, y, heights.first, heights.last, heights.step);
    draw_frame(w, "Frequency (MHz)", "Minimum antenna height (m)");

    // The legend in the top right corner, above the falling curves, inside the plot area; in the
    // top left corner where it would cover the station's point (a tall tower near 1.2 MHz).
    const std::string class_a_entry = format("class A (held at %.0f m below %.2f MHz)",
                                             antenna::class_a_low_height, antenna::class_a_chart_mhz);
    box legend = legend_box(0, area_top + 6, 3, static_cast<int>(class_a_entry.size()));
    const double legend_width = legend.right;
    legend.left = area_right - 8 - legend_width, legend.right = area_right - 8;
    const double px = x(s.freq), py = y(n.height.m);
    if (legend.overlaps(box{px - 9, py - 9, px + 9, py + 9}))
        legend.left = area_left + 8, legend.right = area_left + 8 + legend_width;
    page_marks marks(label_clearance);
    marks.add_frame(plot_area);
    draw_station_guides(w, px, py, marks);
    const double lx = legend.left + 8, ly = legend.top + 16;
    w.raw("<g id=\"legend\">\n");
    draw_legend_box(w, legend);
    for (int c = 0; c < class_count; ++c)
        draw_legend_entry(w, lx, ly + 18 * c, class_stroke(c, 2.0),
                          c == class_a ? class_a_entry : std::string("class ") + n.classes[c].name);
    w.raw("</g>\n");
    marks.add_box(legend);
    double label_y = 0; // the names at the curves' right ends, kept a line apart
    for (int c = 0; c < class_count; ++c) {
        auto cls = static_cast<station_class>(c);
        draw_curve(
            w, class_id(c), x, y, fig7_first_sample, fig7_last_sample, fig7_samples_per_mhz,
            class_stroke(c, 2.0), [cls](double f) { return min_height(cls, f); }, marks);
        const double at_end = y(min_height(cls, fig7_mhz_last)) + 4;
        label_y = c == 0 ? at_end : std::fmax(at_end, label_y + 15);
        const std::string name = std::string("class ") + n.classes[c].name;
        w.text(area_right + 6, label_y, name, class_fill(c));
        marks.add_text(name, text_style{13}, text_spot{area_right + 6, label_y, text_anchor::start});
    }
    draw_station(w, px, py, format("%.3f MHz, %.2f m", s.freq, n.height.m), marks);

    draw_caption(w, caption, verdicts);
    draw_exhibit_line(w, made);
    w.end();
}

} // namespace

std::string exhibit_line(const exhibit& about)
{
    std::string line;
    if (!about.label.empty())
        line += "Station " + about.label + ". ";
    if (!about.made_by.empty())
        line += "Made by " + about.made_by + (about.date.empty() ? "" : " on " + about.date) + ".";
    else if (!about.date.empty())
        line += "Made on " + about.date + ".";
    if (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

bool write_svg(std::ostream& out, chart which, const station& s, const exhibit& about)
{
    svg_writer w(out, 3);
    const antenna::evaluation n = numbers_of(s);
    const std::string made = exhibit_line(about);
    if (which == chart::figure_8)
        write_figure_8(w, s, n, made);
    else
        write_figure_7(w, s, n, made);
    out.flush();
    return static_cast<bool>(out);
}

} // namespace plot
