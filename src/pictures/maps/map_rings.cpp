// A contour polygon's vertices as rings of longitude and latitude. The vertices are taken round
// in decreasing azimuth (counterclockwise on the map) with their longitudes unwound, so that a
// contour across the antimeridian runs past 180 instead of jumping back, and the plane of
// unwound longitude is then cut into its turns (-540 to -180, -180 to 180, 180 to 540) by
// Boost.Geometry's intersection, each piece shifted back into -180 to 180. A contour that leaves
// the longitudes a whole turn further on goes round a pole: it is one ring, begun and ended where
// it crosses the antimeridian and closed along it through the pole, every vertex kept (a KML
// viewer joins them by great circles, so that none may be dropped as collinear).
#include "maps/map_layers.h"

// GCC takes the scale factor of Boost 1.74's robustness rescaling for possibly uninitialised
// when it inlines the intersection (it is set on every path): a false alarm, kept quiet for this
// file only, down to its end where the intersection is instantiated.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// The three algorithms it uses, not the whole of <boost/geometry.hpp>: a second of every compile.
#include <boost/geometry/algorithms/area.hpp>
#include <boost/geometry/algorithms/correct.hpp>
#include <boost/geometry/algorithms/intersection.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <algorithm>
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

// The ring of a contour round a pole, from its vertices unwound (the last a whole turn from the
// first, the ring not yet closed): cut where it crosses the antimeridian, its latitude there
// linear in longitude between the vertices on either side, and closed along the antimeridian
// through the pole.
map_ring ring_round_pole(const std::vector<lonlat>& unwound, double turn, double pole)
{
    const double start = unwound.front().x();
    // The antimeridian's place among the unwound longitudes: 180 + 360 m, within the turn.
    const double low = std::min(start, start + turn);
    const double cut = 180.0 + 360.0 * std::ceil((low - 180.0) / 360.0);
    // The first edge that reaches the cut (the edge back to the first vertex, a turn on, last).
    std::vector<lonlat> round(unwound);
    round.emplace_back(start + turn, unwound.front().y());
    std::size_t i = 0;
    while (i + 2 < round.size() && !(std::min(round[i].x(), round[i + 1].x()) <= cut &&
                                     std::max(round[i].x(), round[i + 1].x()) > cut))
        ++i;
    const lonlat a = round[i], b = round[i + 1];
    const double lat_at_cut =
        a.x() == b.x() ? a.y() : a.y() + (b.y() - a.y()) * (cut - a.x()) / (b.x() - a.x());
    // From the cut on round to it a turn later: the vertices after the edge, then those up to
    // it a turn further on.
    lonlat_polygon polygon;
    auto& ring = polygon.outer();
    ring.emplace_back(cut, lat_at_cut);
    for (std::size_t j = i + 1; j + 1 < round.size(); ++j)
        ring.push_back(round[j]);
    for (std::size_t j = 0; j <= i; ++j)
        ring.emplace_back(round[j].x() + turn, round[j].y());
    ring.emplace_back(cut + turn, lat_at_cut);
    ring.emplace_back(cut + turn, pole);
    ring.emplace_back(cut, pole);
    // A vertex on the cut itself is the cut's point: once.
    ring.erase(std::unique(ring.begin(), ring.end(),
                           [](const lonlat& p, const lonlat& q) { return p.x() == q.x() && p.y() == q.y(); }),
               ring.end());
    ring.push_back(ring.front());
    bg::correct(polygon);
    // The cut to +-180, and nothing past it by a rounding.
    map_ring shifted = ring_of(polygon, (turn < 0.0 ? 180.0 : -180.0) - cut);
    for (geo::site& p : shifted)
        p.lon_deg = std::max(-180.0, std::min(180.0, p.lon_deg));
    return shifted;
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
    if (std::fabs(turn) > 180.0) // round the pole the contour encloses
        return {ring_round_pole(ring, turn > 0.0 ? 360.0 : -360.0,
                                polygon.centre().lat_deg >= 0.0 ? 90.0 : -90.0)};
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
