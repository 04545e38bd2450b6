// The raster of a chart: values to dots to cells, with no curses, so that tests can read every
// dot back from the page it is drawn into. A canvas is a block of cells of 2 x 4 dots each (a braille pattern's dots);
// x runs right and y runs down, both from 0 at the top-left dot. Each dot is drawn with a pen,
// and a cell shared by several pens takes the attribute and stand-in character of the pen with
// the highest rank, so a curve stays visible where a guide line crosses it.
//
// Drawn into the page, a cell with dots becomes an ordinary cell holding its pen's stand-in in
// its pen's attribute, marked as a braille cell with its dots: a Unicode terminal shows the
// dots, any other the stand-in ('*' for a curve, '-' for a level line, '.' for a guide). A pen
// whose stand-in is a space draws dots only: where braille cannot be shown its cells give way to
// the highest-ranked pen with a stand-in of its own, or stay blank, so a dense family of curves
// can show only a few of them there and stay readable.
#pragma once

namespace plot {

// A linear map of values onto dots 0 .. dots - 1: first on dot 0, last on the last dot. first may
// be above last (a y axis, whose values grow upward while dots grow downward).
struct scale {
    double first;
    double last;
    int dots;

    // Where a value falls, in dots (fractional).
    double position(double value) const { return (value - first) / (last - first) * (dots - 1); }
    // The dot a value falls on (nearest), not clipped.
    int dot_of(double value) const;
    // The value at the middle of a dot; the last dot's is last exactly (never a rounding past it,
    // which a chart reader would have to extrapolate).
    double value_at(int dot) const
    {
        return dot == dots - 1 ? last : first + (last - first) * dot / (dots - 1);
    }
};

struct pen {
    unsigned char attr; // PC attribute of the cells drawn
    char stand_in;      // the cell's character where braille cannot be shown
    int rank;           // the higher rank wins a shared cell
};

struct dot_point {
    int x;
    int y;
};

class dot_canvas {
public:
    static constexpr int max_cols = 80;
    static constexpr int max_rows = 25;

    // A blank canvas of cols x rows cells (at most the page's size).
    dot_canvas(int cols, int rows);

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    int width() const { return cols_ * 2; }  // in dots
    int height() const { return rows_ * 4; } // in dots

    // One dot; dots off the canvas are dropped.
    void dot(int x, int y, const pen& p);
    // Every dot of the straight line between two dots, both ends included.
    void line(dot_point from, dot_point to, const pen& p);
    // Lines through consecutive points.
    void polyline(const dot_point* points, int count, const pen& p);
    // A horizontal line from x0 to x1 on row y: dashes of dash dots with gaps of gap dots
    // (gap 0: solid), counted from x = 0 so that lines drawn in pieces keep one pattern.
    void hline(int x0, int x1, int y, const pen& p, int dash = 1, int gap = 0);
    // A vertical line in the same manner.
    void vline(int x, int y0, int y1, const pen& p, int dash = 1, int gap = 0);

    // The cell of a dot (0-based cell column and row).
    static int cell_col(int x) { return x / 2; }
    static int cell_row(int y) { return y / 4; }

    // Writes the cells with dots into the page, the canvas's top-left cell at (left, top),
    // 1-based; cells without dots are left as they are.
    void draw_into_page(int left, int top) const;

private:
    struct cell {
        unsigned char dots;
        pen owner;     // the attribute and, unless a space, the stand-in
        pen stood_for; // the highest-ranked pen with a stand-in; its rank is -1 while none
    };
    int cols_;
    int rows_;
    cell cells_[max_rows][max_cols];
};

} // namespace plot
