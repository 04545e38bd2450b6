// The table of 73.37(a), and one pair of contours judged against it.
#include "allocation/daytime.h"

#include "geo/geodesic.h"
#include "geo/overlap.h"

#include <cmath>
#include <cstdlib>

namespace allocation {

namespace {

// The table's rows: the separation, whether the row holds against class A stations only (1),
// against the other classes only (0) or against any station (-1), whether it holds for a
// proposed class A station only (1) or any (-1), and the two contours.
struct table_row {
    int separation_khz;
    int against_class_a;
    int proposed_class_a;
    contour_pair contours;
};

constexpr int any_class = -1;

constexpr table_row daytime_table[] = {
    {0, 1, any_class, {0.005, 0.100}},          {0, 0, any_class, {0.025, 0.500}},
    {0, any_class, any_class, {0.500, 0.025}},  {0, any_class, 1, {0.100, 0.005}},
    {10, any_class, any_class, {0.250, 0.500}}, {10, any_class, any_class, {0.500, 0.250}},
    {20, any_class, any_class, {5.0, 5.0}},     {30, any_class, any_class, {25.0, 25.0}},
};

} // namespace

std::vector<contour_pair> pairs(int separation_khz, antenna::station_class other_class,
                                antenna::station_class proposed_class)
{
    const int separation = std::abs(separation_khz);
    const int class_a = other_class == antenna::class_a ? 1 : 0;
    const int proposed_a = proposed_class == antenna::class_a ? 1 : 0;
    std::vector<contour_pair> found;
    for (const table_row& row : daytime_table)
        if (row.separation_khz == separation &&
            (row.against_class_a == any_class || row.against_class_a == class_a) &&
            (row.proposed_class_a == any_class || row.proposed_class_a == proposed_a))
            found.push_back(row.contours);
    return found;
}

int separation_khz(double freq_mhz, double other_freq_mhz)
{
    return static_cast<int>(std::lround(std::fabs(freq_mhz - other_freq_mhz) * 1000.0));
}

pair_judgement judge(const geo::contour_polygon& proposed, const geo::contour_polygon& other)
{
    const geo::course line = geo::course_between(proposed.centre(), other.centre());
    pair_judgement j;
    j.distance_km = line.distance_km;
    j.proposed_contour_km = proposed.distance_toward(line.azimuth_deg);
    j.other_contour_km = other.distance_toward(line.back_azimuth_deg);
    j.margin_km = j.distance_km - j.proposed_contour_km - j.other_contour_km;
    const geo::overlap shared = geo::overlap_of(proposed, other);
    j.overlap = shared.overlaps;
    j.overlap_km2 = shared.area_km2;
    return j;
}

} // namespace allocation
