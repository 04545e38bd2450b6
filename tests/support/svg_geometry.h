// What an exhibit's SVG draws, read back from its text: every line, polyline, rectangle and
// circle as a mark, every text with the box its letters take, each with the groups it lies in,
// so that a test can ask which marks cross a label, independently of how the writer placed it.
//
// Coordinates are user units. A text's box is the placement helper's measure of it (its
// advance widths, rounded up) at its own x, y, anchor, size and weight, turned with it where it
// is an upright axis title. The light grid (strokes of the light greys) is marked as grid, and
// what lies under a clip path as clipped: a label's halo covers the first, and the second is
// drawn only inside a panel's plot area.
#pragma once

#include "plot/label_placement.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace svg_geometry {

// A group an element lies in: its order among the document's groups, its id and class.
struct group {
    int serial;
    std::string id, cls;
};

struct element {
    std::string name; // "line", "polyline", "rect", "circle", "text"
    std::map<std::string, std::string> attrs;
    std::vector<group> groups; // outermost first
    int order = 0;             // its place in the document
    bool grid = false, clipped = false;

    std::string attr(const std::string& key) const;
    bool in_group(const std::string& id_or_class) const;
    // The serial of the innermost group of that id or class, -1 when it lies in none.
    int group_serial(const std::string& id_or_class) const;
    // What it is, for a test's message: "polyline figure-8", "line in station-guides".
    std::string described() const;
};

// A line drawn: a polyline's points, a line's two, a rectangle's outline.
struct stroke {
    element of;
    std::vector<plot::point> points;
};

// A circle's outline (fill none) or a filled dot.
struct circle {
    element of;
    plot::point centre;
    double radius;
    bool filled;
};

struct text {
    element of;
    std::string content; // with the XML entities read back
    plot::box box;
};

struct drawing {
    std::vector<stroke> strokes;
    std::vector<circle> circles;
    std::vector<plot::box> filled_rects; // legends' boxes (not the page's background)
    std::vector<text> texts;
};

drawing parse(const std::string& svg);

// The marks (strokes not of the grid, outlines, dots, filled boxes, other texts) that come
// within clearance of the box, unless skip says to pass them by; clipped marks are passed by.
// Each is described for a test's message. A text drawn twice at the same place (a halo under
// its letters) counts as one with itself.
std::vector<std::string> marks_crossing(const drawing& d, const plot::box& b, double clearance,
                                        const std::function<bool(const element&)>& skip = nullptr);

// The strokes drawn under a clip path (a panel's or an inset's curves) that come within clearance
// of the box: for a label that lies inside the clip, where they are drawn.
std::vector<std::string> clipped_strokes_crossing(const drawing& d, const plot::box& b, double clearance);

// The texts whose content is that, in document order.
std::vector<const text*> texts_reading(const drawing& d, const std::string& content);

} // namespace svg_geometry
