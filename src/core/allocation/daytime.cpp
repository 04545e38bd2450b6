// The table of 73.37(a), and one pair of contours judged against it.
#include "allocation/daytime.h"

#include "geo/geodesic.h"
#include "geo/overlap.h"
#include "units/measures.h"

#include <cmath>
#include <cstdlib>

namespace allocation {

namespace {

// Which stations a row of the table holds against: those of class A only, those of the other
// classes only, or any.
enum class against { class_a, other_classes, any_class };

// The table's rows: the separation, the stations the row holds against, whether it holds only
// for a proposed class A station, and the two contours.
struct table_row {
    int separation_khz;
    against other;
    bool proposed_class_a_only;
    contour_pair contours;
};

constexpr table_row daytime_table[] = {
    {0, against::class_a, false, {0.005, 0.100}},    {0, against::other_classes, false, {0.025, 0.500}},
    {0, against::any_class, false, {0.500, 0.025}},  {0, against::any_class, true, {0.100, 0.005}},
    {10, against::any_class, false, {0.250, 0.500}}, {10, against::any_class, false, {0.500, 0.250}},
    {20, against::any_class, false, {5.0, 5.0}},     {30, against::any_class, false, {25.0, 25.0}},
};

// Whether a row holds against a station of that class.
bool holds(const table_row& row, antenna::station_class other_class)
{
    if (row.other == against::any_class)
        return true;
    return (row.other == against::class_a) == (other_class == antenna::class_a);
}

} // namespace

std::vector<contour_pair> pairs(int separation_khz, antenna::station_class other_class,
                                antenna::station_class proposed_class)
{
    const int separation = std::abs(separation_khz);
    const bool proposed_a = proposed_class == antenna::class_a;
    std::vector<contour_pair> found;
    for (const table_row& row : daytime_table)
        if (row.separation_khz == separation && holds(row, other_class) &&
            (!row.proposed_class_a_only || proposed_a))
            found.push_back(row.contours);
    return found;
}

int separation_khz(double freq_mhz, double other_freq_mhz)
{
    return static_cast<int>(std::lround(std::fabs(freq_mhz - other_freq_mhz) * units::khz_per_mhz));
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
