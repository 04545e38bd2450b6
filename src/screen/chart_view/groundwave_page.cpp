// The chart view's ground-wave page, drawn into the page of cells like the two chart pages.
// Layout, 1-based:
//
//   row 1       title: the station's frequency and its field at 1 km
//   rows 2-20   the plot: cells 7 to 72, 66 x 19 cells of 2 x 4 dots (132 x 76 dots); field on
//               a log scale, six decades down from the decade above the station's field at 1 km,
//               values in columns 1 to 5 and the axis in column 6; distance on a log scale from
//               1 to 5000 km; the names of the 2 and 0.5 mV/m levels in columns 74 to 80
//   row 21      the distance axis with its ticks (1, 2, 5 in each decade)
//   row 22      tick values, and the unit in column 75
//   row 23      the curves' conductivities, top to bottom; a '*' after those a terminal
//               without braille draws in '*' (the others it leaves out there)
//   row 24      caption: the station's field and power, the inverse-distance line's stand-in
//   row 25      the keys, in reverse video
//
// The family of curves is the SVG's (plot/groundwave_family.h), each sampled from the
// ground-wave model at the middle of every dot column; sea water is drawn in its own colour, the
// land curves alternate between two so that neighbours are told apart.
#include "plot/groundwave_plot.h"
#include "chart_view/page_cells.h"
#include "chart_view/chart_view.h"
#include "chart_view/raster.h"

#include "conlib/conlib.h"
#include "console/console.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace plot {
namespace {

constexpr int title_row = 1;
constexpr int plot_left = 7, plot_top = 2, plot_cols = 66, plot_rows = 19;
constexpr int axis_row = plot_top + plot_rows;
constexpr int tick_label_row = axis_row + 1;
constexpr int family_row = axis_row + 2;
constexpr int caption_row = 24;
constexpr int key_row = 25;
constexpr int side_label_col = plot_left + plot_cols + 1;
constexpr int unit_col = side_label_col + 1;
constexpr int decades = 6;

constexpr plot_cells frame{plot_left, plot_top, plot_cols, plot_rows};

constexpr unsigned char attr_sea = 0x0B; // bright cyan
constexpr unsigned char attr_land[2] = {0x0F, 0x07};
constexpr unsigned char attr_level = 0x0E; // yellow

constexpr pen inverse_distance_pen{attr_text, '.', 1};
constexpr pen level_pen{attr_level, '-', 2};
constexpr double levels_mv_m[] = {2.0, 0.5};

// The curves a terminal without braille shows, as '*'; the others are dots only. All fifteen
// in cells of '*' would be one solid block; these six, about half a decade apart, stay apart.
constexpr double starred_ms_m[] = {5000, 10, 2, 0.1};

bool starred(double sigma)
{
    for (double s : starred_ms_m)
        if (s == sigma)
            return true;
    return false;
}

// The two log axes, as linear scales of log10 values.
struct log_axes {
    scale x, y;
    double top_mv_m;
    int x_dot(double km) const { return x.dot_of(std::log10(km)); }
    // A field's dot row, held just below the canvas for fields far below its bottom, so that a
    // line to it stays short.
    int y_dot(double mv_m) const
    {
        if (!(mv_m > 0.0))
            return y.dots;
        const double position = y.position(std::log10(mv_m));
        return position > y.dots ? y.dots : static_cast<int>(std::lround(position));
    }
};

log_axes axes_for(const dot_canvas& canvas, double e1)
{
    const double top = std::pow(10.0, std::ceil(std::log10(e1 * 1.05)));
    return {scale{0.0, std::log10(groundwave_last_km), canvas.width()},
            scale{std::log10(top), std::log10(top) - decades, canvas.height()}, top};
}

template <class Field>
void draw_curve(dot_canvas& canvas, const log_axes& a, const pen& p, Field field)
{
    dot_point points[dot_canvas::max_cols * 2];
    for (int x = 0; x < canvas.width(); ++x)
        points[x] = dot_point{x, a.y_dot(field(std::pow(10.0, a.x.value_at(x))))};
    canvas.polyline(points, canvas.width(), p);
}

void draw_axes(const log_axes& a)
{
    frame.draw_axis_lines();
    for (int k = 0; k <= decades; ++k) {
        const double v = a.top_mv_m / std::pow(10.0, k);
        const int row = frame.page_row_of(a.y_dot(v));
        char text[16];
        std::snprintf(text, sizeof text, "%g", v);
        frame.put_value_tick(row, text);
    }
    tick_labels labels(tick_label_row);
    for (double decade = 1.0; decade <= groundwave_last_km; decade *= 10.0)
        for (int m : {1, 2, 5}) {
            const double km = decade * m;
            if (km > groundwave_last_km)
                break;
            const int col = frame.page_col_of(a.x_dot(km));
            frame.put_argument_tick(col);
            char text[16];
            std::snprintf(text, sizeof text, "%g", km);
            labels.put(col, text);
        }
    put_text(unit_col, tick_label_row, "km", attr_text);
}

} // namespace

void draw_groundwave_page(const station& s, const antenna::evaluation& n)
{
    char title[96];
    std::snprintf(title, sizeof title,
                  "GROUND WAVE  Field (mV/m) against distance (km), %.0f kHz, %.2f mV/m at 1 km",
                  s.freq * 1000.0, n.field_1km);
    put_text(1, title_row, title, attr_title);
    dot_canvas canvas(plot_cols, plot_rows);
    const log_axes a = axes_for(canvas, n.field_1km);

    for (double level : levels_mv_m) {
        const int y = a.y_dot(level);
        canvas.hline(0, canvas.width() - 1, y, level_pen, 4, 2);
        char text[32];
        std::snprintf(text, sizeof text, "%gmV/m", level);
        put_text(side_label_col, frame.page_row_of(y), text, attr_level);
    }
    draw_curve(canvas, a, inverse_distance_pen, [&](double km) { return n.field_1km / km; });
    int land = 0;
    for (double sigma : groundwave_family_ms_m) {
        const groundwave::ground g(s.freq, sigma, family_permittivity(sigma));
        const bool sea = sigma == groundwave::sea_conductivity_ms_m;
        const pen p{sea ? attr_sea : attr_land[land++ % 2], starred(sigma) ? '*' : ' ', 3};
        draw_curve(canvas, a, p, [&](double km) { return g.field(n.field_1km, km); });
    }
    canvas.draw_into_page(plot_left, plot_top);
    draw_axes(a);

    std::string family = "Curves, top down:";
    for (double sigma : groundwave_family_ms_m)
        family += " " + conductivity_label(sigma) + (starred(sigma) ? "*" : "");
    family += " mS/m";
    put_text(1, family_row, family.c_str(), attr_text);
    char caption[96];
    std::snprintf(caption, sizeof caption,
                  "%.3f kW at %.3f MHz; sea eps 80, land eps 15; '.' inverse distance", s.pwr, s.freq);
    put_text(1, caption_row, caption, attr_text);
    console::gotoxy(1, key_row);
    conlib::rev_printf("CHART: <Tab> <PgDn> Figure 8  <PgUp> Figure 7  <Esc> <Enter> <Q> main screen");
}

} // namespace plot
