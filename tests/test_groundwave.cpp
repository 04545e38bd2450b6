// The ground-wave model against published values and its own limits: the Commission's readings of
// its curves, a published validation table of a smooth-earth model with its earth radius, an
// engineer's contours read from the curves, the perfect conductor, Norton's numerical distance and
// phase, the join of the flat-earth and residue methods, the fall with distance, the contours, and
// the residue roots against the equation they solve.
#include "groundwave/airy.h"
#include "groundwave/groundwave.h"
#include "groundwave/residue_roots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace groundwave_tests {

namespace {

using groundwave::ground;

double db(double ratio) { return 20.0 * std::log10(ratio); }

// 47 CFR 73.183's worked examples: 1000 kHz, permittivity 15, 100 mV/m at 1 km. (The same
// section's 15 mS/m, 224.4 km, 0.025 mV/m comes out 0.9 dB lower over any plausible earth; it is
// read coarsely from the graph and is left out.)
struct commission_reading {
    double conductivity_ms_m, distance_km, field_mv_m;
};
constexpr commission_reading commission_readings[] = {
    {6, 62.5, 0.1773}, {10, 20, 2.84},    {5, 14.92, 2.84},
    {5, 36.11, 0.5},   {5, 44.92, 0.304}, {15, 82.94, 0.304},
};

TEST(Groundwave, MeetsTheCommissionsReadingsOfItsCurves)
{
    for (const commission_reading& r : commission_readings) {
        const ground g(1.0, r.conductivity_ms_m, 15.0);
        EXPECT_NEAR(db(g.field(100.0, r.distance_km) / r.field_mv_m), 0.0, 0.05)
            << r.conductivity_ms_m << " mS/m at " << r.distance_km << " km";
    }
}

// NTIA/ITS validation of a smooth-earth LF/MF model: 1 MHz, both ends on the ground, effective
// radius 8729.3 km (N_s = 315), field in dB(uV/m) of a source whose inverse-distance field at 1 km
// is 109.538 dB(uV/m).
constexpr double ntia_distances_km[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};
struct ntia_ground {
    double permittivity, conductivity_ms_m;
    double field_db_uv_m[10];
};
constexpr ntia_ground ntia_table[] = {
    {15,
     1,
     {104.891917, 96.507688, 83.555925, 72.079179, 59.609507, 42.725639, 29.389273, 14.002576,
      -17.077658, -63.126495}},
    {22,
     3,
     {107.653150, 100.540160, 89.965163, 80.456212, 69.069612, 51.654057, 37.884491, 22.466342,
      -8.088509, -53.123204}},
    {30,
     10,
     {109.014197, 102.655764, 93.823659, 86.508972, 78.145196, 64.162420, 50.507748, 34.556067, 4.991308,
      -37.679643}},
    {70,
     5000,
     {109.536700, 103.513802, 95.545276, 89.502028, 83.419504, 75.186611, 68.517453, 60.691189,
      44.992315, 22.836646}},
};

TEST(Groundwave, MeetsAPublishedSmoothEarthTableWithItsEarthRadius)
{
    for (const ntia_ground& row : ntia_table) {
        const ground g(1.0, row.conductivity_ms_m, row.permittivity, 8729.3);
        for (int i = 0; i < 10; ++i) {
            const double d = ntia_distances_km[i];
            const double published_db = row.field_db_uv_m[i] - 109.538 + db(d);
            EXPECT_NEAR(db(g.attenuation(d)), published_db, 0.03)
                << row.conductivity_ms_m << " mS/m, eps " << row.permittivity << ", " << d << " km";
        }
    }
}

// An engineer's readings of the 1 mV/m contour of 1 kW into a quarter-wave vertical with a full
// radial system (306 mV/m at 1 km), by eye from the curves: good to about 10 %.
TEST(Groundwave, ContoursAgreeWithReadingsByEye)
{
    struct reading {
        double freq_mhz, conductivity_ms_m, miles;
    };
    const reading readings[] = {{0.54, 8, 66}, {0.54, 40, 124}, {0.54, 5000, 140},
                                {1.6, 8, 22},  {1.6, 40, 56},   {1.6, 5000, 126}};
    for (const reading& r : readings) {
        const bool sea = r.conductivity_ms_m == groundwave::sea_conductivity_ms_m;
        const ground g(r.freq_mhz, r.conductivity_ms_m, sea ? groundwave::sea_permittivity : 15.0);
        const auto km = groundwave::contour_km(g, 306.0, 1.0);
        ASSERT_TRUE(km.has_value());
        EXPECT_NEAR(*km / 1.609344 / r.miles, 1.0, 0.10)
            << r.freq_mhz << " MHz, " << r.conductivity_ms_m << " mS/m";
    }
}

TEST(Groundwave, SeaWaterIsAPerfectConductorAtShortRange)
{
    for (double f : {0.54, 1.0, 1.7}) {
        const ground sea(f, 5000.0, 80.0);
        EXPECT_NEAR(db(sea.attenuation(1.0)), 0.0, 0.01) << f << " MHz";
        EXPECT_NEAR(db(sea.attenuation(0.1)), 0.0, 0.01) << f << " MHz";
    }
}

// Norton's numerical distance p = (pi R / lambda x) cos^2 b'' / cos b' and phase b = 2 b'' - b',
// tan b' = (eps - 1) / x, tan b'' = eps / x, x = sigma / (omega eps0); for x much larger than eps
// (sea water) b falls toward 0 and p toward pi R / (lambda x) (Sommerfeld's numerical distance).
TEST(Groundwave, NumericalDistanceIsNortons)
{
    for (double f : {0.54, 1.0, 1.7})
        for (double sigma : {0.1, 1.0, 10.0, 5000.0})
            for (double eps : {4.0, 15.0, 80.0}) {
                const ground g(f, sigma, eps);
                const double lambda_m = 299.792458 / f, d_km = 30.0;
                const double x = (sigma / 1000.0) / (2.0 * M_PI * f * 1e6 * 8.8541878128e-12);
                const double b1 = std::atan((eps - 1.0) / x), b2 = std::atan(eps / x);
                const double p =
                    M_PI * d_km * 1000.0 / (lambda_m * x) * std::pow(std::cos(b2), 2) / std::cos(b1);
                const std::complex<double> pc = g.numerical_distance(d_km);
                EXPECT_NEAR(std::abs(pc) / p, 1.0, 1e-9) << f << " " << sigma << " " << eps;
                EXPECT_NEAR(-std::arg(pc), 2.0 * b2 - b1, 1e-9) << f << " " << sigma << " " << eps;
            }
    const ground sea(1.0, 5000.0, 80.0);
    const double x = 5.0 / (2.0 * M_PI * 1e6 * 8.8541878128e-12);
    EXPECT_NEAR(std::abs(sea.numerical_distance(100.0)) / (M_PI * 1e5 / (299.792458 * x)), 1.0, 1e-3);
    EXPECT_LT(-std::arg(sea.numerical_distance(100.0)), 1e-3);
}

// Far out on the flat earth the attenuation falls as 1 / (2p), Norton's asymptote.
TEST(Groundwave, FlatEarthFallsAsOneOverTwoP)
{
    const ground g(1.0, 0.1, 4.0, 1e9); // a flat earth in effect
    const double d = 400.0;
    EXPECT_NEAR(g.flat_earth_attenuation(d) * 2.0 * std::abs(g.numerical_distance(d)), 1.0, 0.02);
}

const double join_freqs[] = {0.54, 1.0, 1.7};
const double join_sigmas[] = {0.1, 1.0, 5.0, 30.0, 5000.0};
const double join_eps[] = {1.0, 15.0, 80.0};

TEST(Groundwave, FlatEarthAndResidueSeriesAgreeAroundTheJoin)
{
    for (double f : join_freqs)
        for (double sigma : join_sigmas)
            for (double eps : join_eps) {
                const ground g(f, sigma, eps);
                for (double d = g.blend_start_km(); d <= g.blend_end_km(); d *= 1.01)
                    EXPECT_NEAR(db(g.flat_earth_attenuation(d) / g.residue_attenuation(d)), 0.0, 0.1)
                        << f << " MHz, " << sigma << " mS/m, eps " << eps << ", " << d << " km";
            }
}

TEST(Groundwave, FieldHasNoStepAtTheJoin)
{
    for (double f : join_freqs)
        for (double sigma : join_sigmas) {
            const ground g(f, sigma, 15.0);
            for (double edge : {g.blend_start_km(), g.join_km(), g.blend_end_km()}) {
                const double below = g.attenuation(edge * (1.0 - 1e-7)),
                             above = g.attenuation(edge * (1.0 + 1e-7));
                EXPECT_NEAR(db(above / below), 0.0, 1e-4)
                    << f << " MHz, " << sigma << " mS/m at " << edge << " km";
            }
        }
}

TEST(Groundwave, AttenuationFallsWithDistanceAndStaysFinite)
{
    for (double f : {groundwave::min_freq_mhz, 1.0, groundwave::max_freq_mhz})
        for (double sigma :
             {groundwave::min_conductivity_ms_m, 1.0, 10.0, 100.0, groundwave::max_conductivity_ms_m})
            for (double eps : {groundwave::min_permittivity, 15.0, groundwave::max_permittivity}) {
                const ground g(f, sigma, eps);
                double last = INFINITY;
                for (double d = groundwave::min_distance_km; d <= groundwave::max_distance_km;
                     d *= 1.02) {
                    const double a = g.attenuation(d);
                    ASSERT_TRUE(std::isfinite(a) && a > 0.0)
                        << f << " " << sigma << " " << eps << " " << d;
                    ASSERT_LE(a, last * (1.0 + 1e-12))
                        << f << " MHz, " << sigma << " mS/m, eps " << eps << ", " << d << " km";
                    last = a;
                }
                EXPECT_TRUE(std::isfinite(g.attenuation(groundwave::max_distance_km)));
            }
}

TEST(Groundwave, ContourFieldEqualsItsValue)
{
    for (double f : {0.54, 1.0, 1.7})
        for (double sigma : {0.1, 2.0, 15.0, 5000.0})
            for (double value : {10.0, 2.0, 0.5, 0.025}) {
                const ground g(f, sigma, sigma == 5000.0 ? 80.0 : 15.0);
                const auto km = groundwave::contour_km(g, 300.0, value);
                if (!km)
                    continue;
                EXPECT_NEAR(db(g.field(300.0, *km) / value), 0.0, 0.01)
                    << f << " " << sigma << " " << value;
            }
}

TEST(Groundwave, ContourBeyondTheDomainIsEmptyAndOneAboveTheNearestFieldIsTheNearest)
{
    const ground sea(0.54, 5000.0, 80.0);
    EXPECT_FALSE(groundwave::contour_km(sea, 300.0, 1e-30).has_value());
    EXPECT_EQ(groundwave::contour_km(sea, 300.0, 1e6), groundwave::min_distance_km);
}

// A contour above the field at the model's nearest distance lies nearer than the model reaches
// (the search gives it that distance, which would read as found); one at that field, or below
// it, does not.
TEST(Groundwave, AContourAboveTheNearestFieldIsNearerThanTheModelReaches)
{
    const groundwave::ground g(1.0, 5.0, 15.0);
    const double nearest = g.field(300.0, groundwave::min_distance_km);
    EXPECT_EQ(groundwave::contour_km(g, 300.0, nearest * 2.0), groundwave::min_distance_km);
    EXPECT_TRUE(groundwave::nearer_than_reach(g, 300.0, nearest * 2.0));
    EXPECT_FALSE(groundwave::nearer_than_reach(g, 300.0, nearest));
    EXPECT_FALSE(groundwave::nearer_than_reach(g, 300.0, 1.0));
    EXPECT_GT(*groundwave::contour_km(g, 300.0, 1.0), 10.0);
}

// The quick starts land on the same roots as tracing each from q = 0, and each solves
// w'(t) = q w(t) as airy() computes it. That the roots are the true ones, with a true Ai, is
// checked against independent 40-digit roots in test_airy_reference.cpp.
TEST(Groundwave, ResidueRootsSolveTheirEquationInModeOrder)
{
    const std::complex<double> to_airy = std::polar(1.0, -2.0 * M_PI / 3.0);
    for (double f : {0.54, 1.7})
        for (double sigma : {0.1, 0.5, 2.0, 5.0, 20.0, 100.0, 5000.0})
            for (double eps : {1.0, 15.0, 80.0}) {
                const ground g(f, sigma, eps);
                const std::complex<double> q = g.impedance_term();
                const auto& roots = g.roots();
                for (std::size_t s = 0; s < roots.size(); s += (s < 12 ? 1 : 23)) {
                    const groundwave::airy_pair a = groundwave::airy(to_airy * roots[s]);
                    const std::complex<double> w = a.ai, w_prime = to_airy * a.ai_prime;
                    EXPECT_LT(std::abs(w_prime - q * w), 1e-9 * (std::abs(w_prime) + std::abs(q * w)));
                    const auto traced = groundwave::traced_residue_root(q, int(s) + 1, 400);
                    EXPECT_LT(std::abs(roots[s] - traced), 1e-8 * std::abs(traced))
                        << "mode " << s + 1 << ", q " << q;
                    if (s > 0) {
                        EXPECT_GT(std::abs(roots[s]), std::abs(roots[s - 1]));
                    }
                }
            }
}

TEST(Groundwave, AiryAgreesWithPublishedValues)
{
    // Abramowitz and Stegun, table 10.11, and the values at the origin.
    struct value {
        double x, ai, ai_prime;
    };
    const value values[] = {{0.0, 0.355028053887817, -0.258819403792807},
                            {1.0, 0.135292416312881, -0.159147441296793},
                            {-1.0, 0.535560883292352, -0.010160567116645},
                            {10.0, 1.104753255289870e-10, -3.520633676738940e-10}};
    for (const value& v : values) {
        const groundwave::airy_pair a = groundwave::airy(v.x);
        EXPECT_NEAR(a.ai.real() / v.ai, 1.0, 1e-9) << v.x;
        EXPECT_NEAR(a.ai_prime.real() / v.ai_prime, 1.0, 1e-9) << v.x;
    }
    for (int s = 1; s <= 30; ++s) {
        EXPECT_LT(std::abs(groundwave::airy(groundwave::airy_ai_zero(s)).ai), 1e-9) << s;
        EXPECT_LT(std::abs(groundwave::airy(groundwave::airy_ai_prime_zero(s)).ai_prime), 1e-8) << s;
    }
}

} // namespace

} // namespace groundwave_tests
