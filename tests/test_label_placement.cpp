// The labels' placement helper: its measure of text holds the letters as the exhibits' face
// draws them, a mark crosses a label's box exactly when some of it comes within the clearance,
// a label may lie on its own marks only, and the first clear spot in the caller's order wins.
#include "plot/label_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace label_placement_tests {

namespace {

using plot::box;
using plot::page_marks;
using plot::point;
using plot::text_anchor;
using plot::text_spot;
using plot::text_style;

// The width of each text's ink as rsvg-convert draws it in DejaVu Sans (the face the exhibits'
// sans-serif comes to), measured on a rendering: the measure must hold it, and not by much more
// than a quarter, or labels would be kept from room they fit in.
TEST(LabelPlacement, TextWidthHoldsTheDrawnLettersWithLittleToSpare)
{
    struct Case {
        const char* name;
        std::string text;
        text_style style;
        double drawn_width;
    } cases[] = {
        {"a station's label, bold", "0.620 wl, 439.88 mV/m", {13, true}, 167},
        {"the same, book", "0.620 wl, 439.88 mV/m", {13, false}, 151},
        {"a contour's callout", "2 mV/m at 41.5 km", {12, true}, 127},
        {"a curve's name", "5000", {10, false}, 25},
        {"a tick's decade", "0.0001", {11, false}, 38},
        {"the widest letters, bold", "MWOmw", {13, true}, 64},
        {"descenders and a capital", "Cjpgy", {13, false}, 37},
        {"a narrow name", "0.1", {10, false}, 15},
    };
    for (const Case& c : cases) {
        const double width = plot::text_width(c.text, c.style);
        EXPECT_GE(width, c.drawn_width) << c.name;
        EXPECT_LE(width, 1.3 * c.drawn_width) << c.name;
    }
    // A character outside ASCII counts once, however many bytes it takes.
    EXPECT_EQ(plot::text_width("90\xC2\xB0", text_style{10}), plot::text_width("90W", text_style{10}));
}

TEST(LabelPlacement, ATextsBoxFollowsItsAnchorAndItsDescenders)
{
    const text_style style{10};
    const double w = plot::text_width("100", style);
    struct Case {
        const char* name;
        text_anchor anchor;
        double left;
    } cases[] = {{"start", text_anchor::start, 50},
                 {"middle", text_anchor::middle, 50 - w / 2},
                 {"end", text_anchor::end, 50 - w}};
    for (const Case& c : cases) {
        const box b = plot::text_box("100", style, text_spot{50, 20, c.anchor});
        EXPECT_DOUBLE_EQ(b.left, c.left) << c.name;
        EXPECT_DOUBLE_EQ(b.right - b.left, w) << c.name;
        EXPECT_DOUBLE_EQ(b.top, 20 - style.ascent()) << c.name;
        EXPECT_DOUBLE_EQ(b.bottom, 20) << c.name << ": digits end on the baseline";
    }
    EXPECT_DOUBLE_EQ(plot::text_box("mV/m", style, text_spot{0, 20, text_anchor::start}).bottom,
                     20 + style.descent());
}

// A box from (10, 10) to (30, 20), and marks near it, with a clearance of 2.
TEST(LabelPlacement, AMarkCrossesTheBoxWhereItComesWithinTheClearance)
{
    const box label{10, 10, 30, 20};
    struct Case {
        const char* name;
        point a, b;
        bool crosses;
    } lines[] = {
        {"through the middle", {0, 15}, {40, 15}, true},
        {"wholly inside", {12, 12}, {14, 14}, true},
        {"ending inside", {0, 0}, {20, 15}, true},
        {"a diagonal across a corner", {0, 25}, {25, 0}, true},
        {"a diagonal past a corner, within the clearance", {0, 17}, {17, 0}, true},
        {"a diagonal clear of a corner", {0, 14}, {14, 0}, false},
        {"along the top, within the clearance", {0, 8.5}, {40, 8.5}, true},
        {"along the top, beyond the clearance", {0, 7.5}, {40, 7.5}, false},
        {"vertical, right of the box", {33, 0}, {33, 40}, false},
        {"short of the box", {0, 15}, {7, 15}, false},
        {"a point", {20, 15}, {20, 15}, true},
    };
    for (const Case& c : lines) {
        page_marks marks(2);
        marks.add_line(c.a, c.b);
        EXPECT_EQ(!marks.clear(label), c.crosses) << c.name;
    }
    struct Ring {
        const char* name;
        point centre;
        double radius;
        bool crosses;
    } rings[] = {
        {"round the box, clear of it", {20, 15}, 30, false},
        {"inside the box", {20, 15}, 3, true},
        {"through a corner", {0, 0}, 15, true},
        {"beside the box", {60, 15}, 20, false},
    };
    for (const Ring& c : rings) {
        page_marks marks(2);
        marks.add_circle(c.centre, c.radius);
        EXPECT_EQ(!marks.clear(label), c.crosses) << c.name;
    }
    page_marks areas(2);
    areas.add_box(box{31, 0, 40, 40});
    EXPECT_FALSE(areas.clear(label)) << "an area within the clearance";
    areas = page_marks(0.5);
    areas.add_box(box{31, 0, 40, 40});
    EXPECT_TRUE(areas.clear(label)) << "the same area with less clearance";
}

TEST(LabelPlacement, ALabelMayLieOnTheMarksOfTheOwnersItNames)
{
    page_marks marks(1);
    const int curve = 3, guide = 4;
    marks.add_polyline(std::vector<point>{{0, 0}, {10, 10}, {20, 20}}, curve);
    marks.add_line({0, 15}, {40, 15}, guide);
    const box on_both{8, 12, 18, 18};
    EXPECT_EQ(marks.crossings(on_both), 2);
    EXPECT_EQ(marks.crossings(on_both, {curve}), 1);
    EXPECT_TRUE(marks.clear(on_both, {curve, guide}));
    marks.add_box(box{9, 13, 11, 14}); // a mark of no owner: no label's own
    EXPECT_FALSE(marks.clear(on_both, {curve, guide}));
}

TEST(LabelPlacement, TheFirstClearSpotInsideTheBoundsWins)
{
    const text_style style{10};
    page_marks marks(1);
    marks.add_line({0, 50}, {200, 50}); // a line across at y = 50
    const std::vector<text_spot> spots = {
        {100, 55, text_anchor::middle},  // on the line
        {180, 40, text_anchor::start},   // above it, but running out of the bounds
        {100, 40, text_anchor::middle},  // above it, inside
        {100, 70, text_anchor::middle}}; // below it
    const box bounds{0, 0, 200, 100};
    const auto spot = marks.first_clear("label", style, spots, bounds);
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->x, 100);
    EXPECT_EQ(spot->baseline, 40);
    EXPECT_FALSE(marks.first_clear("label", style, {spots[0], spots[1]}, bounds));
    const auto least = marks.least_crossed("label", style, {spots[0], spots[1]}, bounds);
    ASSERT_TRUE(least) << "the spot inside the bounds, crossed as it is";
    EXPECT_EQ(least->baseline, 55);
}

// Around a point the spots go nearest first, and at each distance clear of the point itself;
// beside a line they keep its gap and run from the line's first end.
TEST(LabelPlacement, CandidateSpotsKeepTheirDistance)
{
    const text_style style{12, true};
    const point p{300, 200};
    const std::vector<text_spot> around = plot::spots_around(p, style, {10, 20});
    ASSERT_EQ(around.size(), 16u);
    for (std::size_t i = 0; i < around.size(); ++i) {
        const double d = i < 8 ? 10 : 20;
        const box b = plot::text_box("2 mV/m", style, around[i]);
        const box near_point{p.x - d + 0.01, p.y - d + 0.01, p.x + d - 0.01, p.y + d - 0.01};
        EXPECT_FALSE(b.overlaps(near_point)) << "spot " << i;
    }
    const std::vector<text_spot> above =
        plot::spots_beside(p, {100, 200}, plot::side::above, 3, 10, style);
    ASSERT_GE(above.size(), 2u);
    EXPECT_EQ(above.front().anchor, text_anchor::end) << "leftwards, the text ends nearest p";
    EXPECT_GT(above[0].x, above[1].x);
    for (const text_spot& s : above)
        EXPECT_LE(plot::text_box("2 mV/m", style, s).bottom, 197);
    EXPECT_EQ(above.back().anchor, text_anchor::start) << "the last flush against the far end";
    EXPECT_EQ(above.back().x, 103);
    for (const text_spot& s : plot::spots_beside(p, {300, 400}, plot::side::left, 4, 10, style)) {
        const box b = plot::text_box("2 mV/m", style, s);
        EXPECT_LE(b.right, 296);
        EXPECT_GE(b.top, 200);
    }
}

} // namespace

} // namespace label_placement_tests
