// The night on the command line (47 CFR 73.182, 73.185, 73.190):
//
// - --skywave: the options' station's skywave at --to LAT,LON, or at each --distance along each
//   --azimuth, one row a point: the path on the rule's sphere, the geomagnetic latitude of its
//   midpoint, the three angles of departure, the radiation at them, Fc(50) and Fc(10), and the
//   50 % and 10 % fields, with the method of the angles and the radiation.
// - --study FILE --night: the proposed station against each station of the file on its channel
//   or 10 kHz away at night (cli/night_file.h): its 10 % skywave there, the interference times the
//   protection ratio, the other's limit without and with it, whether it enters that limit, and
//   for a co-channel class A station the greatest 10 % skywave along its protected contour; a
//   last row gives the proposed station's own limit and the stations that make it.
// - --nif --study FILE: the proposed station's interference-free contour, the ground wave of its
//   night operation falling to its own limit along each azimuth, as the contours' rows
//   (contour_nif_km), a map (-F geojson or kml, beside the contours of --contour) or the
//   contours' exhibit (--plot contours).
#pragma once

#include "cli/options.h"
#include "cli/output.h"
#include "skywave/interfering.h"
#include "skywave/night.h"

#include <string>

namespace cli {

struct sky_row {
    skywave::sky_point point;
    const std::string* method;
};

// A row of the nighttime study: a station judged, or (judgement == nullptr) the proposed
// station's own limit.
struct night_row {
    const std::string* station;
    const skywave::night_station* other = nullptr;
    const skywave::night_judgement* judgement = nullptr;
    const skywave::night_study* study = nullptr;
    std::string nif_stations; // the own row's: the stations its limit is made of
};

int run_skywave(const options& opts, sink& out, sink& err);
int run_night(const options& opts, sink& out, sink& err);
int run_nif(const options& opts, sink& out, sink& err);

// The contour a map and the contours' rows give the interference-free limit.
constexpr const char* nif_contour_name = "nif";

} // namespace cli
