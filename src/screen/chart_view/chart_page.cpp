// The chart pages of the chart view, drawn into the page of cells. Layout, 1-based:
//
//   row 1       title
//   rows 2-20   the plot: cells 5 to 72, 68 x 19 cells of 2 x 4 dots (136 x 76 dots); tick
//               values in columns 1 to 3 and the axis in column 4; the names of the curves or
//               levels in columns 74 to 80, on their rows at the right end of the plot
//   row 21      the frequency or height axis with its ticks
//   row 22      tick values, and the unit in column 75; row 23: Figure 8's heights in metres at the station's
//               frequency, Figure 7's note on the class A hold
//   row 24      caption: the station's numbers, led by the mark that stands for its point
//   row 25      the keys, in reverse video as the program's prompts are
//
// Every curve is sampled from the chart readers at the middle of every dot column (Figure 8's at
// the station's own height in its column) and drawn as lines between the samples, so steep parts
// stay joined. The station's point is a mark cell
// (a diamond in white on red: reverse video where there are no colours) at the cell of its dot,
// with dotted guides from it to the two axes.
#include "chart_view/chart_view.h"

#include "plot/groundwave_plot.h"
#include "plot/palette.h"

#include "chart_view/page_cells.h"
#include "chart_view/raster.h"

#include "conlib/conlib.h"
#include "console/braille.h"
#include "console/console.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace plot {
namespace {

constexpr int title_row = 1;
constexpr int plot_left = 5, plot_top = 2, plot_cols = 68, plot_rows = 19;
constexpr int axis_row = plot_top + plot_rows;
constexpr int tick_label_row = axis_row + 1;
constexpr int second_label_row = axis_row + 2;
constexpr int caption_row = 24;
constexpr int key_row = 25;
constexpr int side_label_col = plot_left + plot_cols + 1;
constexpr int unit_col = side_label_col + 1;

constexpr plot_cells frame{plot_left, plot_top, plot_cols, plot_rows};
constexpr char mark_char = 4; // the diamond

constexpr unsigned char attr_mark = 0x4F; // bright white on red: reverse without colours
constexpr unsigned char class_attr(int c) { return plot::palette::classes[c].pc_attr; }

constexpr pen guide_pen{attr_text, '.', 1};
constexpr pen level_pen(int c) { return pen{class_attr(c), '-', 2}; }
constexpr pen figure_8_pen{attr_title, '*', 3};
constexpr pen class_curve_pen(int c) { return pen{class_attr(c), '*', 3}; }

const char* const keys_on_figure_8 =
    "CHART: <Tab> <PgDn> Figure 7  <PgUp> Ground wave  <Esc> <Enter> <Q> main screen";
const char* const keys_on_figure_7 =
    "CHART: <Tab> <PgDn> Ground wave  <PgUp> Figure 8  <Esc> <Enter> <Q> main screen";

// The value axis: ticks from first to last by step, each with its value.
void draw_value_ticks(const scale& ys, double first, double last, double step)
{
    for (double v = first; v <= last + step / 1000; v += step) {
        int row = frame.page_row_of(ys.dot_of(v));
        char text[16];
        std::snprintf(text, sizeof text, "%3.0f", v);
        frame.put_value_tick(row, text);
    }
}

// The argument axis: a tick every step from first, and its value in format on the tick row.
void draw_argument_ticks(const scale& xs, double first, double last, double step, const char* format)
{
    tick_labels labels(tick_label_row);
    for (int k = 0;; ++k) {
        double v = first + k * step;
        if (v > last + step / 1000)
            break;
        int col = frame.page_col_of(xs.dot_of(v));
        frame.put_argument_tick(col);
        char text[16];
        std::snprintf(text, sizeof text, format, v);
        labels.put(col, text);
    }
}

// Names beside the right end of the plot, given from the top down as the curves or levels end
// there: each on its row or, where the one before took it, the row below; names pushed past
// the plot's last row move up together, so that their order is always the curves' order.
class side_labels {
public:
    void add(int row, const char* text, unsigned char attr)
    {
        label& l = labels_[count_++];
        l.row = count_ > 1 ? std::max(row, labels_[count_ - 2].row + 1) : row;
        std::snprintf(l.text, sizeof l.text, "%s", text);
        l.attr = attr;
    }
    void draw() const
    {
        int below = axis_row; // the row under the plot
        for (int i = count_ - 1; i >= 0; --i) {
            const int row = std::min(labels_[i].row, below - 1);
            put_text(side_label_col, row, labels_[i].text, labels_[i].attr);
            below = row;
        }
    }

private:
    struct label {
        int row;
        char text[16];
        unsigned char attr;
    };
    label labels_[class_count] = {};
    int count_ = 0;
};

// Dotted guides from the station's dot to the two axes.
void draw_guides(dot_canvas& canvas, dot_point station)
{
    canvas.vline(station.x, station.y, canvas.height() - 1, guide_pen, 1, 1);
    canvas.hline(0, station.x, station.y, guide_pen, 1, 1);
}

void draw_mark(dot_point station)
{
    put_cell(frame.page_col_of(station.x), frame.page_row_of(station.y), mark_char, attr_mark);
}

// The curve through the readings of f at every dot column. The column of the argument through
// (if any) is read there instead of at its middle, so that a station drawn at that argument sits
// on the curve even where the curve is steep.
template <typename Reading>
void draw_curve(dot_canvas& canvas, const scale& xs, const scale& ys, const pen& p, Reading f,
                const double* through = nullptr)
{
    dot_point points[dot_canvas::max_cols * 2];
    for (int x = 0; x < canvas.width(); ++x) {
        double at = through && xs.dot_of(*through) == x ? *through : xs.value_at(x);
        points[x] = dot_point{x, ys.dot_of(f(at))};
    }
    canvas.polyline(points, canvas.width(), p);
}

// Figure 7's note under the axis: the class A hold; and, for a tower below a class's height whose
// field meets that class's minimum (which the rule accepts in place of the height), that it
// meets by field, the hold then said more briefly to leave room.
struct note_text {
    char text[160]; // room for any number the format could give; the page cuts it at column 80
};
note_text figure_7_note(const antenna::evaluation& n)
{
    note_text note{};
    char by_field[32] = "";
    for (int c = 0; c < class_count; ++c)
        if (antenna::meets_by_field(n.classes[c]))
            std::snprintf(by_field + std::strlen(by_field), sizeof by_field - std::strlen(by_field),
                          "%s%s", *by_field ? ", " : "", n.classes[c].name);
    if (*by_field)
        std::snprintf(note.text, sizeof note.text,
                      "Class A held at %.0f m below %.2f MHz.  Meets by field: %s",
                      antenna::class_a_low_height, antenna::class_a_chart_mhz, by_field);
    else
        std::snprintf(note.text, sizeof note.text,
                      "Class A is held at %.0f m below %.2f MHz, as the evaluation holds it.",
                      antenna::class_a_low_height, antenna::class_a_chart_mhz);
    return note;
}

// The caption: the mark, then the station's numbers in normal video.
void draw_caption(const char* text)
{
    put_cell(1, caption_row, mark_char, attr_mark);
    put_text(3, caption_row, text, attr_text);
}

void draw_keys(const char* keys)
{
    console::gotoxy(1, key_row);
    conlib::rev_printf(keys);
}

void draw_figure_8(const station& s, const antenna::evaluation& n)
{
    put_text(1, title_row,
             "FIGURE 8  Effective field at 1 km for 1 kW (mV/m) against the antenna height", attr_title);
    dot_canvas canvas(plot_cols, plot_rows);
    const scale xs{fig8_wl_first, fig8_wl_last, canvas.width()};
    const tick_span fields = figure_8_fields(n);
    const scale ys{fields.last, fields.first, canvas.height()};
    const dot_point station{xs.dot_of(s.ant_wl), ys.dot_of(n.field_1kw_1km)};

    side_labels names;
    for (int c = 0; c < class_count; ++c) {
        int y = ys.dot_of(n.classes[c].min_field);
        canvas.hline(0, canvas.width() - 1, y, level_pen(c), 4, 2);
        char text[16];
        std::snprintf(text, sizeof text, "%s %.0f", n.classes[c].name, n.classes[c].min_field);
        names.add(frame.page_row_of(y), text, class_attr(c));
    }
    names.draw();
    draw_guides(canvas, station);
    draw_curve(canvas, xs, ys, figure_8_pen, figure_8_field, &s.ant_wl);
    canvas.draw_into_page(plot_left, plot_top);
    draw_mark(station);

    frame.draw_axis_lines();
    draw_value_ticks(ys, fields.first, fields.last, fields.step);
    draw_argument_ticks(xs, 0.05, fig8_wl_last, 0.05, "%.2f");
    put_text(unit_col, tick_label_row, "wl", attr_text);
    tick_labels metres(second_label_row);
    for (int k = 1; k * 0.05 <= fig8_wl_last; ++k) {
        char text[16];
        std::snprintf(text, sizeof text, "%.0f", metres_of(k * 0.05, s.freq));
        metres.put(frame.page_col_of(xs.dot_of(k * 0.05)), text);
    }
    put_text(unit_col, second_label_row, "m", attr_text);

    char caption[96];
    std::snprintf(caption, sizeof caption,
                  "%.3f wl (%.2f m at %.3f MHz)  %.2f mV/m for 1 kW  FIELD %c A  %c B/D  %c C", s.ant_wl,
                  n.height.m, s.freq, n.field_1kw_1km,
                  antenna::verdict_mark(n.classes[class_a].field_ok),
                  antenna::verdict_mark(n.classes[class_bd].field_ok),
                  antenna::verdict_mark(n.classes[class_c].field_ok));
    draw_caption(caption);
    draw_keys(keys_on_figure_8);
}

void draw_figure_7(const station& s, const antenna::evaluation& n)
{
    put_text(1, title_row,
             "FIGURE 7  Minimum antenna height (m) against the frequency, one curve per class",
             attr_title);
    dot_canvas canvas(plot_cols, plot_rows);
    const tick_span heights = figure_7_heights(n.height.m);
    const scale xs{fig7_mhz_first, fig7_mhz_last, canvas.width()};
    const scale ys{heights.last, heights.first, canvas.height()};
    const dot_point station{xs.dot_of(s.freq), ys.dot_of(n.height.m)};

    draw_guides(canvas, station);
    side_labels names;
    for (int c = 0; c < class_count; ++c) {
        auto cls = static_cast<station_class>(c);
        draw_curve(canvas, xs, ys, class_curve_pen(c), [cls](double f) { return min_height(cls, f); });
        names.add(frame.page_row_of(ys.dot_of(min_height(cls, fig7_mhz_last))), n.classes[c].name,
                  class_attr(c));
    }
    names.draw();
    canvas.draw_into_page(plot_left, plot_top);
    draw_mark(station);

    frame.draw_axis_lines();
    draw_value_ticks(ys, heights.first, heights.last, heights.step);
    draw_argument_ticks(xs, 0.6, fig7_mhz_last, 0.1, "%.1f");
    put_text(unit_col, tick_label_row, "MHz", attr_text);
    put_text(plot_left, second_label_row, figure_7_note(n).text, attr_text);

    char caption[96];
    std::snprintf(caption, sizeof caption,
                  "%.2f m at %.3f MHz   HEIGHT %c A %.1f m  %c B/D %.1f m  %c C %.1f m", n.height.m,
                  s.freq, antenna::verdict_mark(n.classes[class_a].height_ok),
                  n.classes[class_a].min_height_m, antenna::verdict_mark(n.classes[class_bd].height_ok),
                  n.classes[class_bd].min_height_m, antenna::verdict_mark(n.classes[class_c].height_ok),
                  n.classes[class_c].min_height_m);
    draw_caption(caption);
    draw_keys(keys_on_figure_7);
}

} // namespace

void draw_chart_page(chart which, const station& s)
{
    console::textattr(console::attr_normal);
    console::clrscr();
    console::braille::clear();
    const antenna::evaluation n = numbers_of(s);
    if (which == chart::figure_8)
        draw_figure_8(s, n);
    else if (which == chart::figure_7)
        draw_figure_7(s, n);
    else
        draw_groundwave_page(s, n);
}

} // namespace plot
