# The libraries of the geo module, installed by the configure step where they are missing:
# GeographicLib (Debian: libgeographiclib-dev) for the geodesics and the azimuthal equidistant
# projection on the WGS 84 ellipsoid, and Boost.Geometry (Debian: libboost-dev, header-only) for
# the intersection of contour polygons and its area.
include(${CMAKE_CURRENT_LIST_DIR}/debian_library.cmake)

function(varnok_find_geo_libraries)
  varnok_debian_library(varnok_geographiclib PACKAGE libgeographiclib-dev
                        HEADER GeographicLib/Geodesic.hpp LIBRARY GeographicLib
                        WHAT "GeographicLib, the geodesics on the ellipsoid")
  varnok_debian_library(varnok_boost_geometry PACKAGE libboost-dev HEADER boost/geometry.hpp
                        WHAT "Boost.Geometry, the polygons' intersection")
  # Boost 1.74's geometry includes one of Boost's own deprecated headers, which says so at every
  # compile; the header is Boost's business, not ours.
  target_compile_definitions(varnok_boost_geometry INTERFACE BOOST_ALLOW_DEPRECATED_HEADERS)
endfunction()
