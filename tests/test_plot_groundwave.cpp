// The ground-wave SVG: every point of every curve read back through the axes' ticks is the
// model's field at its distance; the family, the station's bold curve and the inverse-distance
// line are there, the contours are marked at their distances, and the caption names the ground,
// with the exhibit's line (label, version, date: SOURCE_DATE_EPOCH's where set) under it.
#include "groundwave/groundwave.h"
#include "plot/groundwave_plot.h"
#include "support/cli_run.h"
#include "support/text_pattern.h"
#include "version.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace plot_groundwave_tests {

namespace {

struct tick {
    double position, value;
};

// The ticks of one axis ("x-tick" or "y-tick"): the line's position and the label's value.
std::vector<tick> ticks_of(const std::string& svg, const std::string& cls, bool vertical)
{
    const text_pattern re(
        "<g class=\"" + cls +
        "\"><line x1=\"([-0-9.]+)\" y1=\"([-0-9.]+)\"[^>]*/>\n?<text[^>]*>([^<]+)</text>");
    std::vector<tick> ticks;
    for (const text_match& m : re.matches_in(svg))
        ticks.push_back({std::stod(m[vertical ? 2 : 1]), std::stod(m[3])});
    return ticks;
}

// A log axis from its first and last ticks.
struct log_axis {
    tick first, last;
    double value_at(double position) const
    {
        const double t = (position - first.position) / (last.position - first.position);
        return first.value * std::pow(last.value / first.value, t);
    }
};

std::vector<std::pair<double, double>> points_of(const std::string& svg, const std::string& id)
{
    const std::string head = "<polyline id=\"" + id + "\"";
    const std::size_t at = svg.find(head);
    EXPECT_NE(at, std::string::npos) << id;
    const std::size_t start = svg.find("points=\"", at) + 8, end = svg.find('"', start);
    std::istringstream in(svg.substr(start, end - start));
    std::vector<std::pair<double, double>> points;
    for (std::string pair; in >> pair;) {
        const std::size_t comma = pair.find(',');
        points.push_back({std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1))});
    }
    return points;
}

const plot::groundwave_station station{1.0, 305.7, 5.0, 15.0, {2.0, 0.5, 0.025}};

std::string picture()
{
    std::ostringstream out;
    EXPECT_TRUE(
        plot::write_groundwave_svg(out, station,
                                   plot::exhibit{"varnok " VARNOK_VERSION, "2023-11-14", "KAAA"}));
    return out.str();
}

TEST(GroundwaveSvg, EveryPointIsTheModelsFieldAtItsDistance)
{
    const std::string svg = picture();
    const std::vector<tick> xs = ticks_of(svg, "x-tick", false), ys = ticks_of(svg, "y-tick", true);
    ASSERT_GE(xs.size(), 2u);
    ASSERT_GE(ys.size(), 2u);
    const log_axis x{xs.front(), xs.back()}, y{ys.front(), ys.back()};
    EXPECT_EQ(xs.front().value, 1.0);
    EXPECT_EQ(xs.back().value, 5000.0);
    const double bottom = std::fmin(ys.front().value, ys.back().value);

    struct curve {
        std::string id;
        double sigma, eps;
    };
    std::vector<curve> curves{{"station-ground", station.conductivity_ms_m, station.permittivity}};
    for (double sigma : plot::groundwave_family_ms_m)
        curves.push_back(
            {"ground-" + plot::conductivity_label(sigma), sigma, plot::family_permittivity(sigma)});
    for (const curve& c : curves) {
        const groundwave::ground g(station.freq_mhz, c.sigma, c.eps);
        const auto points = points_of(svg, c.id);
        ASSERT_GT(points.size(), 20u) << c.id;
        for (const auto& p : points) {
            const double d = x.value_at(p.first), e = y.value_at(p.second);
            const double model = g.field(station.field_1km_mv_m, d);
            if (model <= bottom * 1.001) // cut at the bottom of the plot
                EXPECT_NEAR(e, bottom, bottom * 1e-3) << c.id << " at " << d << " km";
            else
                EXPECT_NEAR(20.0 * std::log10(e / model), 0.0, 0.02) << c.id << " at " << d << " km";
        }
    }
    for (const auto& p : points_of(svg, "inverse-distance"))
        EXPECT_NEAR(y.value_at(p.second) * x.value_at(p.first) / station.field_1km_mv_m, 1.0, 1e-3);
}

TEST(GroundwaveSvg, ContoursAreMarkedAtTheirDistances)
{
    const std::string svg = picture();
    const groundwave::ground g(station.freq_mhz, station.conductivity_ms_m, station.permittivity);
    for (double v : station.contours_mv_m) {
        char label[64];
        std::snprintf(label, sizeof label, "%g mV/m at %.1f km", v,
                      *groundwave::contour_km(g, station.field_1km_mv_m, v));
        EXPECT_NE(svg.find(label), std::string::npos) << label;
    }
}

TEST(GroundwaveSvg, TheCaptionNamesTheStationTheGroundTheVersionAndTheDate)
{
    const std::string svg = picture();
    EXPECT_NE(svg.find("1000 kHz, 305.70 mV/m at 1 km"), std::string::npos);
    EXPECT_NE(svg.find("5 mS/m, permittivity 15"), std::string::npos);
    EXPECT_NE(svg.find(std::string(">Station KAAA. Made by varnok ") + VARNOK_VERSION +
                       " on 2023-11-14.<"),
              std::string::npos);
}

TEST(GroundwaveSvg, TheCommandLineDrawsItAndNeedsTheGround)
{
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1); // 2023-11-14
    const CliRun drawn =
        run_cli({"--plot", "groundwave", "--sea", "--contour", "0.5", "--label", "KBBB"});
    unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_NE(drawn.out.find("Station KBBB. Made by varnok " VARNOK_VERSION " on 2023-11-14."),
              std::string::npos);
    EXPECT_NE(drawn.out.find("<polyline id=\"station-ground\""), std::string::npos);
    EXPECT_NE(drawn.out.find("5000 mS/m, permittivity 80"), std::string::npos);
    const CliRun bare = run_cli({"--plot", "groundwave"});
    EXPECT_EQ(bare.status, 2);
    EXPECT_EQ(bare.err, "varnok: the ground wave needs the ground's --conductivity (mS/m), or "
                        "--sea\nTry 'varnok --help'.\n");
    const CliRun ranged = run_cli({"--plot", "groundwave", "--conductivity", "1:5:1"});
    EXPECT_EQ(ranged.err,
              "varnok: --conductivity 1:5:1: a range; --plot draws one station\nTry 'varnok --help'.\n");
}

} // namespace

// The curves' conductivity labels on one row never run into each other: at the higher
// frequencies the poorer grounds bunch, and their labels were printed one over another
// ("0.1" on "2" at 1.6 MHz). A label moves to another row or is left out instead.
TEST(GroundwaveSvg, TheCurvesLabelsKeepApart)
{
    const text_pattern label(
        "<text x=\"([0-9.]+)\" y=\"([0-9.]+)\" text-anchor=\"(middle|start|end)\" font-size=\"10\" "
        "fill=\"#34495e\">([^<]*)</text>");
    for (double freq : {0.54, 1.0, 1.6, 1.7}) {
        std::ostringstream out;
        ASSERT_TRUE(
            plot::write_groundwave_svg(out, plot::groundwave_station{freq, 300.0, 5000.0, 80.0, {}}));
        const std::string svg = out.str();
        struct placed {
            double x, y;
            std::string text;
        };
        std::vector<placed> labels;
        for (const text_match& m : label.matches_in(svg)) {
            // Each label's middle: one set beside its curve is anchored at its start or end.
            const double half = 3.0 * double(m[4].size());
            const double middle = m[3] == "start" ? std::stod(m[1]) + half
                                  : m[3] == "end" ? std::stod(m[1]) - half
                                                  : std::stod(m[1]);
            labels.push_back({middle, std::stod(m[2]), m[4]});
        }
        EXPECT_GE(labels.size(), 10U) << freq;
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                if (labels[i].y != labels[j].y)
                    continue;
                // 10-unit sans-serif: at most 6 units a character, and a unit of room between.
                const double reach = 3.0 * (labels[i].text.size() + labels[j].text.size()) + 1.0;
                EXPECT_GT(std::fabs(labels[i].x - labels[j].x), reach)
                    << freq << " MHz: " << labels[i].text << " and " << labels[j].text;
            }
    }
}

} // namespace plot_groundwave_tests
