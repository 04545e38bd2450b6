// The SVG writer's document: its shape; the end-to-end test parses it and checks every point
// against the readers.
#include "plot/plot.h"
#include "support/text_pattern.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>

namespace plot_svg_tests {

namespace {

std::string svg_of(plot::chart c, const plot::station& s)
{
    std::ostringstream out;
    EXPECT_TRUE(plot::write_svg(out, c, s));
    return out.str();
}

int count_of(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::string::size_type at = text.find(what); at != std::string::npos;
         at = text.find(what, at + 1))
        ++n;
    return n;
}

// A stream buffer that takes nothing, as a full disk would.
class failing_buffer : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

} // namespace

TEST(PlotSvg, AStandaloneDocumentWithTheCurvesAndTheStation)
{
    struct Case {
        plot::chart chart;
        int polylines;
    } cases[] = {{plot::chart::figure_8, 1}, {plot::chart::figure_7, 3}};
    for (const Case& c : cases) {
        const std::string svg = svg_of(c.chart, plot::station{1.0, 0.25, 1.0});
        EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0U);
        EXPECT_NE(svg.find(" viewBox=\"0 0 "), std::string::npos);
        EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
        EXPECT_EQ(count_of(svg, "<polyline "), c.polylines);
        for (const text_match& m : text_pattern("points=\"([^\"]*)\"").matches_in(svg))
            EXPECT_GE(count_of(m[1], ","), 500) << "points in a curve";
        EXPECT_EQ(count_of(svg, "id=\"station\""), 1);
        for (const char* outside : {"<script", "href", "url(", "<image", "@import", "<foreignObject"})
            EXPECT_EQ(svg.find(outside), std::string::npos) << outside;
    }
}

TEST(PlotSvg, TheCaptionGivesTheStationsNumbers)
{
    const std::string fig8 = svg_of(plot::chart::figure_8, plot::station{1.0, 0.25, 4.0});
    EXPECT_NE(
        fig8.find(
            "0.250 wl (74.92 m at 1.000 MHz), 305.70 mV/m at 1 km for 1 kW (611.40 mV/m at 4.000 kW)"),
        std::string::npos);
    EXPECT_NE(fig8.find("A (362 mV/m) below, B/D (282 mV/m) meets, C (241 mV/m) meets"),
              std::string::npos);
    const std::string fig7 = svg_of(plot::chart::figure_7, plot::station{0.74, 0.25, 1.0});
    EXPECT_NE(fig7.find("A 152.0 m below"), std::string::npos);
}

// The captions name the rule, its minimums and the ground correction; a tower below a class's
// height whose field meets the class's minimum meets by field.
TEST(PlotSvg, TheCaptionNamesTheRuleAndWhatMeetsByField)
{
    const plot::station in_force{1.0, 0.25, 1.0, antenna::rule::since_2016, -25.8};
    const std::string fig8 = svg_of(plot::chart::figure_8, in_force);
    EXPECT_NE(fig8.find("279.90 mV/m at 1 km for 1 kW (279.90 mV/m at 1.000 kW)."), std::string::npos);
    EXPECT_NE(fig8.find(
                  ">Figure 8 reads 305.70 mV/m; the ground system's correction is -25.8 mV/m.</text>"),
              std::string::npos);
    EXPECT_NE(fig8.find("(2016 rule): A (275 mV/m) meets, B/D (215 mV/m) meets, C (180 mV/m) meets."),
              std::string::npos);
    const std::string fig7 = svg_of(plot::chart::figure_7, in_force);
    EXPECT_NE(fig7.find("(2016 rule): A 133.5 m meets by field, B/D 70.2 m meets, C 50.0 m meets."),
              std::string::npos);
    const std::string old = svg_of(plot::chart::figure_7, plot::station{1.0, 0.25, 1.0});
    EXPECT_NE(old.find("(1991 rule): A 133.5 m below, B/D 70.2 m meets, C 50.0 m meets."),
              std::string::npos);
}

// Every line under the plot fits the page's width (13-unit sans-serif, at most some 7 units a
// character): a ground correction's words made Figure 8's first caption line run off the right
// edge, and three classes met by field Figure 7's verdicts.
TEST(PlotSvg, TheCaptionLinesFitThePage)
{
    const text_pattern caption_line(
        "<text x=\"100\\.000\" y=\"(5[4-9][0-9]|6[0-9][0-9])\\.000\"[^>]*>([^<]*)</text>");
    for (double correction : {0.0, -38.7})
        for (plot::chart c : {plot::chart::figure_8, plot::chart::figure_7}) {
            // 0.15 wl at 1.7 MHz is 26 m, below every class's height, with a field of every
            // class's 2016 minimum: all three meet by field.
            const std::string svg =
                svg_of(c, plot::station{1.7, 0.15, 12.5, antenna::rule::since_2016, correction});
            const std::vector<text_match> lines = caption_line.matches_in(svg);
            for (const text_match& m : lines)
                EXPECT_LE(100 + 7.0 * m[2].size(), 896.0) << m[2];
            EXPECT_GE(lines.size(), 2U);
        }
}

// Under the 2016 rule class C's minimum is 180 mV/m, below Figure 8's usual foot of 200; a
// ground correction can take the station's field there too. The field axis reaches down to
// them, so neither is drawn under the plot, across the metre ticks.
TEST(PlotSvg, Figure8ShowsEveryMinimumAndTheStationInsideThePlot)
{
    auto y_of = [](const std::string& svg, const std::string& after) {
        const auto at = svg.find(after);
        EXPECT_NE(at, std::string::npos) << after;
        const auto y = svg.find("y1=\"", at);
        return std::stod(svg.substr(y + 4));
    };
    const std::string since_2016 =
        svg_of(plot::chart::figure_8, plot::station{1.0, 0.25, 1.0, antenna::rule::since_2016});
    const double area_bottom = 480.0;
    EXPECT_LT(y_of(since_2016, "id=\"class-c-minimum\""), area_bottom);
    EXPECT_NE(since_2016.find("text-anchor=\"end\">150</text>"), std::string::npos);

    const std::string corrected =
        svg_of(plot::chart::figure_8, plot::station{1.0, 0.06, 1.0, antenna::rule::of_1991, -38.7});
    const auto guides = corrected.find("id=\"station-guides\"");
    ASSERT_NE(guides, std::string::npos);
    EXPECT_LT(std::stod(corrected.substr(corrected.find("y1=\"", guides) + 4)), area_bottom);

    const std::string of_1991 = svg_of(plot::chart::figure_8, plot::station{1.0, 0.25, 1.0});
    EXPECT_EQ(of_1991.find("text-anchor=\"end\">150</text>"),
              std::string::npos); // the chart as it always was
}

TEST(PlotSvg, AFailingStreamIsReported)
{
    failing_buffer full;
    std::ostream out(&full);
    EXPECT_FALSE(plot::write_svg(out, plot::chart::figure_8, plot::station{1.0, 0.25, 1.0}));
}

} // namespace plot_svg_tests
