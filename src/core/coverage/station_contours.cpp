// A station's contours round its site, azimuth by azimuth: each distinct path's field made once,
// then each contour's distance along it for the pattern's field toward that azimuth.
#include "coverage/station_contours.h"

#include <memory>
#include <utility>

namespace coverage {

std::vector<azimuth_contours> contours_around(const std::vector<double>& azimuths_deg,
                                              const pattern& field_1km, const path_of_azimuth& paths,
                                              const contour_study& study, ground_cache& grounds)
{
    // The distinct paths met so far, each with its field; a study has few, or one per azimuth.
    std::vector<std::pair<path, std::unique_ptr<path_field>>> fields;
    auto field_of = [&](const path& p) -> const path_field& {
        for (const auto& known : fields)
            if (known.first == p)
                return *known.second;
        fields.emplace_back(p, std::make_unique<path_field>(p, study.freq_mhz, grounds, study.method));
        return *fields.back().second;
    };
    std::vector<azimuth_contours> rows;
    rows.reserve(azimuths_deg.size());
    for (double azimuth : azimuths_deg) {
        const path_field& along = field_of(paths(azimuth));
        azimuth_contours row{azimuth, field_1km(azimuth), {}};
        for (double value : study.values_mv_m)
            row.contour_km.push_back(along.nearer_than_reach(row.field_1km, value)
                                         ? std::nullopt
                                         : along.contour_km(row.field_1km, value));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace coverage
