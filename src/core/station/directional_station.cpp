// Sizing the towers' pattern, standardizing it and augmenting it.
#include "station/directional_station.h"

#include <utility>

namespace station {

double directional_station::field(double azimuth_deg, double elevation_deg) const
{
    return augmented ? augmented->field(azimuth_deg, elevation_deg)
                     : standard.field(azimuth_deg, elevation_deg);
}

coverage::pattern pattern_of(const directional_station& array)
{
    // Only the bearing is passed on, so the elevation takes its default of 0, the horizontal
    // plane.
    return [&array](double azimuth_deg) { return array.field(azimuth_deg); };
}

// The towers are checked before anything is sized from them, and a refusal at either step returns
// its reason with no station.
directional_made make_directional(directional_request request)
{
    if (const std::optional<std::string> why = array::fault(request.towers))
        return {std::nullopt, *why};
    // Sized from the power even when an RMS is asked, because the station keeps it for
    // rms_from_power and judge_rms to compare against.
    const array::power_sizing from_power = array::size_from_power(request.towers, request.power_kw);
    // The RMS asked sets k; without one the power's largest pattern is filed.
    const double k =
        request.rms_mv_m ? array::k_for_rms(request.towers, *request.rms_mv_m) : from_power.k;
    array::standard_pattern standard(array::theoretical_pattern(request.towers, k), request.power_kw,
                                     request.q_mv_m);
    std::optional<array::augmented_pattern> augmented;
    // With no augmentations asked, augmented stays empty, and field and figures_at then fall back
    // to the standard pattern.
    if (!request.augmentations.empty()) {
        array::augmentation_result r = array::augment(standard, std::move(request.augmentations));
        if (!r.pattern)
            return {std::nullopt, r.refusal};
        augmented = std::move(r.pattern);
    }
    // The towers are moved out only here, after the sizing and the pattern have read them.
    return {directional_station{std::move(request.towers), request.power_kw, request.rms_mv_m,
                                from_power, std::move(standard), std::move(augmented)},
            {}};
}

array::elevation_figures figures_at(const directional_station& s, double elevation_deg)
{
    return s.augmented ? array::figures_at(*s.augmented, elevation_deg)
                       : array::figures_at(s.standard, elevation_deg);
}

// For example, a theoretical RMS of 180 with the station's k at 90 and the power's k at 100 gives
// 200.
double rms_from_power(const directional_station& s, const array::elevation_figures& f)
{
    return f.rms_theoretical * s.from_power.k / s.k();
}

std::optional<rms_judgement> judge_rms(const directional_station& s, antenna::station_class c,
                                       antenna::rule r, const array::elevation_figures& f)
{
    if (f.elevation_deg != 0.0)
        return std::nullopt;
    const double minimum = array::class_minimum_rms(c, r, s.power_kw);
    // The upper bound is the RMS the power gives, not the one asked: make_directional does not
    // compare the two itself, so a station's RMS may turn out here to lie above it.
    return rms_judgement{minimum, array::rms_within(f.rms_theoretical, minimum, s.from_power.rms_mv_m)};
}

} // namespace station
