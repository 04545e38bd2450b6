// A report row's figures.
#include "array/elevation_figures.h"

namespace array {

elevation_figures figures_at(const standard_pattern& pattern, double elevation_deg)
{
    // One cut supplies Q and both RMS values, so they belong to the same elevation.
    const standard_cut cut = pattern.at_elevation(elevation_deg);
    const theoretical_pattern& th = pattern.theoretical();
    return elevation_figures{elevation_deg,           th.k(),    th.e_rss(),  cut.q(),
                             cut.theoretical().rms(), cut.rms(), std::nullopt};
}

elevation_figures figures_at(const augmented_pattern& pattern, double elevation_deg)
{
    // The standard pattern's row is reused whole, so both overloads agree on the shared columns
    // and only the augmented RMS is filled in here.
    elevation_figures f = figures_at(pattern.standard(), elevation_deg);
    f.rms_augmented = pattern.at_elevation(elevation_deg).rms();
    return f;
}

} // namespace array
