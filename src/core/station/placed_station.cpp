// Making a placed station's grounds once, and its fields and contours along each bearing.
#include "station/placed_station.h"

#include <stdexcept>
#include <string>

namespace station {

// Leaves array_ empty, and that alone marks the pattern as non-directional: field_1km and
// directional both go by it.
station_pattern station_pattern::of_tower(double field_1km_mv_m)
{
    station_pattern p;
    p.field_1km_ = field_1km_mv_m;
    return p;
}

station_pattern station_pattern::of_array(directional_station array)
{
    station_pattern p;
    p.array_ = std::move(array);
    return p;
}

double station_pattern::field_1km(double azimuth_deg) const
{
    return array_ ? array_->field(azimuth_deg) : field_1km_;
}

// Works from placed_, already moved into place, and fills only what its kind of ground needs: one
// for a single ground, one entry in fields for a single path, or fields and field_at together for
// a path per azimuth. path_toward relies on this to tell the cases apart.
placed_station::placed_station(placement p)
    : placed_(std::move(p)), grounds_(std::make_unique<made_grounds>())
{
    made_grounds& g = *grounds_;
    // A path's field, shared by every azimuth with an equal path: a study has few, or one each.
    auto field_of = [&](const coverage::path& path) -> const coverage::path_field* {
        for (const auto& known : g.fields)
            if (known.first == path)
                return known.second.get();
        // Each field is held by pointer so that it stays put when the vector grows, since field_at
        // keeps raw pointers to it. Seventy-two azimuths over three distinct paths make three
        // fields, with field_at pointing many times to each.
        g.fields.emplace_back(path, std::make_unique<coverage::path_field>(path, placed_.freq_mhz,
                                                                           g.cache, placed_.mixed_path));
        return g.fields.back().second.get();
    };
    if (const one_ground* one = std::get_if<one_ground>(&placed_.ground))
        g.one.emplace(placed_.freq_mhz, one->conductivity_ms_m, one->permittivity);
    else if (const coverage::path* path = std::get_if<coverage::path>(&placed_.ground))
        field_of(*path);
    else
        for (const azimuth_path& along : std::get<std::vector<azimuth_path>>(placed_.ground))
            g.field_at[coverage::normal_azimuth(along.azimuth_deg)] = field_of(along.path);
}

bool placed_station::path_per_azimuth() const
{
    return std::holds_alternative<std::vector<azimuth_path>>(placed_.ground);
}

// Null means one ground all round, and the callers then use grounds_->one, which is set in just
// that case.
const coverage::path_field* placed_station::path_toward(double azimuth_deg) const
{
    if (grounds_->one)
        return nullptr;
    // The constructor made exactly one field for a single path, so the first is the one for every
    // bearing.
    if (!path_per_azimuth())
        return grounds_->fields.front().second.get();
    // The match is exact once both bearings are normalized, with no nearest neighbour or
    // interpolation: with 10 and 20 listed, 15 throws.
    const auto found = grounds_->field_at.find(coverage::normal_azimuth(azimuth_deg));
    if (found == grounds_->field_at.end())
        throw std::out_of_range("no path is listed along azimuth " + std::to_string(azimuth_deg));
    return found->second;
}

std::optional<double> placed_station::field_toward(double azimuth_deg, double distance_km) const
{
    const double e1 = placed_.pattern.field_1km(azimuth_deg);
    if (const coverage::path_field* along = path_toward(azimuth_deg))
        return along->field(e1, distance_km);
    // Written as a negated range so that a NaN distance, which fails both comparisons, also comes
    // back empty. Only the single ground is checked here; a path's field has already answered
    // above.
    if (!(distance_km >= groundwave::min_distance_km && distance_km <= groundwave::max_distance_km))
        return std::nullopt;
    return grounds_->one->field(e1, distance_km);
}

bool placed_station::nearer_than_reach(double azimuth_deg, double value_mv_m) const
{
    const double e1 = placed_.pattern.field_1km(azimuth_deg);
    if (const coverage::path_field* along = path_toward(azimuth_deg))
        return along->nearer_than_reach(e1, value_mv_m);
    return groundwave::nearer_than_reach(*grounds_->one, e1, value_mv_m);
}

std::optional<double> placed_station::contour_km(double azimuth_deg, double value_mv_m) const
{
    // Tested first so that a value already passed at the nearest distance gives no contour. A
    // caller sees the same empty result as for one beyond the reach, and can tell them apart by
    // asking nearer_than_reach.
    if (nearer_than_reach(azimuth_deg, value_mv_m))
        return std::nullopt;
    const double e1 = placed_.pattern.field_1km(azimuth_deg);
    if (const coverage::path_field* along = path_toward(azimuth_deg))
        return along->contour_km(e1, value_mv_m);
    return groundwave::contour_km(*grounds_->one, e1, value_mv_m);
}

// Rows follow the order of the azimuths and, within a row, distances follow the order of the
// values. A contour not found keeps its place as an empty entry, so the entry at j still answers
// the value at j.
std::vector<coverage::azimuth_contours>
placed_station::contours_along(const std::vector<double>& azimuths_deg,
                               const std::vector<double>& values_mv_m) const
{
    std::vector<coverage::azimuth_contours> rows;
    rows.reserve(azimuths_deg.size());
    for (double azimuth : azimuths_deg) {
        coverage::azimuth_contours row{azimuth, placed_.pattern.field_1km(azimuth), {}};
        for (double value : values_mv_m)
            row.contour_km.push_back(contour_km(azimuth, value));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<geo::contour_polygon>
placed_station::contour_polygon(double value_mv_m, const std::vector<double>& azimuths_deg) const
{
    // A missing site is a caller's mistake and throws, whereas a contour that cannot be found is
    // an ordinary outcome and returns empty.
    if (!placed_.site)
        throw std::logic_error("a contour polygon of a station placed without a site");
    // Bearing 0 stands for all of them here. A path per azimuth is kept out even for a tower,
    // since its distances may differ and 0 may not be listed, which would throw.
    if (!placed_.pattern.directional() && !path_per_azimuth()) {
        // Alike in every direction: one distance, found once.
        const std::optional<double> km = contour_km(0.0, value_mv_m);
        if (!km)
            return std::nullopt;
        return geo::contour_polygon(*placed_.site, azimuths_deg, *km);
    }
    std::vector<double> distances;
    for (double azimuth : azimuths_deg) {
        const std::optional<double> km = contour_km(azimuth, value_mv_m);
        // One azimuth without a distance gives up the whole polygon; skipping it instead would
        // leave the distances out of step with the azimuths they are paired with below.
        if (!km)
            return std::nullopt;
        distances.push_back(*km);
    }
    return geo::contour_polygon(*placed_.site, azimuths_deg, distances);
}

} // namespace station
