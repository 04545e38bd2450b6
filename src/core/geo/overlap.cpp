// The polygons' intersection in the plane of the projection. Boost.Geometry does the boolean
// operation: it is header-only and in Debian (libboost-dev), and its intersection is made robust
// against the near-coincident edges and vertices that two contours round the same stations give,
// which a boolean written here would have to get right again.
#include "geo/overlap.h"

#include "geo/geodesic.h"

#include <GeographicLib/AzimuthalEquidistant.hpp>
#include <GeographicLib/Geodesic.hpp>
// GCC takes the scale factor of Boost 1.74's robustness rescaling for possibly uninitialised
// when it inlines the intersection here (it is set on every path): a false alarm, kept quiet for
// this file only, down to its end where the intersection is instantiated.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// The three algorithms it uses, not the whole of <boost/geometry.hpp>: a second of every compile.
#include <boost/geometry/algorithms/area.hpp>
#include <boost/geometry/algorithms/correct.hpp>
#include <boost/geometry/algorithms/intersection.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

namespace geo {

namespace {

namespace bg = boost::geometry;

// Points in km east and north of the projection's centre; polygons clockwise and closed, as
// Boost.Geometry's defaults want them.
using plane_point = bg::model::d2::point_xy<double>;
using plane_polygon = bg::model::polygon<plane_point>;
using plane_polygons = bg::model::multi_polygon<plane_polygon>;

constexpr double km_per_metre = 0.001;

// Past this many km beyond both farthest distances no two contours can meet: their edges run
// between vertices, never farther out than them by more than the projection bends a chord.
constexpr double reach_slack_km = 1.0;

plane_polygon projected(const contour_polygon& contour, const GeographicLib::AzimuthalEquidistant& plane,
                        site centre)
{
    plane_polygon polygon;
    auto& ring = polygon.outer();
    ring.reserve(contour.vertices().size() + 1);
    for (const site& vertex : contour.vertices()) {
        double x = 0.0, y = 0.0;
        plane.Forward(centre.lat_deg, centre.lon_deg, vertex.lat_deg, vertex.lon_deg, x, y);
        ring.emplace_back(x * km_per_metre, y * km_per_metre);
    }
    // The vertices go round in increasing azimuth, clockwise; correct closes the ring and turns
    // it should a vertex list ever run the other way.
    bg::correct(polygon);
    return polygon;
}

} // namespace

overlap overlap_of(const contour_polygon& a, const contour_polygon& b)
{
    if (a.vertices().size() < 3 || b.vertices().size() < 3)
        return {};
    const double apart_km = course_between(a.centre(), b.centre()).distance_km;
    if (apart_km > a.farthest_km() + b.farthest_km() + reach_slack_km)
        return {};
    const site centre = midpoint(a.centre(), b.centre());
    const GeographicLib::AzimuthalEquidistant plane(GeographicLib::Geodesic::WGS84());
    plane_polygons common;
    bg::intersection(projected(a, plane, centre), projected(b, plane, centre), common);
    const double area = bg::area(common);
    return {area > 0.0, area};
}

} // namespace geo

#pragma GCC diagnostic pop
