// A contour polygon's vertices as rings of longitude and latitude. The vertices are taken round
// in decreasing azimuth (counterclockwise on the map) with their longitudes unwound, so that a
// contour across the antimeridian runs past 180 instead of jumping back. A contour that leaves
// the longitudes a whole turn further on goes round a pole, and is closed through it. The plane
// of unwound longitude is then cut into its turns (-540 to -180, -180 to 180, 180 to 540) by
// Boost.Geometry's intersection, each piece shifted back into -180 to 180.
#include "maps/map_layers.h"

// GCC takes the scale factor of Boost 1.74's robustness rescaling for possibly uninitialised
// when it inlines the intersection (it is set on every path): a false alarm, kept quiet for this
// file only, down to its end where the intersection is instantiated.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <cmath>

namespace maps {

namespace {

namespace bg = boost::geometry;

// x the unwound longitude, y the latitude; polygons counterclockwise and closed, as the map
// files want them.
using lonlat = bg::model::d2::point_xy<double>;
using lonlat_polygon = bg::model::polygon<lonlat, false, true>;
using lonlat_polygons = bg::model::multi_polygon<lonlat_polygon>;
using lonlat_box = bg::model::box<lonlat>;

// A step of longitude brought into (-180, 180].
double wrapped_step(double step)
{
    const double s = std::remainder(step, 360.0);
    return s == -180.0 ? 180.0 : s;
}

map_ring ring_of(const lonlat_polygon& polygon, double shift)
{
    map_ring ring;
    ring.reserve(polygon.outer().size());
    for (const lonlat& p : polygon.outer())
        ring.push_back({p.y(), p.x() + shift});
    return ring;
}

} // namespace

std::vector<map_ring> map_rings(const geo::contour_polygon& polygon)
{
    const std::vector<geo::site>& vertices = polygon.vertices();
    if (vertices.size() < 3)
        return {};
    lonlat_polygon unwound;
    auto& ring = unwound.outer();
    ring.reserve(vertices.size() + 4);
    // From azimuth 0 down round to the smallest azimuth after it: counterclockwise.
    double lon = vertices[0].lon_deg;
    ring.emplace_back(lon, vertices[0].lat_deg);
    for (std::size_t i = vertices.size() - 1; i > 0; --i) {
        lon += wrapped_step(vertices[i].lon_deg - ring.back().x());
        ring.emplace_back(lon, vertices[i].lat_deg);
    }
    lon += wrapped_step(vertices[0].lon_deg - ring.back().x());
    const double turn = lon - ring.front().x(); // 0, or a whole turn round a pole
    bool inside_one_turn = true;
    for (const lonlat& p : ring)
        inside_one_turn = inside_one_turn && p.x() >= -180.0 && p.x() <= 180.0;
    if (std::fabs(turn) > 180.0) {
        // Round the pole the contour encloses: along the last meridian to it, across, and back.
        const double pole = polygon.centre().lat_deg >= 0.0 ? 90.0 : -90.0;
        ring.emplace_back(lon, vertices[0].lat_deg);
        ring.emplace_back(lon, pole);
        ring.emplace_back(ring.front().x(), pole);
        inside_one_turn = false;
    }
    ring.push_back(ring.front());
    bg::correct(unwound);
    if (inside_one_turn)
        return {ring_of(unwound, 0.0)};

    std::vector<map_ring> rings;
    for (double shift : {-360.0, 0.0, 360.0}) {
        const lonlat_box turn_box({-180.0 + shift, -90.0}, {180.0 + shift, 90.0});
        lonlat_polygons pieces;
        bg::intersection(unwound, turn_box, pieces);
        for (const lonlat_polygon& piece : pieces)
            if (bg::area(piece) > 0.0)
                rings.push_back(ring_of(piece, -shift));
    }
    return rings;
}

} // namespace maps

#pragma GCC diagnostic pop
