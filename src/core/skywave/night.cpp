// The nighttime limits, the class A contour and its check, and the study of a proposed station.
#include "skywave/night.h"

#include "skywave/interfering.h"
#include "skywave/sphere.h"

#include <cmath>
#include <cstdlib>

namespace skywave {
namespace {

// A coarse outline of Alaska, longitude and latitude, the longitudes east of the antimeridian
// taken less 360 so that the Aleutians join the mainland: the Arctic coast at the border, the
// border south along 141 W and down the panhandle's coast ranges to the Portland Canal, then out
// to sea round the panhandle, the Gulf, the peninsula and the Aleutians to 172 E, and up the
// Bering Sea to the strait.
constexpr double alaska_outline[][2] = {
    {-141.0, 72.0}, {-141.0, 60.3}, {-139.1, 60.35}, {-137.5, 59.2}, {-135.5, 59.8}, {-133.4, 58.4},
    {-131.8, 56.6}, {-130.0, 56.0}, {-130.0, 54.7},  {-133.0, 54.4}, {-140.0, 58.0}, {-155.0, 52.0},
    {-172.0, 51.0}, {-190.0, 50.5}, {-190.0, 54.0},  {-169.0, 65.5}, {-169.0, 72.0},
};

// The azimuths of a contour where none are given: a degree apart.
std::vector<double> every_degree()
{
    std::vector<double> all;
    for (int a = 0; a < 360; ++a)
        all.push_back(a);
    return all;
}

} // namespace

const char* class_name(night_class c)
{
    switch (c) {
    case night_class::a: return "A";
    case night_class::b: return "B";
    case night_class::c: return "C";
    case night_class::d: return "D";
    }
    return "?";
}

int separation_khz(const night_station& a, const night_station& b) { return b.freq_khz - a.freq_khz; }

std::optional<double> protection_ratio(int separation)
{
    if (separation == 0)
        return co_channel_ratio;
    if (std::abs(separation) == first_adjacent_khz)
        return first_adjacent_ratio;
    return std::nullopt;
}

bool in_alaska(geo::site s)
{
    const double x = s.lon_deg > 0.0 ? s.lon_deg - 360.0 : s.lon_deg, y = s.lat_deg;
    bool inside = false;
    const std::size_t n = sizeof alaska_outline / sizeof alaska_outline[0];
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = alaska_outline[i][0], yi = alaska_outline[i][1];
        const double xj = alaska_outline[j][0], yj = alaska_outline[j][1];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

night_limit limit_from(const night_station& protected_station,
                       const std::vector<night_station>& stations, double exclusion,
                       std::optional<std::size_t> skip)
{
    night_limit l;
    std::vector<double> signals;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        if (skip && *skip == i)
            continue;
        const std::optional<double> ratio =
            protection_ratio(separation_khz(protected_station, stations[i]));
        if (!ratio)
            continue;
        const double field =
            skywave_10_mv_m(stations[i].night, stations[i].site, protected_station.site);
        l.signals.push_back({i, field, field * *ratio});
        signals.push_back(field * *ratio);
    }
    l.rss = root_sum_square(signals, exclusion);
    return l;
}

std::vector<night_limit> night_limits(const std::vector<night_station>& stations, double exclusion)
{
    std::vector<night_limit> all;
    all.reserve(stations.size());
    for (std::size_t i = 0; i < stations.size(); ++i)
        all.push_back(limit_from(stations[i], stations, exclusion, i));
    return all;
}

class_a_protection protection_of(const night_station& class_a)
{
    return class_a.alaska ? class_a_protection{0.1, 5.0} : class_a_protection{0.5, 25.0};
}

std::optional<double> skywave_contour_km(const radiation& station, geo::site site, double azimuth_deg,
                                         double value_mv_m)
{
    // The field rises from nothing overhead to its greatest and falls away: the last sample above
    // the value, 25 km apart, brackets the contour, which is then halved to a metre.
    constexpr double step_km = 25.0;
    auto field = [&](double d) { return skywave_50_along(station, site, azimuth_deg, d); };
    std::optional<double> last_above;
    for (double d = step_km; d <= skywave_reach_km; d += step_km)
        if (field(d) >= value_mv_m)
            last_above = d;
    if (!last_above)
        return std::nullopt;
    if (*last_above + step_km > skywave_reach_km)
        return std::nullopt; // still above at the reach
    double inside = *last_above, outside = *last_above + step_km;
    while (outside - inside > 0.001) {
        const double mid = (inside + outside) / 2.0;
        (field(mid) >= value_mv_m ? inside : outside) = mid;
    }
    return inside;
}

class_a_check check_class_a(const night_station& proposed, const night_station& class_a,
                            const std::vector<double>& azimuths_deg)
{
    const class_a_protection p = protection_of(class_a);
    class_a_check c;
    c.permissible_uv_m = p.permissible_uv_m;
    for (double az : azimuths_deg) {
        const std::optional<double> d =
            skywave_contour_km(class_a.night, class_a.site, az, p.contour_mv_m);
        if (!d)
            continue;
        const geo::site on_contour = along_great_circle(class_a.site, az, *d);
        c.greatest_uv_m = std::max(c.greatest_uv_m,
                                   1000.0 * skywave_10_mv_m(proposed.night, proposed.site, on_contour));
    }
    c.contour_toward_km =
        skywave_contour_km(class_a.night, class_a.site,
                           path_between(class_a.site, proposed.site).azimuth_deg, p.contour_mv_m);
    c.ok = c.greatest_uv_m <= c.permissible_uv_m;
    return c;
}

night_study study_night(const night_station& proposed, const std::vector<night_station>& stations,
                        const night_options& opts)
{
    const std::vector<double> azimuths =
        opts.contour_azimuths_deg.empty() ? every_degree() : opts.contour_azimuths_deg;
    night_study study;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const night_station& other = stations[i];
        const int separation = separation_khz(proposed, other);
        const std::optional<double> ratio = protection_ratio(separation);
        if (!ratio)
            continue;
        night_judgement j{};
        j.other = i;
        j.separation_khz = separation;
        j.distance_km = path_between(proposed.site, other.site).distance_km;
        j.skywave_10_mv_m = skywave_10_mv_m(proposed.night, proposed.site, other.site);
        j.interference_mv_m = j.skywave_10_mv_m * *ratio;
        j.other_limit = limit_from(other, stations, opts.others_exclusion, i);
        std::vector<double> signals;
        for (const interferer& s : j.other_limit.signals)
            signals.push_back(s.signal_mv_m);
        j.other_limit_with =
            root_sum_square_with(signals, j.interference_mv_m, opts.others_exclusion, opts.method);
        j.enters_rss = includes(j.other_limit_with, signals.size());
        if (other.station_class == night_class::a && separation == 0) {
            j.class_a = check_class_a(proposed, other, azimuths);
            j.night_ok = j.class_a->ok;
        } else {
            j.night_ok = other.station_class == night_class::d || !j.enters_rss;
        }
        study.judgements.push_back(std::move(j));
    }
    study.own = limit_from(proposed, stations, opts.own_exclusion);
    study.own_ok = proposed.station_class != night_class::b ||
                   study.own.rss.limit_mv_m <= class_b_recommended_limit_mv_m;
    return study;
}

} // namespace skywave
