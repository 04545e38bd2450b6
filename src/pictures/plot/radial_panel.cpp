// A survey radial's panel: its axes, decades and ticks, the fitted curve and the points.
#include "plot/radial_panel.h"
#include "plot/label_placement.h"
#include "plot/palette.h"

#include "groundwave/groundwave.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plot {
namespace {

constexpr double area_left_in_panel = 62, area_top_in_panel = 62, area_width = 236, area_height = 166;
constexpr int curve_samples = 160;

const char* const curve_colour = palette::fitted_curve;
const char* const inverse_colour = palette::quiet_text;

using svg::format;
using writer = svg::writer;

// A logarithmic map from values to user units over whole decades.
struct log_axis {
    int first_decade, last_decade;
    double unit_first, unit_last;
    double operator()(double v) const
    {
        const double t = (std::log10(v) - first_decade) / double(last_decade - first_decade);
        return unit_first + t * (unit_last - unit_first);
    }
};

// The decades that hold every value from low to high, at least one.
log_axis decades(double low, double high, double unit_first, double unit_last)
{
    int first = int(std::floor(std::log10(low) + 1e-9)), last = int(std::ceil(std::log10(high) - 1e-9));
    if (last <= first)
        last = first + 1;
    return log_axis{first, last, unit_first, unit_last};
}

// A decade's value as its tick shows it: in full from 0.0001 to 10000, as a power of ten beyond
// (a survey's field may be as small as a double holds).
std::string decade_label(int decade)
{
    if (decade < -4 || decade > 4)
        return format("1e%d", decade);
    return decade < 0 ? format("%.*f", -decade, std::pow(10.0, decade))
                      : format("%.0f", std::pow(10.0, decade));
}

// Every how many decades an axis labels one, so that labels reaching extent units along it keep
// apart: 1, 2, 3 or 5 times a power of ten. The decades labelled are its multiples.
int decade_label_step(const log_axis& axis, double extent)
{
    const double per_decade =
        std::fabs(axis.unit_last - axis.unit_first) / double(axis.last_decade - axis.first_decade);
    for (int power = 1;; power *= 10)
        for (int mantissa : {1, 2, 3, 5})
            if (per_decade * mantissa * power >= extent || power >= 1000)
                return mantissa * power;
}

const text_style tick_style{11};

std::string bearing_text(const std::optional<double>& b)
{
    return b ? format("%g\xC2\xB0", *b) : std::string();
}

} // namespace

void draw_radial_panel(writer& w, int index, const survey::radial& measured, const survey::radial_result& r,
                 const survey::site& s, double left, double top)
{
    const double area_left = left + area_left_in_panel, area_top = top + area_top_in_panel;
    const double area_right = area_left + area_width, area_bottom = area_top + area_height;

    // The spans: every point measured, and the fit's curve and line over the distances shown.
    double d_low = groundwave::max_distance_km, d_high = groundwave::min_distance_km;
    double e_low = 1e300, e_high = 0;
    for (const survey::point& p : measured.points) {
        d_low = std::min(d_low, p.distance_km), d_high = std::max(d_high, p.distance_km);
        e_low = std::min(e_low, p.field_mv_m), e_high = std::max(e_high, p.field_mv_m);
    }
    d_low = std::max(d_low, groundwave::min_distance_km);
    const log_axis x = decades(d_low, d_high, area_left, area_right);
    const double x_low = std::max(std::pow(10.0, x.first_decade), groundwave::min_distance_km);
    const double x_high = std::min(std::pow(10.0, x.last_decade), groundwave::max_distance_km);
    std::optional<groundwave::ground> g;
    if (r.fitted) {
        g.emplace(s.freq_mhz, r.fitted->conductivity_ms_m, s.permittivity);
        e_high = std::max(e_high, r.fitted->field_1km / x_low);
        e_low = std::min(e_low, std::max(g->field(r.fitted->field_1km, x_high), e_high * 1e-6));
    }
    const log_axis y = decades(e_low, e_high, area_bottom, area_top);

    w.raw("<g class=\"radial-panel\">\n");
    std::string title = "Radial " + r.label;
    if (r.bearing_deg)
        title += ", " + bearing_text(r.bearing_deg);
    w.text(area_left - 40, top + 16, title, "font-weight=\"bold\"");
    if (r.fitted) {
        w.text(area_left - 40, top + 32,
               format("%.3g mS/m, permittivity %g", r.fitted->conductivity_ms_m, s.permittivity));
        w.text(area_left - 40, top + 47,
               format("%.1f mV/m at 1 km; rms %.2f dB over %d points", r.fitted->field_1km,
                      r.fitted->rms_residual_db, int(r.used.size())),
               "font-size=\"11\"");
    } else {
        w.text(area_left - 40, top + 32,
               format("not fitted: %d point%s left", int(r.used.size()), r.used.size() == 1 ? "" : "s"));
    }

    // A decade's grid line and labelled tick where its labels keep apart (with a line's room
    // between them), a short mark at each decade between.
    double widest_x = 0, widest_y = 0;
    for (int k = x.first_decade; k <= x.last_decade; ++k)
        widest_x = std::max(widest_x, text_width(decade_label(k), tick_style));
    for (int k = y.first_decade; k <= y.last_decade; ++k)
        widest_y = std::max(widest_y, text_width(decade_label(k), tick_style));
    const int x_step = decade_label_step(x, widest_x + tick_style.font_size);
    const int y_step = decade_label_step(y, 2 * tick_style.font_size);
    for (int k = x.first_decade; k <= x.last_decade; ++k) {
        const double px = x(std::pow(10.0, k));
        if (k % x_step != 0) {
            w.line(px, area_bottom, px, area_bottom + 3, palette::paint("stroke", palette::ink));
            continue;
        }
        w.line(px, area_top, px, area_bottom, palette::paint("stroke", palette::grid) + " stroke-width=\"0.6\"");
        w.raw("<g class=\"x-tick\">");
        w.line(px, area_bottom, px, area_bottom + 5, palette::paint("stroke", palette::ink));
        w.text(px, area_bottom + 17, decade_label(k), "text-anchor=\"middle\" font-size=\"11\"");
        w.raw("</g>\n");
    }
    for (int k = y.first_decade; k <= y.last_decade; ++k) {
        const double py = y(std::pow(10.0, k));
        if (k % y_step != 0) {
            w.line(area_left - 3, py, area_left, py, palette::paint("stroke", palette::ink));
            continue;
        }
        w.line(area_left, py, area_right, py, palette::paint("stroke", palette::grid) + " stroke-width=\"0.6\"");
        w.raw("<g class=\"y-tick\">");
        w.line(area_left - 5, py, area_left, py, palette::paint("stroke", palette::ink));
        w.text(area_left - 8, py + 4, decade_label(k), "text-anchor=\"end\" font-size=\"11\"");
        w.raw("</g>\n");
    }
    w.raw(format(
        "<rect class=\"plot-area\" x=\"%.3f\" y=\"%.3f\" width=\"%.0f\" height=\"%.0f\" fill=\"none\" "
        "stroke=\"%s\"/>\n",
        area_left, area_top, area_width, area_height, palette::ink));
    w.text(area_left + area_width / 2, area_bottom + 31, "distance (km)",
           "text-anchor=\"middle\" font-size=\"11\"");
    // The field axis's title clear of its widest tick label, its descenders (right of its
    // baseline, read upwards) a little way off.
    const double title_x = std::min(area_left - 44, area_left - 8 - widest_y - 5);
    w.upright_text(title_x, area_top + area_height / 2, "field (mV/m)",
                   "text-anchor=\"middle\" font-size=\"11\"");

    // The lines are clipped to the plot area, where a curve may leave it at its ends.
    const std::string clip = format("radial-clip-%d", index);
    w.raw(format(
        "<clipPath id=\"%s\"><rect x=\"%.3f\" y=\"%.3f\" width=\"%.0f\" height=\"%.0f\"/></clipPath>\n",
        clip.c_str(), area_left, area_top, area_width, area_height));
    w.raw("<g clip-path=\"url(#" + clip + ")\">\n");
    if (r.fitted) {
        std::vector<std::pair<double, double>> curve, inverse;
        for (int i = 0; i <= curve_samples; ++i) {
            const double d = x_low * std::pow(x_high / x_low, double(i) / curve_samples);
            curve.emplace_back(x(d), y(std::max(g->field(r.fitted->field_1km, d), 1e-300)));
        }
        inverse.emplace_back(x(x_low), y(r.fitted->field_1km / x_low));
        inverse.emplace_back(x(x_high), y(r.fitted->field_1km / x_high));
        w.polyline(inverse, format("class=\"inverse-distance\" stroke=\"%s\" stroke-width=\"1\" "
                                   "stroke-dasharray=\"6 4\"",
                                   inverse_colour));
        w.polyline(curve,
                   format("class=\"fitted-curve\" stroke=\"%s\" stroke-width=\"1.8\"", curve_colour));
    }
    w.raw("</g>\n");
    for (const survey::point& p : measured.points) {
        if (p.distance_km < groundwave::min_distance_km)
            continue; // off the axis; counted among those left out
        const bool used = survey::exclusion_of(p.distance_km, s) == survey::exclusion::none;
        w.circle(
            x(p.distance_km), y(p.field_mv_m), 2.6,
            used ? "class=\"measured-point\" " + palette::paint("fill", palette::ink)
                 : "class=\"left-out-point\" " + palette::paint("fill", palette::paper) + " " + palette::paint("stroke", palette::ink) + " stroke-width=\"0.8\"");
    }
    w.raw("</g>\n");
}


void draw_radial_legend(writer& w, double left, double top, const survey::site& s)
{
    auto entry = [&](double y, const std::string& style, const std::string& name) {
        w.line(left, y - 4, left + 34, y - 4, style);
        w.text(left + 42, y, name);
    };
    entry(top, format("stroke=\"%s\" stroke-width=\"1.8\"", curve_colour),
          "ground-wave curve of the fitted conductivity");
    entry(top + 18, format("stroke=\"%s\" stroke-dasharray=\"6 4\"", inverse_colour),
          "inverse distance, field at 1 km");
    w.circle(left + 17, top + 32, 2.6, palette::paint("fill", palette::ink));
    w.text(left + 42, top + 36, "measured, used in the fit");
    w.circle(left + 17, top + 50, 2.6, palette::paint("fill", palette::paper) + " " + palette::paint("stroke", palette::ink) + " stroke-width=\"0.8\"");
    w.text(left + 42, top + 54,
           format("left out: within %.0f m of the tower", survey::least_usable_distance_km(s) * 1000.0));
}

} // namespace plot
