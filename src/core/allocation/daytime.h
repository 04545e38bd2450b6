// The daytime allocation check of 47 CFR 73.37(a): a new station, or a change to one, is not
// granted where a contour of the proposed station would overlap a contour of another station
// near it in frequency. The rule's table names, for each frequency separation up to 30 kHz, the
// pairs of contours (the proposed station's, the other's, in mV/m) that must not overlap; the
// co-channel pairs depend on whether the other station is of class A.
//
// Judging a pair takes both contours as polygons round their sites: the distance between the
// sites along the geodesic, each contour's distance along it toward the other site, the margin
// left between them on that line, and whether (and by how much area) the polygons overlap
// anywhere, which a directional contour can do off the line between the sites.
#pragma once

#include "antenna/station_classes.h"
#include "geo/polygon.h"

#include <vector>

namespace allocation {

// Stations farther apart in frequency than this are not checked against each other.
constexpr int max_separation_khz = 30;

// Two contours that must not overlap: the proposed station's and the other station's.
struct contour_pair {
    double proposed_mv_m;
    double other_mv_m;
};

// The pairs the table names for a separation in kHz (either sign) from another station of a
// class, the proposed station of its own class; none beyond 30 kHz, nor between the table's steps
// of 10 kHz. A class A station's 0.1 mV/m contour is protected from every co-channel station's
// 0.005 mV/m contour, both ways: the proposed station's 0.005 against another class A's 0.1, and
// a proposed class A's 0.1 against the other's 0.005.
std::vector<contour_pair> pairs(int separation_khz, antenna::station_class other_class,
                                antenna::station_class proposed_class = antenna::class_bd);

// The separation in kHz of two frequencies in MHz, to the nearest kHz.
int separation_khz(double freq_mhz, double other_freq_mhz);

// One pair of contours judged.
struct pair_judgement {
    double distance_km;         // between the sites, along the geodesic
    double proposed_contour_km; // the proposed contour's distance toward the other site
    double other_contour_km;    // the other contour's distance toward the proposed site
    double margin_km;           // the distance less both: negative where they pass each other
    bool overlap;               // the polygons' interiors meet, anywhere
    double overlap_km2;         // the area they share
};

pair_judgement judge(const geo::contour_polygon& proposed, const geo::contour_polygon& other);

} // namespace allocation
