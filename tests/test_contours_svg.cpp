// The contours' exhibit: a standalone document with a line per contour through its azimuths,
// closed when the study goes all round and broken where a distance is missing, each contour
// labelled with its field, the table of nearest and farthest distances, and the exhibit line.
#include "plot/contours_svg.h"
#include "support/text_pattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>

namespace contours_svg_tests {

namespace {

using coverage::azimuth_contours;

int count_of(const std::string& text, const std::string& what)
{
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Eight azimuths, two contours; the outer one 40 km to the east and 10 km elsewhere.
std::vector<azimuth_contours> eight_azimuths()
{
    std::vector<azimuth_contours> rows;
    for (int a = 0; a < 360; a += 45)
        rows.push_back({double(a), 100.0, {5.0, a == 90 ? 40.0 : 10.0}});
    return rows;
}

std::string svg_of(const std::vector<azimuth_contours>& rows,
                   std::vector<double> values = {2.0, 0.5})
{
    const plot::contours_exhibit e{&rows,
                                   std::move(values),
                                   1.0,
                                   "100 mV/m all round",
                                   "5 mS/m",
                                   coverage::mixed_path_method::equivalent_distance,
                                   {"varnok 1.0", "2026-12-30", "K<A&A>"}};
    std::ostringstream out;
    EXPECT_TRUE(plot::write_contours_svg(out, e));
    return out.str();
}

// The points of each contour's polylines, in document order.
std::vector<std::string> contour_points(const std::string& svg, const std::string& field)
{
    std::vector<std::string> found;
    const text_pattern line("<polyline fill=\"none\" class=\"contour\" data-field=\"" + field +
                            "\"[^>]* points=\"([^\"]*)\"");
    for (const text_match& m : line.matches_in(svg))
        found.push_back(m[1]);
    return found;
}

TEST(ContoursSvg, AStandaloneDocumentWithEachContourLabelled)
{
    const std::string svg = svg_of(eight_azimuths());
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0U);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    EXPECT_NE(svg.find("<title>Ground-wave contours around the station, 47 CFR 73.183</title>"),
              std::string::npos);
    EXPECT_EQ(count_of(svg, "class=\"contour-label\""), 2);
    EXPECT_NE(svg.find(">2 mV/m</text>"), std::string::npos);
    EXPECT_NE(svg.find(">0.5 mV/m</text>"), std::string::npos);
    // The table: the outer contour's farthest is east, its nearest the first of the 10 km.
    EXPECT_NE(svg.find("class=\"farthest\">40.00 km at 90\xC2\xB0</text>"), std::string::npos);
    EXPECT_NE(svg.find("class=\"nearest\">10.00 km at 0\xC2\xB0</text>"), std::string::npos);
    // The station's name, escaped, in the caption; who made it and when under it.
    EXPECT_NE(svg.find("Station K&lt;A&amp;A&gt;. 1.000 MHz"), std::string::npos);
    EXPECT_NE(svg.find("id=\"made\">Made by varnok 1.0 on 2026-12-30.</text>"), std::string::npos);
    for (const char* outside : {"<script", "href", "url(", "<image", "@import", "<foreignObject"})
        EXPECT_EQ(svg.find(outside), std::string::npos) << outside;
}

struct xy {
    double x, y;
};

// The n-th point of a polyline's points.
xy point_at(const std::string& points, int n)
{
    std::size_t at = 0;
    for (int i = 0; i < n; ++i)
        at = points.find(' ', at) + 1;
    return {std::stod(points.substr(at)), std::stod(points.substr(points.find(',', at) + 1))};
}

xy station_of(const std::string& svg)
{
    const text_match m =
        text_pattern("<circle cx=\"([0-9.]+)\" cy=\"([0-9.]+)\"[^>]*id=\"station\"").first_in(svg);
    EXPECT_FALSE(m.empty());
    return m.empty() ? xy{} : xy{std::stod(m[1]), std::stod(m[2])};
}

// A study all round closes each contour on itself, drawn a degree at a time; north is up and
// the bearings run clockwise, to scale: the outer contour's 40 km due east lies four times as
// far from the station as its 10 km due north.
TEST(ContoursSvg, ContoursAllRoundAreClosedNorthUpToScale)
{
    const std::string svg = svg_of(eight_azimuths());
    for (const char* field : {"2", "0.5"}) {
        const auto lines = contour_points(svg, field);
        ASSERT_EQ(lines.size(), 1u) << field;
        const std::string& pts = lines[0];
        EXPECT_EQ(pts.substr(0, pts.find(' ')), pts.substr(pts.rfind(' ') + 1)) << field;
        EXPECT_EQ(count_of(pts, ","), 361) << field; // 360 steps and the closing point
    }
    const xy station = station_of(svg);
    const std::string outer = contour_points(svg, "0.5")[0];
    const xy north = point_at(outer, 0), east = point_at(outer, 90);
    EXPECT_NEAR(north.x, station.x, 0.01);
    EXPECT_LT(north.y, station.y);
    EXPECT_NEAR(east.y, station.y, 0.01);
    EXPECT_GT(east.x, station.x);
    EXPECT_NEAR((east.x - station.x) / (station.y - north.y), 4.0, 0.01);
}

// A missing distance breaks the contour there: one gap leaves one open line through north, two
// gaps two lines; a study over part of the circle is not closed.
TEST(ContoursSvg, MissingDistancesBreakTheLine)
{
    auto rows = eight_azimuths();
    rows[2].contour_km[1].reset(); // 90 degrees
    auto lines = contour_points(svg_of(rows), "0.5");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].substr(0, lines[0].find(' ')), lines[0].substr(lines[0].rfind(' ') + 1));
    rows[6].contour_km[1].reset(); // 270 degrees
    EXPECT_EQ(contour_points(svg_of(rows), "0.5").size(), 2u);
    EXPECT_NE(svg_of(rows).find("none at 2 azimuths"), std::string::npos);

    const auto all_round = eight_azimuths();
    const std::vector<azimuth_contours> half(all_round.begin(), all_round.begin() + 5);
    lines = contour_points(svg_of(half), "2");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(count_of(lines[0], ","), 181); // 0 to 180 degrees, not closed round
}

// A contour's value found by a computation (the night's limit, 8.80307... mV/m) is labelled to
// four figures, and its distances, as the rows write them, to 0.01 km.
TEST(ContoursSvg, AComputedFieldToFourFiguresAndDistancesToAHundredthOfAKilometre)
{
    const std::string svg = svg_of(eight_azimuths(), {8.8030714, 0.5});
    EXPECT_NE(svg.find(">8.803 mV/m</text>"), std::string::npos);
    EXPECT_EQ(svg.find(">8.80307"), std::string::npos);
    EXPECT_NE(svg.find("class=\"nearest\">5.00 km at 0\xC2\xB0</text>"), std::string::npos);
}

} // namespace

} // namespace contours_svg_tests
