// The proof's verdict: every radial within the pattern filed and the RMS test, both together.
// Over a uniform 1000 mV/m pattern the measured RMS of radials all at a share k of it is k times
// 1000 (the ratio is k all round), so each case's RMS is known without the proof's integral.
#include "coverage/proof.h"

#include <gtest/gtest.h>

#include <vector>

namespace proof_verdict_tests {

namespace {

struct verdict_case {
    const char* name;
    std::vector<double> shares; // each radial's measured field over the pattern's, 90 degrees apart
    double class_minimum;
    bool within, rms_ok, proof_ok;
};

const verdict_case verdict_cases[] = {
    {"all_within_and_enough", {0.95, 0.95, 0.95, 0.95}, 0.0, true, true, true},
    {"one_beyond", {1.02, 0.95, 0.95, 0.95}, 0.0, false, true, false},
    {"within_but_too_little", {0.8, 0.8, 0.8, 0.8}, 0.0, true, false, false},
    {"within_but_below_the_class", {0.9, 0.9, 0.9, 0.9}, 950.0, true, false, false},
    {"at_the_pattern_exactly", {1.0, 1.0, 1.0, 1.0}, 0.0, true, true, true},
};

class ProofVerdicts : public testing::TestWithParam<verdict_case> {};

TEST_P(ProofVerdicts, IsEveryRadialWithinAndTheRmsTest)
{
    const verdict_case& c = GetParam();
    std::vector<coverage::measured_radial> radials;
    for (std::size_t i = 0; i < c.shares.size(); ++i)
        radials.push_back({"R" + std::to_string(i), 90.0 * double(i), 1000.0 * c.shares[i], false});
    const coverage::proof p = coverage::prove(radials, coverage::uniform_pattern(1000.0), c.class_minimum);
    EXPECT_EQ(p.within_pattern, c.within) << c.name;
    EXPECT_EQ(p.rms_ok, c.rms_ok) << c.name;
    EXPECT_EQ(p.proof_ok, c.proof_ok) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ProofVerdicts, testing::ValuesIn(verdict_cases),
                         [](const testing::TestParamInfo<verdict_case>& i) { return i.param.name; });

// A radial beyond the standard pattern passes where the pattern filed is augmented over it: the
// proof is made against the augmented pattern, which a monitoring point's radial may raise to
// 120 % of its measured field.
TEST(ProofVerdictAugmented, ARadialCoveredByTheAugmentationPasses)
{
    const std::vector<coverage::measured_radial> radials{
        {"N", 0.0, 1100.0, true}, {"E", 90.0, 950.0, false}, {"S", 180.0, 950.0, false}, {"W", 270.0, 950.0, false}};
    const coverage::proof standard = coverage::prove(radials, coverage::uniform_pattern(1000.0), 0.0);
    EXPECT_FALSE(standard.proof_ok);
    ASSERT_TRUE(standard.radials[0].augmentation_field.has_value());
    EXPECT_DOUBLE_EQ(*standard.radials[0].augmentation_field, 1320.0);
    const double raised = *standard.radials[0].augmentation_field;
    const coverage::pattern augmented = [raised](double azimuth) {
        return azimuth < 30.0 || azimuth > 330.0 ? raised : 1000.0;
    };
    const coverage::proof proved = coverage::prove(radials, augmented, 0.0);
    EXPECT_TRUE(proved.within_pattern);
    EXPECT_TRUE(proved.proof_ok);
}

} // namespace

} // namespace proof_verdict_tests
