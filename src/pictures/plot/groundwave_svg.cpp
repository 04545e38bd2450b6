// The ground wave as a standalone SVG in the manner of the Commission's graphs: field in mV/m
// against distance in km, both on log scales, 1 to 5000 km; the family of conductivities as thin
// lines, each labelled in mS/m along it, the station's own ground bold, the
// inverse-distance line dashed, and the requested contours marked where the station's curve
// crosses them, with their distances. Like the charts' SVG it is one self-contained document
// with a viewBox, and says under its caption who made it and when (plot.h's exhibit). The plot
// area is the rectangle with id "plot-area", and the ticks carry their values as labels (classes
// "x-tick", "y-tick").
#include "plot/groundwave_plot.h"
#include "plot/svg_writer.h"

#include <cmath>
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

    // The polyline of field(d) over the distances, cut where it leaves the plot's bottom.
    template <class Field>
    void curve(const std::string& id, const std::string& style, Field field)
    {
        raw("<polyline id=\"" + id + "\" fill=\"none\" " + style + " points=\"");
        for (int i = 0; i <= samples; ++i) {
            const double d = groundwave_first_km *
                             std::pow(groundwave_last_km / groundwave_first_km, double(i) / samples);
            double e = field(d);
            const bool below = !(e > span_.low);
            if (below)
                e = span_.low;
            raw((i ? " " : "") + coord(x_(d)) + "," + coord(y_(std::fmin(e, span_.high))));
            if (below)
                break;
        }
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
        "stroke=\"#000000\" stroke-width=\"1\"/>\n",
        area_left, area_top, area_width, area_height));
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
                     format("stroke=\"#%s\" stroke-width=\"0.5\"", labelled ? "c8c8c8" : "e4e4e4"));
            if (labelled) {
                doc.raw("<g class=\"x-tick\">");
                doc.line(px, area_bottom, px, area_bottom + 6, "stroke=\"#000000\"");
                doc.text(px, area_bottom + 20, format("%g", d), "text-anchor=\"middle\"");
                doc.raw("</g>\n");
            }
        }
    doc.raw("</g>\n<g>\n");
    for (double e = span.low; e <= span.high * 1.0001; e *= 10.0) {
        const double py = doc.y()(e);
        doc.line(area_left, py, area_right, py, "stroke=\"#c8c8c8\" stroke-width=\"0.5\"");
        doc.raw("<g class=\"y-tick\">");
        doc.line(area_left - 6, py, area_left, py, "stroke=\"#000000\"");
        doc.text(area_left - 10, py + 4, format("%g", e), "text-anchor=\"end\"");
        doc.raw("</g>\n");
    }
    doc.raw("</g>\n");
    doc.text(area_left + area_width / 2, area_bottom + 42, "distance (km)", "text-anchor=\"middle\"");
    doc.upright_text(area_left - 66, area_top + area_height / 2, "field (mV/m)",
                     "text-anchor=\"middle\"");
}

// A contour's mark: a dotted line across at its field to the crossing and down to the distance
// axis, a dot on the crossing and the distance beside it.
void draw_contour(document& doc, const groundwave::ground& g, double e1, double value, int index)
{
    const auto km = groundwave::contour_km(g, e1, value);
    const field_span span = doc.span();
    if (!(value > span.low && value < span.high))
        return;
    doc.raw(format("<g class=\"contour\" id=\"contour-%d\">\n", index));
    const double py = doc.y()(value);
    const std::string guide = "stroke=\"#000000\" stroke-width=\"0.8\" stroke-dasharray=\"2 3\"";
    if (km && *km >= groundwave_first_km) {
        const double px = doc.x()(*km);
        doc.line(area_left, py, px, py, guide);
        doc.line(px, py, px, area_bottom, guide);
        doc.raw("<circle cx=\"" + doc.coord(px) + "\" cy=\"" + doc.coord(py) +
                "\" r=\"4\" fill=\"#ffffff\" stroke=\"#000000\" stroke-width=\"1.5\"/>\n");
        const std::string label = format("%g mV/m at %.1f km", value, *km);
        const bool left = px > area_right - 160;
        const std::string anchor =
            std::string("font-weight=\"bold\" text-anchor=\"") + (left ? "end" : "start") + "\"";
        const double tx = left ? px - 8 : px + 8, ty = py - 8;
        doc.text(
            tx, ty, label,
            anchor +
                " fill=\"#ffffff\" stroke=\"#ffffff\" stroke-width=\"4\" stroke-linejoin=\"round\"");
        doc.text(tx, ty, label, anchor);
    } else {
        doc.line(area_left, py, area_right, py, guide);
        doc.text(area_right - 6, py - 6,
                 format(km ? "%g mV/m nearer than 1 km" : "%g mV/m beyond 5000 km", value),
                 "font-weight=\"bold\" text-anchor=\"end\"");
    }
    doc.raw("</g>\n");
}

} // namespace

std::string conductivity_label(double conductivity_ms_m) { return format("%g", conductivity_ms_m); }

bool write_groundwave_svg(std::ostream& out, const groundwave_station& s, const exhibit& about)
{
    document doc(out, s.field_1km_mv_m);
    const std::string title =
        format("Ground wave at %g kHz: field against distance", s.freq_mhz * 1000.0);
    const std::string first =
        format("%g kHz, %.2f mV/m at 1 km (inverse distance); station's ground %g mS/m, "
               "permittivity %g (bold).",
               s.freq_mhz * 1000.0, s.field_1km_mv_m, s.conductivity_ms_m, s.permittivity);
    const std::string second =
        format("Smooth earth of radius %.0f km; land curves permittivity %g, sea %g. "
               "Thin lines: conductivity in mS/m; dashed: inverse distance.",
               groundwave::effective_earth_radius_km, groundwave::land_permittivity,
               groundwave::sea_permittivity);
    const std::string made = exhibit_line(about);
    doc.begin(page_width, page_height, 12, title,
              first + " " + second + (made.empty() ? "" : " " + made));
    draw_axes(doc);

    doc.raw("<g id=\"family\">\n");
    // Each curve is labelled where it crosses one of three fields low in the plot, taken in turn
    // down the family, so that neighbouring curves' labels fall on different rows; where the
    // curves bunch (the poorer grounds, the higher frequencies) a label that would run into one
    // already on its row goes to the next row, or is left out where none has room.
    const field_span span = doc.span();
    const double label_fields[] = {span.low * 1e3, span.low * 1e2, span.low * 1e1};
    std::vector<std::pair<double, double>> taken[3]; // each row's labels, left and right
    int n = 0;
    for (double sigma : groundwave_family_ms_m) {
        const groundwave::ground g(s.freq_mhz, sigma, family_permittivity(sigma));
        doc.curve("ground-" + conductivity_label(sigma), "stroke=\"#5a6e8c\" stroke-width=\"0.8\"",
                  [&](double d) { return g.field(s.field_1km_mv_m, d); });
        const int first_row = n++ % 3;
        const std::string label = conductivity_label(sigma);
        const double half_width = 3.0 * label.size() + 2.0; // 10-unit sans-serif, generously
        for (int k = 0; k < 3; ++k) {
            const int row = (first_row + k) % 3;
            const auto km = groundwave::contour_km(g, s.field_1km_mv_m, label_fields[row]);
            if (!km || *km < groundwave_first_km)
                continue;
            const double px = doc.x()(*km), py = doc.y()(label_fields[row]);
            bool clear = true;
            for (const auto& [left, right] : taken[row])
                clear = clear && (px + half_width < left || px - half_width > right);
            if (!clear)
                continue;
            taken[row].emplace_back(px - half_width, px + half_width);
            const std::string attrs = "text-anchor=\"middle\" font-size=\"10\"";
            doc.text(
                px, py + 3, label,
                attrs +
                    " fill=\"#ffffff\" stroke=\"#ffffff\" stroke-width=\"3\" stroke-linejoin=\"round\"");
            doc.text(px, py + 3, label, attrs + " fill=\"#34495e\"");
            break;
        }
    }
    doc.raw("</g>\n");
    doc.curve("inverse-distance", "stroke=\"#000000\" stroke-width=\"1\" stroke-dasharray=\"8 4\"",
              [&](double d) { return s.field_1km_mv_m / d; });
    const groundwave::ground own(s.freq_mhz, s.conductivity_ms_m, s.permittivity);
    doc.curve("station-ground", "stroke=\"#c0392b\" stroke-width=\"2.6\"",
              [&](double d) { return own.field(s.field_1km_mv_m, d); });
    for (std::size_t i = 0; i < s.contours_mv_m.size(); ++i)
        draw_contour(doc, own, s.field_1km_mv_m, s.contours_mv_m[i], int(i));

    doc.text(area_left, page_height - 56, first, "id=\"caption\"");
    doc.text(area_left, page_height - 38, second, "");
    if (!made.empty())
        doc.text(area_left, page_height - 20, made, "id=\"exhibit\" fill=\"#555555\"");
    doc.end();
    return bool(out);
}

} // namespace plot
