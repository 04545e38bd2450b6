// The staff's corrections as one table, longest radials first. They are published to the tenth
// of a mV/m and kept in whole tenths, so that their sum is the double nearest the sum's decimal
// value (-9.7 + -3.2 is -12.9, where adding the doubles gives -12.899999999999999).
//
// A length typed in degrees, metres or feet reaches the table through wavelengths and comes out a
// few units in the last place off the band's first value it was meant to be (64.836 degrees is
// 0.18009999999999998 wl): a length at a first value, within the rounding of the conversions,
// belongs to that band, as a height at a class minimum meets it.
#include "antenna/ground_system.h"

#include "antenna/minimum.h"

namespace antenna {
namespace {

struct length_band {
    double from_wl; // the band's first value; it runs up to the band above
    int tenths;     // the correction in tenths of a mV/m at 1 km
};

constexpr length_band length_bands[] = {
    {0.2401, 0},    {0.2301, -32},  {0.2201, -64},  {0.2101, -97},  {0.2001, -129},
    {0.1901, -161}, {0.1801, -193}, {0.1701, -225}, {0.1601, -257}, {0.1501, -290},
};
static_assert(length_bands[sizeof length_bands / sizeof length_bands[0] - 1].from_wl ==
                  shortest_radials_wl,
              "the last band starts at the shortest length the table covers");

constexpr int full_radials = 120;
constexpr int fewer_radials_tenths = -97; // 90 to 119 radials
constexpr double tenths_per_mv = 10.0;

} // namespace

ground_fault fault_at(const ground_system& g, double freq_mhz)
{
    if (g.over_sea)
        return ground_fault::none;
    if (g.radials < fewest_radials)
        return ground_fault::too_few_radials;
    if (!meets_minimum(g.length.wl_at(freq_mhz), shortest_radials_wl))
        return ground_fault::radials_too_short;
    return ground_fault::none;
}

double ground_correction_at(const ground_system& g, double freq_mhz)
{
    if (g.over_sea || fault_at(g, freq_mhz) != ground_fault::none)
        return 0.0;
    const int radials_tenths = g.radials < full_radials ? fewer_radials_tenths : 0;
    const double length_wl = g.length.wl_at(freq_mhz);
    for (const length_band& band : length_bands)
        if (meets_minimum(length_wl, band.from_wl))
            return (radials_tenths + band.tenths) / tenths_per_mv;
    return 0.0; // not reached: a length below the last band is a fault
}

} // namespace antenna
