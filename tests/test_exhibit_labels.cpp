// The exhibits' labels, read back from the SVG each writes: no line, curve, guide, dot, legend
// or other label crosses them (the light grid under their halos aside), and what a picture
// cannot show is named in its caption. The cases are those where labels collided: Figure 8's
// station label on class A's 275 line and on the curve, the ground-wave picture's curve names
// under the bold curve and its contours' distances crossed by the family, the survey's ring
// values under the pattern, and a survey's decades printed one over another.
#include "groundwave/groundwave.h"
#include "plot/groundwave_plot.h"
#include "plot/plot.h"
#include "support/cli_run.h"
#include "support/svg_geometry.h"
#include "support/temp_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace exhibit_labels_tests {

namespace {

using svg_geometry::element;

// A label's box must be clear of every mark by a unit: less than the writers keep, more than
// rounding.
constexpr double clearance = 1.0;

std::string joined(const std::vector<std::string>& items)
{
    std::string all;
    for (const std::string& item : items)
        all += (all.empty() ? "" : "; ") + item;
    return all;
}

// The page's extent from the viewBox.
plot::box page_of(const std::string& svg)
{
    double w = 0, h = 0;
    std::sscanf(svg.c_str() + svg.find("viewBox=\"0 0 ") + 13, "%lf %lf", &w, &h);
    return plot::box{0, 0, w, h};
}

struct station_case {
    const char* name;
    plot::chart chart;
    plot::station station;
    bool room_off_its_guides; // whether a spot near the point is clear of the station's guides too
};

// The station's label (the last text of the group "station") crosses nothing but, where no
// spot near the point has room, the station's own guides; it lies on the page, clear of the
// title.
TEST(ExhibitLabels, TheStationsLabelOnTheChartsCrossesNoLine)
{
    using plot::chart;
    const auto since_2016 = antenna::rule::since_2016;
    const station_case cases[] = {
        {"on class A's 275 line: 0.200 wl at 1 MHz, 90 radials of 0.2 wl (-25.8)",
         chart::figure_8,
         {1.0, 0.2, 1.0, since_2016, -25.8},
         true},
        {"on the curve, high on the chart: 0.62 wl at 1.6 MHz",
         chart::figure_8,
         {1.6, 0.62, 1.0},
         false},
        {"in the top right corner: 0.625 wl", chart::figure_8, {1.2, 0.625, 1.0}, false},
        {"the shortest tower, on class C's 2016 line with a correction",
         chart::figure_8,
         {1.7, 0.05, 50, since_2016, -38.7},
         true},
        {"mid-chart: a quarter wave", chart::figure_8, {1.0, 0.25, 1.0}, true},
        {"Figure 7, a tall tower near 1.2 MHz (the legend moved left)",
         chart::figure_7,
         {1.2, 0.625, 1.0},
         true},
        {"Figure 7, on class A's held height at 0.74 MHz", chart::figure_7, {0.74, 0.375, 1.0}, true},
        {"Figure 7, the shortest tower at 1.7 MHz", chart::figure_7, {1.7, 0.05, 1.0}, true},
    };
    for (const station_case& c : cases) {
        std::ostringstream out;
        ASSERT_TRUE(plot::write_svg(out, c.chart, c.station)) << c.name;
        const std::string svg = out.str();
        const svg_geometry::drawing d = svg_geometry::parse(svg);
        const svg_geometry::text* label = nullptr;
        for (const auto& t : d.texts)
            if (t.of.in_group("station"))
                label = &t;
        ASSERT_TRUE(label) << c.name;
        const auto its_guides = [&c](const element& e) {
            return !c.room_off_its_guides && e.in_group("station-guides");
        };
        EXPECT_EQ(joined(svg_geometry::marks_crossing(d, label->box, clearance, its_guides)), "")
            << c.name << ": '" << label->content << "'";
        EXPECT_TRUE(label->box.within(page_of(svg))) << c.name;
        EXPECT_GT(label->box.top, 40.0) << c.name << ": under the title";
    }
}

struct groundwave_case {
    const char* name;
    plot::groundwave_station station;
};

const groundwave_case groundwave_cases[] = {
    {"the station's ground one of the family's, three contours",
     {1.0, 305.7, 8.0, 15.0, {2, 0.5, 0.025}}},
    {"sea water at 1.7 MHz, the curves bunched", {1.7, 305.7, 5000.0, 80.0, {2, 0.5}}},
    {"sea water at 0.7 MHz, four contours far out", {0.7, 305.7, 5000.0, 80.0, {2, 0.5, 0.1, 0.025}}},
    {"a ground of none of the family's, near the tower", {1.0, 305.7, 7.0, 15.0, {200, 20}}},
    {"a contour nearer than 1 km, across the plot", {1.0, 305.7, 8.0, 15.0, {500, 2}}},
    {"poor ground at 0.54 MHz, a weak station", {0.54, 100.0, 0.5, 15.0, {0.5, 0.1}}},
    {"5 mS/m at 1 MHz, the poorest grounds' curves bunched", {1.0, 305.7, 5.0, 15.0, {2, 0.5}}},
};

std::string groundwave_picture(const plot::groundwave_station& s)
{
    std::ostringstream out;
    EXPECT_TRUE(plot::write_groundwave_svg(out, s));
    return out.str();
}

// A contour's distance crosses nothing at all: no curve of the family, no guide (its own or
// another's), no other label.
TEST(ExhibitLabels, TheContoursDistancesCrossNoCurveOrGuide)
{
    for (const groundwave_case& c : groundwave_cases) {
        const svg_geometry::drawing d = svg_geometry::parse(groundwave_picture(c.station));
        int labels = 0;
        for (const auto& t : d.texts) {
            if (!t.of.in_group("contour"))
                continue;
            ++labels;
            EXPECT_EQ(joined(svg_geometry::marks_crossing(d, t.box, clearance)), "")
                << c.name << ": '" << t.content << "'";
        }
        EXPECT_GT(labels, 0) << c.name;
    }
}

// A curve's name lies on its own curve, over the other lines: no bold curve, inverse-distance
// line, guide or label crosses it, and none of the family's other thin curves either, though
// where the family bunches they may come near (the 0.1 and 0.5 mS/m names lay across their
// neighbours). The name of a ground that is the station's own is drawn after the bold curve,
// which lies over its thin one: it was drawn under it.
TEST(ExhibitLabels, TheCurvesNamesLieOverEveryLineButTheFamilys)
{
    for (const groundwave_case& c : groundwave_cases) {
        const std::string svg = groundwave_picture(c.station);
        const svg_geometry::drawing d = svg_geometry::parse(svg);
        const std::string own = plot::conductivity_label(c.station.conductivity_ms_m);
        bool own_in_family = false;
        for (double sigma : plot::groundwave_family_ms_m)
            own_in_family =
                own_in_family || (sigma == c.station.conductivity_ms_m &&
                                  plot::family_permittivity(sigma) == c.station.permittivity);
        int bold_order = -1;
        for (const auto& s : d.strokes)
            if (s.of.attr("id") == "station-ground")
                bold_order = s.of.order;
        ASSERT_GE(bold_order, 0) << c.name;
        int names = 0;
        for (const auto& t : d.texts) {
            if (t.of.attr("font-size") != "10") // the curves' names, the picture's only small text
                continue;
            ++names;
            const bool owns_the_bold = own_in_family && t.content == own;
            const auto family_or_own = [&](const element& e) {
                return e.in_group("family") || (owns_the_bold && e.attr("id") == "station-ground");
            };
            EXPECT_EQ(joined(svg_geometry::marks_crossing(d, t.box, 0.25, family_or_own)), "")
                << c.name << ": '" << t.content << "'";
            const auto its_own = [&](const element& e) {
                return e.attr("id") == "ground-" + t.content ||
                       (owns_the_bold && e.attr("id") == "station-ground") || !e.in_group("family");
            };
            EXPECT_EQ(joined(svg_geometry::marks_crossing(d, t.box, 0.0, its_own)), "")
                << c.name << ": '" << t.content << "' crossed by the family's other curves";
            EXPECT_GT(t.of.order, bold_order)
                << c.name << ": '" << t.content << "' under the bold curve";
        }
        EXPECT_GT(names, 0) << c.name;
        if (own_in_family) {
            EXPECT_FALSE(svg_geometry::texts_reading(d, own).empty())
                << c.name << ": its own ground named";
        }
    }
}

// What the ground-wave picture leaves out is named in a caption line: a contour off the field
// axis was dropped without a word. The note fits the page.
TEST(ExhibitLabels, TheGroundWaveCaptionNamesWhatIsNotDrawn)
{
    struct Case {
        const char* name;
        plot::groundwave_station station;
        std::string note; // empty: no note
    } cases[] = {
        {"every contour on the axes, the curves bunched where they fall (1 MHz): five names with no "
         "room clear of their neighbours",
         {1.0, 305.7, 5000, 80, {2, 0.5}},
         "Not drawn: the names of the 30, 10, 5, 4 and 0.5 mS/m curves, for want of room."},
        {"one above the field axis",
         {1.0, 305.7, 5000, 80, {5000, 2}},
         "Not drawn: the 5000 mV/m contour, off the field axis (0.0001 to 1000 mV/m); the names of the 30, 10, 5, 4 and 0.5 mS/m curves, for want of room."},
        {"one on the axis's top edge, one below its foot",
         {1.0, 305.7, 5000, 80, {1000, 1e-9, 0.5}},
         "Not drawn: the 1000 and 1e-09 mV/m contours, off the field axis (0.0001 to 1000 mV/m); the names of the 30, 10, 5, 4 and 0.5 mS/m curves, for want of room."},
        {"a curve hemmed in by the bold one, others by their neighbours",
         {1.0, 305.7, 8, 15, {2, 0.5}},
         "Not drawn: the names of the 30, 10, 5, 4 and 0.5 mS/m curves, for want of room."},
        {"both, on two lines",
         {1.0, 305.7, 8, 15, {2, 1e-9}},
         "Not drawn: the 1e-09 mV/m contour, off the field axis (0.0001 to 1000 mV/m); the names of the 30, 10, 5, 4 and 0.5 mS/m curves, for want of room."},
    };
    for (const Case& c : cases) {
        const std::string svg = groundwave_picture(c.station);
        const svg_geometry::drawing d = svg_geometry::parse(svg);
        std::string note;
        double caption_y = 0, note_y = 0;
        for (const auto& t : d.texts) {
            if (t.of.attr("id") == "caption")
                caption_y = t.box.bottom;
            if (t.of.attr("id") == "left-out" || (note_y > 0 && t.of.attr("id").empty())) {
                note += (note.empty() ? "" : " ") + t.content, note_y = t.box.bottom;
                EXPECT_LE(t.box.right, page_of(svg).right - 4) << c.name << ": " << t.content;
            }
        }
        EXPECT_EQ(note, c.note) << c.name;
        if (!c.note.empty()) {
            EXPECT_GT(note_y, caption_y) << c.name << ": under the caption";
            const std::size_t desc = svg.find("<desc>");
            EXPECT_NE(svg.substr(desc, svg.find("</desc>") - desc).find(c.note), std::string::npos)
                << c.name << ": in the description too";
        }
    }
}

// A survey file of radials with their bearings and fields at 1 km over a ground, each with
// points every half km to 20 km from the ground-wave model.
struct radial_spec {
    const char* label;
    double bearing, field_1km, conductivity;
};

std::string survey_of(const std::vector<radial_spec>& radials, double scale = 1.0)
{
    std::string text = "radial,bearing,distance,field\n";
    for (const radial_spec& r : radials) {
        const groundwave::ground g(1.0, r.conductivity, 15.0);
        for (int k = 1; k <= 40; ++k) {
            char line[120];
            std::snprintf(line, sizeof line, "%s,%g,%g,%.9g\n", r.label, r.bearing, 0.5 * k,
                          g.field(r.field_1km, 0.5 * k) * scale);
            text += line;
        }
    }
    return text;
}

std::string survey_exhibit(const std::string& csv)
{
    temp_file file(csv);
    const CliRun r = run_cli({"--survey", file.path(), "-f", "1", "-H", "60m", "--plot", "survey"});
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
}

// Eight radials about 300 mV/m at 1 km, where most stations are: the pattern and the effective
// field's circle lie on the 300 ring all round, and its value has no room anywhere on it.
const std::vector<radial_spec> near_300 = {{"N", 0, 310, 8},    {"NE", 45, 290, 6},  {"E", 90, 305, 10},
                                           {"SE", 135, 280, 5}, {"S", 180, 320, 12}, {"SW", 225, 295, 8},
                                           {"W", 270, 300, 4},  {"NW", 315, 285, 8}};
// Six radials of a lopsided pattern, whose rings' values all find room.
const std::vector<radial_spec> lopsided = {{"R1", 0, 300, 8},   {"R2", 60, 240, 8},
                                           {"R3", 120, 180, 8}, {"R4", 180, 210, 8},
                                           {"R5", 240, 270, 8}, {"R6", 300, 330, 8}};

// The rings' values cross no mark of the pattern (its outline, the effective field's circle,
// the radials' points and names, the bearings' names) nor each other; a value with no room is
// named in the caption, with the rings' step.
TEST(ExhibitLabels, TheRingsValuesLieClearOfThePattern)
{
    struct Case {
        const char* name;
        std::vector<radial_spec> radials;
        std::vector<std::string> drawn;
        std::string note;
    } cases[] = {
        {"about 300 mV/m",
         near_300,
         {"100", "200", "400"},
         "Not drawn: the value of the 300 mV/m ring (rings every 100 mV/m), for want of room."},
        {"a lopsided pattern", lopsided, {"100", "200", "300", "400"}, ""},
    };
    for (const Case& c : cases) {
        const svg_geometry::drawing d = svg_geometry::parse(survey_exhibit(survey_of(c.radials)));
        std::vector<std::string> drawn;
        std::string note;
        for (const auto& t : d.texts) {
            if (t.of.attr("id") == "left-out")
                note = t.content;
            if (!t.of.in_group("polar-pattern") || t.of.attr("paint-order").empty())
                continue;
            drawn.push_back(t.content);
            EXPECT_EQ(joined(svg_geometry::marks_crossing(d, t.box, clearance)), "")
                << c.name << ": ring value " << t.content;
        }
        EXPECT_EQ(drawn, c.drawn) << c.name;
        EXPECT_EQ(note, c.note) << c.name;
    }
}

// A survey whose fields run from 1e-30 mV/m to hundreds spans some thirty decades in 166 units:
// its decades were labelled one over another (and written out to thirty places). The labels of
// each panel keep apart, from its axis's title too, and still read as a log scale: every label
// lies where its value falls between the first and the last.
TEST(ExhibitLabels, ASurveysDecadesKeepApartOverAnyRangeOfFields)
{
    struct Case {
        const char* name;
        std::string csv;
    } cases[] = {
        {"fields of 1e-30 among ordinary ones",
         [] {
             std::string csv = "radial,bearing,distance,field\n";
             for (const char* radial : {"N,0", "E,120", "W,240"})
                 for (int k = 1; k <= 12; ++k)
                     csv += std::string(radial) + "," + std::to_string(k) + "," +
                            (k % 2 ? std::to_string(300.0 / k) : "1e-30") + "\n";
             return csv;
         }()},
        {"fields all of 1e-30",
         survey_of({{"N", 0, 300, 8}, {"E", 90, 300, 8}, {"S", 180, 300, 8}}, 1e-30 / 300)},
        {"ordinary fields", survey_of(lopsided)},
    };
    for (const Case& c : cases) {
        const svg_geometry::drawing d = svg_geometry::parse(survey_exhibit(c.csv));
        std::map<int, std::vector<const svg_geometry::text*>> panels;  // the labels and the title
        std::map<int, std::vector<std::pair<double, double>>> y_ticks; // baseline, log10 value
        for (const auto& t : d.texts) {
            const int panel = t.of.group_serial("radial-panel");
            if (panel < 0)
                continue;
            const bool tick = t.of.in_group("x-tick") || t.of.in_group("y-tick");
            if (tick || !t.of.attr("transform").empty())
                panels[panel].push_back(&t);
            if (t.of.in_group("y-tick"))
                y_ticks[panel].push_back({t.box.bottom, std::log10(std::stod(t.content))});
        }
        ASSERT_FALSE(panels.empty()) << c.name;
        for (const auto& [panel, texts] : panels)
            for (std::size_t i = 0; i < texts.size(); ++i)
                for (std::size_t j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(texts[i]->box.grown(clearance).overlaps(texts[j]->box))
                        << c.name << ": '" << texts[i]->content << "' and '" << texts[j]->content << "'";
        for (const auto& [panel, ticks] : y_ticks) {
            ASSERT_GE(ticks.size(), 2u) << c.name;
            const auto& [y0, v0] = ticks.front();
            const auto& [y1, v1] = ticks.back();
            for (const auto& [y, v] : ticks)
                EXPECT_NEAR(y, y0 + (v - v0) / (v1 - v0) * (y1 - y0), 0.01) << c.name << ": 1e" << v;
        }
    }
}

// The contours' exhibit's labels: each contour's field crosses no contour (its own too), no
// bearing's or ring's name, no other label. They were set outside the farthest point of their
// line, checked only against each other: over "90\xC2\xB0" and across their own dashes.
TEST(ExhibitLabels, TheContoursFieldsCrossNoContourOrName)
{
    const temp_file towers("tower,field_ratio,phase,spacing,orientation,height\n"
                           "1,1.0,-128.5,0,0,120\n2,1.89,0,110,285,120\n3,1.0,128.5,220,285,120\n");
    const temp_file paths("0,10:20,5:30,15\n90,\"15:30,5:30,10\"\n180,5\n270,sea:40,3\n");
    const temp_file east("0,5\n90,30\n180,5\n270,5\n");
    struct Case {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"a paths file", {"-f", "1.0", "-H", "0.25wl", "-p", "5", "--contour", "0.5,2,0.1", "--paths", paths.path()}},
        {"the farthest reach at 90 degrees",
         {"-f", "1.0", "-H", "0.25wl", "-p", "5", "--contour", "0.5,2,0.1", "--paths", east.path()}},
        {"a directional array",
         {"--array", towers.path(), "-p", "5", "-f", "1", "--conductivity", "5", "--contour", "0.5,2,10",
          "--azimuth", "0:330:30"}},
    };
    for (Case& c : cases) {
        c.args.push_back("--plot");
        c.args.push_back("contours");
        const CliRun run = run_cli(c.args);
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
        const svg_geometry::drawing d = svg_geometry::parse(run.out);
        int labels = 0;
        for (const auto& t : d.texts) {
            if (t.of.attr("class") != "contour-label")
                continue;
            ++labels;
            EXPECT_EQ(joined(svg_geometry::marks_crossing(d, t.box, clearance)), "")
                << c.name << ": '" << t.content << "'";
        }
        EXPECT_EQ(labels, 3) << c.name;
    }
}

// A proof's radials' names and the rings' values on the pattern, and the values on the enlarged
// chart of the small fields, cross no curve, bearing's name or other label: radial R000 lay on
// the ring value 100 and R270 on "270\xC2\xB0"; the enlarged chart's 40 (augmented) and 20 (at
// 30 degrees' elevation) lay across the curve.
TEST(ExhibitLabels, ThePatternsRadialsAndRingValuesCrossNoCurveOrName)
{
    const temp_file towers("tower,field_ratio,phase,spacing,orientation,height\n"
                           "1,1.0,-128.5,0,0,120\n2,1.89,0,110,285,120\n3,1.0,128.5,220,285,120\n");
    std::string radials = "radial,bearing,distance,field\n";
    for (const auto& [name, bearing, field] : std::vector<std::tuple<const char*, int, double>>{
             {"R000", 0, 30.0}, {"R090", 90, 1250.0}, {"R180", 180, 900.0}, {"R270", 270, 280.0}}) {
        const groundwave::ground g(1.0, 5.0, 15.0);
        for (int k = 1; k <= 20; ++k) {
            char line[120];
            std::snprintf(line, sizeof line, "%s,%d,%g,%.9g\n", name, bearing, 0.5 * k,
                          g.field(field, 0.5 * k));
            radials += line;
        }
    }
    const temp_file survey(radials);
    struct Case {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"a proof of four radials", {"--survey", survey.path(), "--array", towers.path(), "-p", "5", "-f", "1",
                                     "-H", "120deg", "--plot", "survey"}},
        {"augmented", {"--array", towers.path(), "-p", "5", "--rms", "685", "--augment",
                       "110:40:1300,240:50:52,250:10:130", "--plot", "pattern"}},
        {"at 30 degrees' elevation", {"--array", towers.path(), "-p", "5", "--elevation", "30", "--plot", "pattern"}},
    };
    for (const Case& c : cases) {
        const CliRun run = run_cli(c.args);
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
        const svg_geometry::drawing d = svg_geometry::parse(run.out);
        int labels = 0;
        for (const auto& t : d.texts) {
            const bool ring = t.of.attr("class") == "ring-label", radial = t.of.attr("class") == "radial";
            if (!ring && !radial)
                continue;
            ++labels;
            EXPECT_EQ(joined(svg_geometry::marks_crossing(d, t.box, clearance)), "")
                << c.name << ": '" << t.content << "'";
            if (t.of.in_group("enlarged")) {
                EXPECT_EQ(joined(svg_geometry::clipped_strokes_crossing(d, t.box, clearance)), "")
                    << c.name << ": '" << t.content << "' on the enlarged chart";
            }
        }
        EXPECT_GT(labels, 6) << c.name;
    }
}

} // namespace

} // namespace exhibit_labels_tests
