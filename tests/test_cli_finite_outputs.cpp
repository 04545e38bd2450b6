// Every number the program writes is finite, in every format: field ratios are relative, so
// that ratios of 1e-154 or 1e154 give the pattern of ratios of 1 (where their squares would
// underflow or overflow), and an augmentation's field is bounded as --rms is.
#include "support/cli_run.h"
#include "support/temp_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace cli_finite_outputs_tests {

namespace {

// Two towers a quarter wave apart in quadrature, both of field ratio `ratio`.
std::string two_towers(const char* ratio)
{
    return std::string("tower,field_ratio,phase,spacing,orientation,height\n1,") + ratio +
           ",0,0,0,90\n2," + ratio + ",90,90,0,90\n";
}

// Whether a text writes an infinity or a NaN as C++ streams and printf do.
bool writes_non_finite(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text.find("inf") != std::string::npos || text.find("nan") != std::string::npos;
}

// A run's rows for an array file, in a format; a picture into a file where `picture` asks for it.
CliRun array_run(const temp_file& towers, std::vector<std::string> more, const temp_file* picture = nullptr)
{
    std::vector<std::string> args{"--array", towers.path(), "-p", "5", "-f", "1.0"};
    args.insert(args.end(), more.begin(), more.end());
    if (picture) {
        args.push_back("-o");
        args.push_back(picture->path());
    }
    CliRun r = run_cli(args);
    if (picture)
        r.out += picture->contents();
    return r;
}

// The array's rows and pictures in every format the command line writes.
const std::vector<std::vector<std::string>> every_format = {
    {},
    {"-F", "csv"},
    {"-F", "json"},
    {"--conductivity", "5", "--contour", "0.5", "--azimuth", "0:330:30", "-F", "json"},
    {"--conductivity", "5", "--contour", "0.5", "--site", "40,-89", "-F", "geojson"},
    {"--conductivity", "5", "--contour", "0.5", "--site", "40,-89", "-F", "kml"},
};

const std::vector<std::vector<std::string>> every_picture = {
    {"--plot", "pattern"},
    {"--conductivity", "5", "--contour", "0.5", "--plot", "contours"},
};

TEST(FiniteOutputs, FieldRatiosAreRelativeInEveryFormat)
{
    const temp_file unit(two_towers("1"));
    for (const char* ratio : {"1e-154", "1e154", "1e-150", "1e150", "1e153"}) {
        const temp_file scaled(two_towers(ratio));
        for (const std::vector<std::string>& format : every_format) {
            const CliRun r = array_run(scaled, format);
            EXPECT_EQ(r.status, 0) << ratio << " " << r.err;
            EXPECT_FALSE(writes_non_finite(r.out)) << ratio << " " << r.out.substr(0, 600);
            EXPECT_FALSE(r.out.empty()) << ratio;
        }
        for (const std::vector<std::string>& picture : every_picture) {
            const temp_file svg;
            const CliRun r = array_run(scaled, picture, &svg);
            EXPECT_EQ(r.status, 0) << ratio << " " << r.err;
            EXPECT_FALSE(writes_non_finite(r.out)) << ratio << " " << picture.back();
        }
        // The pattern is that of ratios of 1 and 1, to the rounding of k's scale.
        for (const std::vector<std::string>& rows :
             {std::vector<std::string>{"-F", "csv", "--columns", "rms_standard,e_rss,rms_from_power"},
              {"--azimuth", "0:330:30", "-F", "csv", "--columns", "standard"}}) {
            const std::vector<std::string> one = lines_of(array_run(unit, rows).out);
            const std::vector<std::string> other = lines_of(array_run(scaled, rows).out);
            ASSERT_EQ(one.size(), other.size()) << ratio;
            ASSERT_GE(one.size(), 2u);
            for (std::size_t i = 1; i < one.size(); ++i)
                for (std::size_t at = 0, at_other = 0; at != std::string::npos;) {
                    const double a = std::stod(one[i].substr(at)), b = std::stod(other[i].substr(at_other));
                    EXPECT_NEAR(b, a, 1e-12 * a) << ratio << " " << one[i] << " / " << other[i];
                    at = one[i].find(',', at);
                    at_other = other[i].find(',', at_other);
                    if (at != std::string::npos)
                        ++at, ++at_other;
                }
        }
    }
}

// A survey's radials at a quarter of 1 km's field of a 5 kW pair, set against the array: the proof's
// margins and RMS are finite whatever the ratios' scale.
TEST(FiniteOutputs, TheProofOfRelativeRatiosIsFinite)
{
    std::string survey = "radial,bearing,distance,field\n";
    for (const char* radial : {"N,0", "E,90", "S,180", "W,270"})
        for (const char* point : {"1.2,150", "2,85", "3,52", "5,28", "8,15"})
            survey += std::string(radial) + "," + point + "\n";
    const temp_file measured(survey);
    for (const char* ratio : {"1", "1e-154", "1e154"}) {
        const temp_file towers(two_towers(ratio));
        for (const char* format : {"csv", "json", "table"}) {
            const CliRun r = run_cli({"--survey", measured.path(), "--array", towers.path(), "-p", "5",
                                      "-f", "1.0", "--class", "B", "-F", format});
            EXPECT_EQ(r.status, 0) << ratio << " " << r.err;
            EXPECT_FALSE(writes_non_finite(r.out)) << ratio << " " << r.out;
            EXPECT_NE(r.out.find("effective"), std::string::npos);
        }
    }
}

// Past what a double's k can carry the ratios are refused with the file's words, not written.
TEST(FiniteOutputs, RatiosBeyondTheirBoundsAreRefused)
{
    for (const char* ratio : {"1e-250", "1e250"}) {
        const temp_file towers(two_towers(ratio));
        const CliRun r = array_run(towers, {"-F", "json"});
        EXPECT_EQ(r.status, 1) << ratio << r.out;
        EXPECT_NE(r.err.find("the largest field ratio is outside 1e-200 to 1e200"), std::string::npos)
            << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// An augmentation's field is a field at 1 km as --rms is: 1e308 mV/m is refused, not drawn.
TEST(FiniteOutputs, AnAugmentationsFieldIsBoundedAsTheRmsIs)
{
    const temp_file towers(two_towers("1"));
    for (const char* augment : {"10:10:1e308", "10:10:200000"}) {
        const CliRun r = array_run(towers, {"--augment", augment, "-F", "json"});
        EXPECT_EQ(r.status, 2) << augment << " " << r.out;
        EXPECT_NE(r.err.find("mV/m is outside 1 to 100000 mV/m"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    const CliRun within = array_run(towers, {"--augment", "10:10:100000", "-F", "json"});
    EXPECT_EQ(within.status, 0) << within.err;
    EXPECT_FALSE(writes_non_finite(within.out)) << within.out;
}

} // namespace

} // namespace cli_finite_outputs_tests
