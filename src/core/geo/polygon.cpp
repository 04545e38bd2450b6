// A contour's vertices by the direct geodesic problem, and its distance between them.
#include "geo/polygon.h"

#include "geo/geodesic.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace geo {

// Reduces azimuths to [0, 360), sorts them and drops repeats, then places a vertex along the
// geodesic for each one left. The constructor does this once and fills the azimuths, distances and
// vertices in step, so one index serves all three. distance_toward relies on that strictly
// increasing order for its binary search and its interpolation. The gap function repeats the
// reduction on a bare list, so it needs no polygon.
std::vector<double> every_degree()
{
    std::vector<double> azimuths(360);
    std::iota(azimuths.begin(), azimuths.end(), 0.0);
    return azimuths;
}

double widest_azimuth_gap_deg(const std::vector<double>& azimuths_deg)
{
    std::vector<double> round;
    for (double a : azimuths_deg)
        round.push_back(normalized_azimuth(a));
    std::sort(round.begin(), round.end());
    round.erase(std::unique(round.begin(), round.end()), round.end());
    if (round.size() < 2)
        return 360.0;
    // The turn through north, which the loop over neighbours misses: 10, 100 and 350 give 20 here,
    // then 90 and 250, so 250.
    double widest = round.front() + 360.0 - round.back();
    for (std::size_t i = 1; i < round.size(); ++i)
        widest = std::max(widest, round[i] - round[i - 1]);
    return widest;
}

contour_polygon::contour_polygon(site centre, const std::vector<double>& azimuths_deg,
                                 const std::vector<double>& distances_km)
    : centre_(centre)
{
    std::vector<std::pair<double, double>> directions;
    directions.reserve(azimuths_deg.size());
    // Stops at the shorter list, so an azimuth without a distance, or the reverse, is dropped.
    for (std::size_t i = 0; i < azimuths_deg.size() && i < distances_km.size(); ++i)
        directions.emplace_back(normalized_azimuth(azimuths_deg[i]), distances_km[i]);
    // A stable sort keeps the first of an azimuth given twice in front, so unique keeps it.
    std::stable_sort(directions.begin(), directions.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    directions.erase(std::unique(directions.begin(), directions.end(),
                                 [](const auto& a, const auto& b) { return a.first == b.first; }),
                     directions.end());
    azimuths_.reserve(directions.size());
    distances_.reserve(directions.size());
    vertices_.reserve(directions.size());
    for (const auto& [azimuth, distance] : directions) {
        azimuths_.push_back(azimuth);
        distances_.push_back(distance);
        vertices_.push_back(destination(centre, azimuth, distance));
        farthest_km_ = std::max(farthest_km_, distance);
    }
}

contour_polygon::contour_polygon(site centre, const std::vector<double>& azimuths_deg,
                                 double distance_km)
    : contour_polygon(centre, azimuths_deg, std::vector<double>(azimuths_deg.size(), distance_km))
{
}

double contour_polygon::distance_toward(double azimuth_deg) const
{
    if (azimuths_.empty())
        return 0.0;
    const double azimuth = normalized_azimuth(azimuth_deg);
    // The first listed azimuth above it, and the one before, round north.
    const std::size_t next = static_cast<std::size_t>(
        std::upper_bound(azimuths_.begin(), azimuths_.end(), azimuth) - azimuths_.begin());
    // An azimuth past the last one wraps to the first. Adding the size before subtracting 1 keeps
    // the unsigned index from underflowing when next is 0.
    const std::size_t after = next % azimuths_.size();
    const std::size_t before = (next + azimuths_.size() - 1) % azimuths_.size();
    double span = azimuths_[after] - azimuths_[before];
    double from_before = azimuth - azimuths_[before];
    // With 10 and 350 listed and 5 asked, span goes from -340 to 20 and from_before from -345 to
    // 15, so t is 0.75. A single azimuth would otherwise divide by zero.
    if (span <= 0.0)
        span += 360.0; // the gap round north, or a single azimuth (a whole turn)
    if (from_before < 0.0)
        from_before += 360.0;
    const double t = from_before / span;
    return distances_[before] + t * (distances_[after] - distances_[before]);
}

} // namespace geo
