// The ground wave as a standalone SVG in the manner of the Commission's graphs: field in mV/m
// against distance in km, both on log scales, 1 to 5000 km; the family of conductivities as thin
// lines, each labelled in mS/m along it, the station's own ground bold, the
// inverse-distance line dashed, and the requested contours marked where the station's curve
// crosses them, with their distances. Like the charts' SVG it is one self-contained document
// with a viewBox, and says under its caption who made it and when (plot.h's exhibit). The plot
// area is the rectangle with id "plot-area", and the ticks carry their values as labels (classes
// "x-tick", "y-tick").
#include "plot/groundwave_plot.h"
#include "plot/label_placement.h"
#include "plot/palette.h"
#include "plot/svg_writer.h"

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace plot {
namespace {

constexpr double page_width = 900, page_height = 640;
constexpr double area_left = 100, area_top = 70, area_width = 680, area_height = 440;
constexpr double area_right = area_left + area_width, area_bottom = area_top + area_height;
constexpr int samples = 240; // per curve, evenly in log distance

using svg::format;

// A log scale from value_first to value_last onto unit_first .. unit_last.
struct log_map {
    double value_first, value_last, unit_first, unit_last;
    double operator()(double v) const
    {
        const double t = std::log10(v / value_first) / std::log10(value_last / value_first);
        return unit_first + t * (unit_last - unit_first);
    }
};

// The field axis: seven decades, from the decade above the station's field at 1 km down, so the inverse-distance line and the nearer curves fit, and the far ends of the
// poorer grounds run out at the bottom as on the Commission's graphs.
struct field_span {
    double low, high;
};
field_span field_axis(double e1)
{
    const double high = std::pow(10.0, std::ceil(std::log10(e1 * 1.05)));
    return {high * 1e-7, high};
}

// The writer, with the plot's two log axes for the station's field.
class document : public svg::writer {
public:
    document(std::ostream& out, double e1) : svg::writer(out, 2), span_(field_axis(e1))
    {
        x_ = {groundwave_first_km, groundwave_last_km, area_left, area_right};
        y_ = {span_.low, span_.high, area_bottom, area_top};
    }

    // The points of field(d) over the distances, cut where it leaves the plot's bottom.
    template <class Field>
    std::vector<std::pair<double, double>> curve_points(Field field) const
    {
        std::vector<std::pair<double, double>> points;
        for (int i = 0; i <= samples; ++i) {
            const double d = groundwave_first_km *
                             std::pow(groundwave_last_km / groundwave_first_km, double(i) / samples);
            double e = field(d);
            const bool below = !(e > span_.low);
            if (below)
                e = span_.low;
            points.emplace_back(x_(d), y_(std::fmin(e, span_.high)));
            if (below)
                break;
        }
        return points;
    }

    void curve(const std::string& id, const std::string& style,
               const std::vector<std::pair<double, double>>& points)
    {
        raw("<polyline id=\"" + id + "\" fill=\"none\" " + style + " points=\"");
        for (std::size_t i = 0; i < points.size(); ++i)
            raw((i ? " " : "") + coord(points[i].first) + "," + coord(points[i].second));
        raw("\"/>\n");
    }

    const log_map& x() const { return x_; }
    const log_map& y() const { return y_; }
    field_span span() const { return span_; }

private:
    field_span span_;
    log_map x_{}, y_{};
};

void draw_axes(document& doc)
{
    const field_span span = doc.span();
    doc.raw(format(
        "<rect id=\"plot-area\" x=\"%.0f\" y=\"%.0f\" width=\"%.0f\" height=\"%.0f\" fill=\"none\" "
        "stroke=\"%s\" stroke-width=\"1\"/>\n",
        area_left, area_top, area_width, area_height, palette::ink));
    // Distance: 1, 2, 5 in each decade, the grid at every whole step.
    doc.raw("<g>\n");
    for (double decade = 1.0; decade <= groundwave_last_km; decade *= 10.0)
        for (int m = 1; m <= 9; ++m) {
            const double d = decade * m;
            if (d > groundwave_last_km)
                break;
            const double px = doc.x()(d);
            const bool labelled = m == 1 || m == 2 || m == 5;
            doc.line(px, area_top, px, area_bottom,
                     format("stroke=\"%s\" stroke-width=\"0.5\"", labelled ? palette::decade_grid : palette::minor_grid));
            if (labelled) {
                doc.raw("<g class=\"x-tick\">");
                doc.line(px, area_bottom, px, area_bottom + 6, palette::paint("stroke", palette::ink));
                doc.text(px, area_bottom + 20, format("%g", d), "text-anchor=\"middle\"");
                doc.raw("</g>\n");
            }
        }
    doc.raw("</g>\n<g>\n");
    for (double e = span.low; e <= span.high * 1.0001; e *= 10.0) {
        const double py = doc.y()(e);
        doc.line(area_left, py, area_right, py, palette::paint("stroke", palette::decade_grid) + " stroke-width=\"0.5\"");
        doc.raw("<g class=\"y-tick\">");
        doc.line(area_left - 6, py, area_left, py, palette::paint("stroke", palette::ink));
        doc.text(area_left - 10, py + 4, format("%g", e), "text-anchor=\"end\"");
        doc.raw("</g>\n");
    }
    doc.raw("</g>\n");
    doc.text(area_left + area_width / 2, area_bottom + 42, "distance (km)", "text-anchor=\"middle\"");
    doc.upright_text(area_left - 66, area_top + area_height / 2, "field (mV/m)",
                     "text-anchor=\"middle\"");
}

constexpr box plot_area{area_left, area_top, area_right, area_bottom};

// The owners of marks: the family's curves by their index in the family, and the station's own
// bold curve.
constexpr int station_curve_marks = 100;

// How near a mark may come to a label: the reach of its halo; to a curve's name, half a unit.
constexpr double label_clearance = 2, conductivity_clearance = 0.5, bunched_clearance = 0.3;

const text_style callout_style{12, true}, conductivity_style{10};
// The characters a caption line holds across the page at 12 units, generously.
constexpr std::size_t note_line_chars = 110;
const std::string guide_style = palette::paint("stroke", palette::ink) + " stroke-width=\"0.8\" stroke-dasharray=\"2 3\"";

// A label and where it goes; no spot where no place was clear of the marks.
struct placed_label {
    std::string text;
    std::optional<text_spot> spot;
};

// A contour as the picture shows it: its distance marked where the station's curve crosses it
// (with a dotted line across at its field to the crossing and down to the distance axis), or a
// line across at its field where the crossing is off the distance axis; nothing where its field
// is off the field axis.
struct contour_mark {
    double value;
    std::optional<double> km;
    bool on_field_axis;
    point crossing;
    placed_label label;
    bool crosses() const { return km && *km >= groundwave_first_km; }
};

contour_mark lay_out_contour(const document& doc, const groundwave::ground& g, double e1, double value)
{
    contour_mark c{value, groundwave::contour_km(g, e1, value), false, {}, {}};
    const field_span span = doc.span();
    c.on_field_axis = value > span.low && value < span.high;
    if (!c.on_field_axis)
        return c;
    const double py = doc.y()(value);
    if (c.crosses()) {
        c.crossing = point{doc.x()(*c.km), py};
        c.label.text = format("%g mV/m at %.1f km", value, *c.km);
    } else {
        c.crossing = point{area_right, py};
        c.label.text = format(c.km ? "%g mV/m nearer than 1 km" : "%g mV/m beyond 5000 km", value);
    }
    return c;
}

void add_contour_marks(page_marks& marks, const contour_mark& c)
{
    if (!c.on_field_axis)
        return;
    const point p = c.crossing;
    marks.add_line({area_left, p.y}, p);
    if (c.crosses()) {
        marks.add_line(p, {p.x, area_bottom});
        marks.add_box(box{p.x - 5, p.y - 5, p.x + 5, p.y + 5});
    }
}

// A contour's label goes beside its crossing, else along its guides: above the line across
// (from the crossing towards the field axis), beside the line down, then under the line across.
// One across the whole plot goes along its line from the right.
void place_contour_label(page_marks& marks, contour_mark& c)
{
    if (!c.on_field_axis)
        return;
    const point p = c.crossing, axis_end{area_left, p.y}, foot{p.x, area_bottom};
    std::vector<text_spot> spots;
    auto add = [&spots](const std::vector<text_spot>& more) {
        spots.insert(spots.end(), more.begin(), more.end());
    };
    if (c.crosses()) {
        add(spots_around(p, callout_style, {8, 14, 22}));
        add(spots_beside(p, axis_end, side::above, 3, 6, callout_style));
        add(spots_beside(p, foot, side::right, 4, 6, callout_style));
        add(spots_beside(p, foot, side::left, 4, 6, callout_style));
        add(spots_beside(p, axis_end, side::below, 3, 6, callout_style));
    } else {
        add(spots_beside({area_right - 3, p.y}, axis_end, side::above, 3, 6, callout_style));
        add(spots_beside({area_right - 3, p.y}, axis_end, side::below, 3, 6, callout_style));
    }
    c.label.spot = marks.first_clear(c.label.text, callout_style, spots, plot_area);
    if (c.label.spot)
        marks.add_text(c.label.text, callout_style, *c.label.spot);
}

// A bold label over a white halo.
void draw_callout(document& doc, const placed_label& label)
{
    if (!label.spot)
        return;
    const std::string anchor =
        std::string("font-weight=\"bold\" text-anchor=\"") + anchor_name(label.spot->anchor) + "\"";
    doc.text(label.spot->x, label.spot->baseline, label.text,
             anchor +
                 " " + palette::paint("fill", palette::paper) + " " + palette::paint("stroke", palette::paper) + " stroke-width=\"4\" stroke-linejoin=\"round\"");
    doc.text(label.spot->x, label.spot->baseline, label.text, anchor);
}

void draw_contour(document& doc, const contour_mark& c, int index)
{
    if (!c.on_field_axis)
        return;
    doc.raw(format("<g class=\"contour\" id=\"contour-%d\">\n", index));
    const point p = c.crossing;
    doc.line(area_left, p.y, p.x, p.y, guide_style);
    if (c.crosses()) {
        doc.line(p.x, p.y, p.x, area_bottom, guide_style);
        doc.raw("<circle cx=\"" + doc.coord(p.x) + "\" cy=\"" + doc.coord(p.y) +
                "\" r=\"4\" " + palette::paint("fill", palette::paper) + " " + palette::paint("stroke", palette::ink) + " stroke-width=\"1.5\"/>\n");
    }
    draw_callout(doc, c.label);
    doc.raw("</g>\n");
}

// Where a curve drawn through points (falling, y growing along it) crosses the level y, if
// it does: between two of its points, in a straight line as it is drawn.
std::optional<double> crossing_x(const std::vector<std::pair<double, double>>& points, double y)
{
    // Read through a plain pointer: a label's search asks this of some hundred levels, each a walk
    // along a curve of hundreds of points, and in the sanitized tests' unoptimised build each
    // operator[] and size() is a call.
    const std::pair<double, double>* const at = points.data();
    const std::size_t n = points.size();
    for (std::size_t i = 1; i < n; ++i) {
        const auto [x0, y0] = at[i - 1];
        const auto [x1, y1] = at[i];
        if (y0 <= y && y <= y1)
            return y1 == y0 ? x0 : x0 + (y - y0) / (y1 - y0) * (x1 - x0);
    }
    return std::nullopt;
}

// A family curve's label, set on its own curve where it crosses one of three fields low in the
// plot, taken in turn down the family so that neighbouring curves' labels fall on different
// rows, else where it crosses a field between or above them: the first of these that no other
// line, guide or label comes near; failing that, the first that only the family's other thin
// curves pass near. Where the curves bunch (the poorer grounds, the higher frequencies) a label
// may find no room and is left out.
placed_label place_conductivity_label(page_marks& marks, const document& doc,
                                      const std::vector<std::pair<double, double>>& curve, double sigma,
                                      int index, bool under_the_bold, std::vector<int> family)
{
    const double low = doc.span().low;
    const double rows[] = {low * 1e3, low * 1e2, low * 1e1};
    std::vector<double> fields;
    for (int k = 0; k < 3; ++k)
        fields.push_back(rows[(index + k) % 3]);
    for (int eighths = 4; eighths <= 48; ++eighths)
        if (eighths % 8 != 0 || eighths > 24) // the rows are taken already
            fields.push_back(low * std::pow(10.0, eighths / 8.0));
    std::vector<text_spot> spots;
    for (double field : fields) {
        const double py = doc.y()(field);
        if (const auto px = crossing_x(curve, py))
            spots.push_back({*px, py + 3, text_anchor::middle});
    }
    std::vector<int> own{index};
    if (under_the_bold)
        own.push_back(station_curve_marks), family.push_back(station_curve_marks);
    placed_label label{conductivity_label(sigma), {}};
    label.spot = marks.first_clear(label.text, conductivity_style, spots, plot_area, own);
    if (!label.spot) {
        // Where the curves bunch, a label may come nearer the other lines, so long as none
        // crosses it; on its curve, else just beside it, left (the poorer grounds' side) or
        // right.
        std::vector<text_spot> on, beside;
        for (int sixteenths = 1; sixteenths <= 96; ++sixteenths) {
            const double py = doc.y()(low * std::pow(10.0, sixteenths / 16.0));
            if (const auto px = crossing_x(curve, py)) {
                on.push_back({*px, py + 3, text_anchor::middle});
                beside.push_back({*px - 3, py + 3, text_anchor::end});
                beside.push_back({*px + 3, py + 3, text_anchor::start});
            }
        }
        spots.insert(spots.end(), on.begin(), on.end());
        spots.insert(spots.end(), beside.begin(), beside.end());
        page_marks touching = marks;
        touching.set_clearance(bunched_clearance);
        label.spot = touching.first_clear(label.text, conductivity_style, spots, plot_area, own);
    }
    if (label.spot)
        marks.add_text(label.text, conductivity_style, *label.spot);
    return label;
}

void draw_conductivity_label(document& doc, const placed_label& label)
{
    if (!label.spot)
        return;
    const std::string attrs =
        std::string("text-anchor=\"") + anchor_name(label.spot->anchor) + "\" font-size=\"10\"";
    doc.text(label.spot->x, label.spot->baseline, label.text,
             attrs +
                 " " + palette::paint("fill", palette::paper) + " " + palette::paint("stroke", palette::paper) + " stroke-width=\"3\" stroke-linejoin=\"round\"");
    doc.text(label.spot->x, label.spot->baseline, label.text,
             attrs + format(" fill=\"%s\"", palette::other_ground_name));
}

// Values listed in words: "5", "5 and 0.5", "5, 1 and 0.5".
std::string listed(const std::vector<std::string>& values)
{
    std::string list;
    for (std::size_t i = 0; i < values.size(); ++i)
        list += (i == 0 ? "" : i + 1 == values.size() ? " and " : ", ") + values[i];
    return list;
}

// What the picture leaves out, for the caption: contours off the field axis, and labels that
// found no room; empty when it leaves out nothing.
std::string left_out(const document& doc, const std::vector<contour_mark>& contours,
                     const std::vector<placed_label>& conductivities)
{
    std::vector<std::string> off_axis, unlabelled, unnamed;
    for (const contour_mark& c : contours)
        if (!c.on_field_axis)
            off_axis.push_back(format("%g", c.value));
        else if (!c.label.spot)
            unlabelled.push_back(c.label.text);
    for (const placed_label& l : conductivities)
        if (!l.spot)
            unnamed.push_back(l.text);
    std::vector<std::string> items;
    const field_span span = doc.span();
    if (!off_axis.empty())
        items.push_back(format("the %s mV/m contour%s, off the field axis (%g to %g mV/m)",
                               listed(off_axis).c_str(), off_axis.size() > 1 ? "s" : "", span.low,
                               span.high));
    if (!unlabelled.empty())
        items.push_back(format("the label%s %s, for want of room", unlabelled.size() > 1 ? "s" : "",
                               listed(unlabelled).c_str()));
    if (!unnamed.empty())
        items.push_back(format("the name%s of the %s mS/m curve%s, for want of room",
                               unnamed.size() > 1 ? "s" : "", listed(unnamed).c_str(),
                               unnamed.size() > 1 ? "s" : ""));
    std::string note;
    for (const std::string& item : items)
        note += (note.empty() ? "Not drawn: " : "; ") + item;
    return note.empty() ? note : note + ".";
}

// The note in lines of at most note_line_chars, each broken after a "; " where it can be.
std::vector<std::string> note_lines(const std::string& note)
{
    std::vector<std::string> lines;
    for (std::string rest = note; !rest.empty();) {
        auto [line, more] = svg::caption_lines(rest, note_line_chars);
        lines.push_back(line);
        rest = more;
    }
    return lines;
}

} // namespace

std::string conductivity_label(double conductivity_ms_m) { return format("%g", conductivity_ms_m); }

bool write_groundwave_svg(std::ostream& out, const groundwave_station& s, const exhibit& about)
{
    document doc(out, s.field_1km_mv_m);
    const double e1 = s.field_1km_mv_m;

    // The lines first, then the contours' marks, then the labels, each kept clear of the marks
    // laid out before it: the contours' distances before the curves' names.
    page_marks marks(label_clearance);
    marks.add_frame(plot_area);
    struct family_curve {
        double sigma;
        std::vector<std::pair<double, double>> points;
    };
    std::vector<family_curve> family;
    int own_index = -1; // the family's curve under the bold one, if any
    for (double sigma : groundwave_family_ms_m) {
        const double eps = family_permittivity(sigma);
        const groundwave::ground g(s.freq_mhz, sigma, eps);
        family.push_back({sigma, doc.curve_points([&](double d) { return g.field(e1, d); })});
        const int index = int(family.size()) - 1;
        marks.add_polyline(family.back().points, index);
        if (sigma == s.conductivity_ms_m && eps == s.permittivity)
            own_index = index; // the bold curve lies on this one: its name is the bold curve's too
    }
    const auto inverse = doc.curve_points([&](double d) { return e1 / d; });
    marks.add_polyline(inverse);
    const groundwave::ground own(s.freq_mhz, s.conductivity_ms_m, s.permittivity);
    const auto own_points = doc.curve_points([&](double d) { return own.field(e1, d); });
    marks.add_polyline(own_points, station_curve_marks);

    std::vector<contour_mark> contours;
    for (double value : s.contours_mv_m)
        contours.push_back(lay_out_contour(doc, own, e1, value));
    for (const contour_mark& c : contours)
        add_contour_marks(marks, c);
    for (contour_mark& c : contours)
        place_contour_label(marks, c);
    // A curve's name is set on its own curve, among others: it may come nearer to them.
    marks.set_clearance(conductivity_clearance);
    std::vector<int> family_marks;
    for (std::size_t i = 0; i < family.size(); ++i)
        family_marks.push_back(int(i));
    std::vector<placed_label> conductivities;
    for (std::size_t i = 0; i < family.size(); ++i)
        conductivities.push_back(place_conductivity_label(marks, doc, family[i].points, family[i].sigma,
                                                          int(i), int(i) == own_index, family_marks));

    const std::string title =
        format("Ground wave at %g kHz: field against distance", s.freq_mhz * 1000.0);
    const std::string first =
        format("%g kHz, %.2f mV/m at 1 km (inverse distance); station's ground %g mS/m, "
               "permittivity %g (bold).",
               s.freq_mhz * 1000.0, e1, s.conductivity_ms_m, s.permittivity);
    const std::string second =
        format("Smooth earth of radius %.0f km; land curves permittivity %g, sea %g. "
               "Thin lines: conductivity in mS/m; dashed: inverse distance.",
               groundwave::effective_earth_radius_km, groundwave::land_permittivity,
               groundwave::sea_permittivity);
    const std::string note = left_out(doc, contours, conductivities);
    const std::vector<std::string> notes = note_lines(note);
    const std::string made = exhibit_line(about);
    const double height = page_height + 18.0 * double(notes.size());
    doc.begin(page_width, height, 12, title,
              first + " " + second + (note.empty() ? "" : " " + note) +
                  (made.empty() ? "" : " " + made));
    draw_axes(doc);

    doc.raw("<g id=\"family\">\n");
    for (const family_curve& c : family)
        doc.curve("ground-" + conductivity_label(c.sigma),
                  format("stroke=\"%s\" stroke-width=\"0.8\"", palette::other_ground), c.points);
    doc.raw("</g>\n");
    doc.curve("inverse-distance", palette::paint("stroke", palette::ink) + " stroke-width=\"1\" stroke-dasharray=\"8 4\"",
              inverse);
    doc.curve("station-ground", format("stroke=\"%s\" stroke-width=\"2.6\"", palette::station),
              own_points);
    for (std::size_t i = 0; i < contours.size(); ++i)
        draw_contour(doc, contours[i], int(i));
    doc.raw("<g id=\"conductivity-labels\">\n");
    for (const placed_label& label : conductivities)
        draw_conductivity_label(doc, label);
    doc.raw("</g>\n");

    double y = height - 56 - 18.0 * double(notes.size());
    doc.text(area_left, y, first, "id=\"caption\"");
    doc.text(area_left, y += 18, second, "");
    for (std::size_t i = 0; i < notes.size(); ++i)
        doc.text(area_left, y += 18, notes[i], i == 0 ? "id=\"left-out\"" : "");
    if (!made.empty())
        doc.text(area_left, y += 18, made, "id=\"exhibit\" " + palette::paint("fill", palette::quiet_text));
    doc.end();
    return bool(out);
}

} // namespace plot
