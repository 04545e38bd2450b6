// The Airy function and the residue series' roots against values computed independently at 40
// digits (tests/data/airy_table.py, which writes airy_table.inc): Ai and Ai' on the rays where
// the roots put their argument, on both sides of the switch between the expansions at
// |arg z| = 2 pi / 3 and through the switch from the Maclaurin series at |z| = 6; and the roots
// themselves for grounds from sea water to the poorest land, the low modes and the high.
#include "groundwave/airy.h"
#include "groundwave/residue_roots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <string>
#include <vector>

namespace airy_reference_tests {

namespace {

using cplx = std::complex<double>;

struct airy_reference {
    cplx z, ai, ai_prime;
};

struct residue_root_reference {
    const char* ground;
    cplx q;
    int mode;
    cplx root;
};

#include "data/airy_table.inc"

// Where Ai oscillates (about the negative axis) it passes through zero while Ai' does not, and
// the other way round, so an error is measured against the size of the pair: Ai against
// |Ai| + |Ai'| / sqrt|z|, Ai' against sqrt|z| |Ai| + |Ai'| (the two are of one size for large
// |z|). Off the zeros this is the relative error within a small factor.
struct airy_errors {
    double ai, ai_prime;
};

airy_errors errors_at(const airy_reference& r)
{
    const groundwave::airy_pair a = groundwave::airy(r.z);
    const double root = std::sqrt(std::max(std::abs(r.z), 1.0));
    const double ai_scale = std::abs(r.ai) + std::abs(r.ai_prime) / root;
    const double ai_prime_scale = root * std::abs(r.ai) + std::abs(r.ai_prime);
    return {std::abs(a.ai - r.ai) / ai_scale, std::abs(a.ai_prime - r.ai_prime) / ai_prime_scale};
}

// Where the table's points lie, and the error each region keeps (the worst measured, written
// in airy.h, with a little room).
struct region {
    const char* name;
    double tolerance;
};
const region roots_band{"the residue roots' band about the negative axis", 2e-10};
const region series_positive_side{"the Maclaurin series at Re z > 0, where its terms cancel", 5e-8};
const region elsewhere{"elsewhere, the expansions' switch at 2 pi / 3 included", 1e-9};

const region& region_of(cplx z)
{
    if (std::abs(std::arg(z)) >= M_PI - 0.4)
        return roots_band;
    if (std::abs(z) < 6.0 && z.real() > 0.0)
        return series_positive_side;
    return elsewhere;
}

// Across |z| = 6 (the series inside, the expansions outside), across |arg z| = 2 pi / 3 (the
// decaying exponential on one side, the two waves on the other), and out to |z| = 100, where a
// wave of 1e-290 must not make the other infinite.
TEST(AiryReference, AiAndItsDerivativeMatchTheFortyDigitTable)
{
    double worst_in_band = 0.0;
    for (const airy_reference& r : airy_references) {
        const airy_errors e = errors_at(r);
        const region& where = region_of(r.z);
        EXPECT_LT(e.ai, where.tolerance) << "Ai at z = " << r.z << ", " << where.name;
        EXPECT_LT(e.ai_prime, where.tolerance) << "Ai' at z = " << r.z << ", " << where.name;
        if (&where == &roots_band)
            worst_in_band = std::max({worst_in_band, e.ai, e.ai_prime});
    }
    RecordProperty("worst_error_in_roots_band", std::to_string(worst_in_band));
}

// The roots the model uses, and the traced roots the quick starts are checked against, are the
// table's roots. A wrong Airy function moves them, which a check of the roots against the same
// Airy function would not see.
TEST(AiryReference, ResidueRootsMatchTheFortyDigitRoots)
{
    for (const residue_root_reference& r : residue_root_references) {
        const std::vector<cplx> roots = groundwave::residue_roots(r.q, r.mode);
        ASSERT_EQ(roots.size(), std::size_t(r.mode));
        EXPECT_LT(std::abs(roots.back() - r.root), 1e-11 * std::abs(r.root))
            << r.ground << ", mode " << r.mode << ": " << roots.back() << " against " << r.root;
        const cplx traced = groundwave::traced_residue_root(r.q, r.mode, 400);
        EXPECT_LT(std::abs(traced - r.root), 1e-11 * std::abs(r.root))
            << r.ground << ", mode " << r.mode << " traced: " << traced << " against " << r.root;
    }
}

} // namespace

} // namespace airy_reference_tests
