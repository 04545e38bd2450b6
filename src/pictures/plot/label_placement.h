// Where an exhibit's labels go. As a picture is laid out, what it draws is recorded as marks:
// the segments of its lines and curves, the outlines of its circles, and the boxes of its dots,
// legends and the labels already placed. A label then tries candidate spots in the caller's
// order of preference and takes the first whose box, with a little clearance, no mark crosses.
// The light grid is not recorded: a label's white halo covers it, as on a printed chart.
//
// Coordinates are SVG user units, y downward. Text is measured without the font: each
// character's advance in the sans-serif face the exhibits name (DejaVu Sans, as rsvg and the
// browsers take it), rounded up by the kind of character, so that a box holds its text in that
// face or any of like width.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plot {

struct point {
    double x, y;
};

// A rectangle.
struct box {
    double left, top, right, bottom;
    bool overlaps(const box& o) const
    {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool within(const box& o) const
    {
        return left >= o.left && right <= o.right && top >= o.top && bottom <= o.bottom;
    }
    box grown(double by) const { return box{left - by, top - by, right + by, bottom + by}; }
};

// The size and weight of a label's text, and how far its glyphs reach above and below the
// baseline (the face's tallest letters and its descenders, generously).
struct text_style {
    double font_size;
    bool bold = false;
    double ascent() const { return 0.8 * font_size; }
    double descent() const { return 0.25 * font_size; }
};

// The width a line of UTF-8 text takes at least in the style.
double text_width(const std::string& text, const text_style& style);

enum class text_anchor { start, middle, end };

// Where a label's text is set: a point on its baseline, and which part of the text is there
// (an SVG text's x, y and text-anchor).
struct text_spot {
    double x, baseline;
    text_anchor anchor;
};

// The anchor's name in SVG: "start", "middle" or "end".
const char* anchor_name(text_anchor a);

// The box the text takes set at the spot: from its tallest letters' height above the baseline
// to its descenders' depth below it, where it has any.
box text_box(const std::string& text, const text_style& style, const text_spot& spot);

// Spots for a label beside a point, each distance away from it, the nearest first: at each
// distance the four corners (above right, above left, below right, below left), then right,
// left, above and below.
std::vector<text_spot> spots_around(point p, const text_style& style,
                                    const std::vector<double>& distances);

// Which side of a line a label goes: above or below a horizontal one, right or left of a
// vertical one.
enum class side { above, below, right, left };

// Spots for a label on one side of a horizontal or vertical line from a to b, gap away from it,
// every step from a's end towards b; beside a horizontal line the text begins nearest a, and
// the last spot sets it flush against b's end.
std::vector<text_spot> spots_beside(point a, point b, side where, double gap, double step,
                                    const text_style& style);

// What a page has drawn so far, for the labels to keep clear of. Each mark may name an owner (a
// curve, a station's guides, a family of curves), and a label may be let lie on the marks of
// the owners it names as its own.
class page_marks {
public:
    static constexpr int nobody = -1;

    // clearance: how near a mark may come to a label's box.
    explicit page_marks(double clearance) : clearance_(clearance) {}
    // The labels placed from now on may come this near the marks.
    void set_clearance(double clearance) { clearance_ = clearance; }

    void add_line(point a, point b, int owner = nobody);
    // A polyline through the points.
    void add_polyline(const std::vector<point>& points, int owner = nobody)
    {
        for (std::size_t i = 1; i < points.size(); ++i)
            add_line(points[i - 1], points[i], owner);
    }
    // A polyline through points, each a pair of x and y (as the SVG writer takes them).
    void add_polyline(const std::vector<std::pair<double, double>>& points, int owner = nobody)
    {
        for (std::size_t i = 1; i < points.size(); ++i)
            add_line(point{points[i - 1].first, points[i - 1].second},
                     point{points[i].first, points[i].second}, owner);
    }
    // A rectangle's four edges.
    void add_frame(const box& b, int owner = nobody);
    // A circle's outline: a label may lie inside or outside it, but not across it.
    void add_circle(point centre, double radius, int owner = nobody);
    // An area a label may not cover: a dot, a legend, another label.
    void add_box(const box& b, int owner = nobody);
    // A label's text, set at the spot, as an area.
    void add_text(const std::string& text, const text_style& style, const text_spot& spot,
                  int owner = nobody);

    // How many marks, other than those of the owners except, come within the clearance of b.
    int crossings(const box& b, const std::vector<int>& except = {}) const
    {
        return count_crossings(b, except, std::numeric_limits<int>::max());
    }
    bool clear(const box& b, const std::vector<int>& except = {}) const
    {
        return count_crossings(b, except, 1) == 0;
    }

    // The first of the spots at which the text lies within bounds, clear of every mark but
    // except's; none if there is no such spot.
    std::optional<text_spot> first_clear(const std::string& text, const text_style& style,
                                         const std::vector<text_spot>& spots, const box& bounds,
                                         const std::vector<int>& except = {}) const;

    // The spot, within bounds, whose box the fewest marks cross (the first of those), where no
    // spot is clear; none if no spot lies within bounds.
    std::optional<text_spot> least_crossed(const std::string& text, const text_style& style,
                                           const std::vector<text_spot>& spots, const box& bounds,
                                           const std::vector<int>& except = {}) const;

private:
    struct segment {
        point a, b;
        box reach; // the smallest box that holds a and b, kept to pass a far label by quickly
        int owner;
    };
    struct circle {
        point centre;
        double radius;
        int owner;
    };
    struct area {
        box b;
        int owner;
    };
    // The marks that cross b, counted up to enough.
    int count_crossings(const box& b, const std::vector<int>& except, int enough) const;

    double clearance_;
    std::vector<segment> segments_;
    std::vector<circle> circles_;
    std::vector<area> areas_;
};

} // namespace plot
