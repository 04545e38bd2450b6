// The nighttime check between stations, 47 CFR 73.182: each station's nighttime limit from the
// 10 % skywave of the others on its channel and the two first-adjacent ones (73.182(k)), the
// interference a proposed station adds to each, and a co-channel class A station's protection
// (73.182(a)(1), (q)).
//
// - A signal is the interferer's 10 % skywave at the protected station's site times the
//   protection ratio: 20 (26 dB) co-channel, 2 (6 dB) 10 kHz away; stations farther apart in
//   frequency give none.
// - A station's limit is their root sum square (skywave/rss.h): 50 % exclusion for its own
//   coverage (its interference-free limit), 25 % for the other studies; a class B station's is
//   compared with the 2.0 mV/m that 73.182(a)(2) recommends.
// - A class A station is protected to its 0.5 mV/m 50 % skywave contour (0.1 mV/m in Alaska):
//   a co-channel station's 10 % skywave along that contour may be at most 25 uV/m (5 in Alaska).
//
// The study takes the stations as a list, from whatever file or records they came.
#pragma once

#include "skywave/radiation.h"
#include "skywave/rss.h"

#include "geo/site.h"

#include <optional>
#include <string>
#include <vector>

namespace skywave {

enum class night_class { a, b, c, d };

// "A", "B", "C", "D".
const char* class_name(night_class c);

struct night_station {
    std::string label;
    int freq_khz = 0;
    geo::site site;
    night_class station_class = night_class::b;
    bool alaska = false; // whether a class A station's protection is Alaska's
    radiation night;     // its night radiation: night power, night pattern
};

constexpr double co_channel_ratio = 20.0;    // 26 dB
constexpr double first_adjacent_ratio = 2.0; // 6 dB
constexpr int first_adjacent_khz = 10;
constexpr double class_b_recommended_limit_mv_m = 2.0;

// The separation of two stations in kHz, the other's less the first's.
int separation_khz(const night_station& a, const night_station& b);

// The protection ratio at a separation (either sign); empty beyond the first adjacent channels.
std::optional<double> protection_ratio(int separation_khz);

// Whether a site lies in Alaska, by a coarse outline of the state (its border with Canada, the
// panhandle, the Aleutians across the antimeridian): the outline keeps tens of km from every
// station of the neighbouring province and territory.
bool in_alaska(geo::site s);

// One interfering signal toward a station.
struct interferer {
    std::size_t station;    // its place in the stations
    double skywave_10_mv_m; // at the protected station's site
    double signal_mv_m;     // times the protection ratio
};

// A station's limit and the signals it is made of (the limit's places are into signals).
struct night_limit {
    std::vector<interferer> signals;
    rss_limit rss;
};

// The limit at protected's site from every station of the list within 10 kHz of it, but the
// one at place skip (the protected station itself, where it is in the list).
night_limit limit_from(const night_station& protected_station,
                       const std::vector<night_station>& stations, double exclusion,
                       std::optional<std::size_t> skip = std::nullopt);

// Every station's limit from all the others of the list.
std::vector<night_limit> night_limits(const std::vector<night_station>& stations, double exclusion);

// A class A station's protection: its skywave contour and the permissible 10 % skywave on it.
struct class_a_protection {
    double contour_mv_m;     // 0.5, or 0.1 in Alaska
    double permissible_uv_m; // 25, or 5 in Alaska
};
class_a_protection protection_of(const night_station& class_a);

// The distance along an azimuth where a station's 50 % skywave falls to value_mv_m for the last
// time, km within 5000 km; empty where it never reaches the value.
std::optional<double> skywave_contour_km(const radiation& station, geo::site site, double azimuth_deg,
                                         double value_mv_m);

// The farthest distance a skywave contour is sought to, and its resolution.
constexpr double skywave_reach_km = 5000.0;

struct class_a_check {
    std::optional<double> contour_toward_km; // the class A contour's distance toward the proposed
    double greatest_uv_m = 0.0;              // the proposed's greatest 10 % skywave along it
    double permissible_uv_m = 0.0;
    bool ok = true;
};

// The proposed station's greatest 10 % skywave along the class A station's contour, its vertices
// at the azimuths given.
class_a_check check_class_a(const night_station& proposed, const night_station& class_a,
                            const std::vector<double>& azimuths_deg);

struct night_options {
    rss_method method = rss_method::standard;
    double others_exclusion = interference_exclusion; // the other stations' limits
    double own_exclusion = coverage_exclusion;        // the proposed station's own limit
    std::vector<double> contour_azimuths_deg;         // of a class A contour; a degree apart if empty
};

// The proposed station judged against one station within 10 kHz of it.
struct night_judgement {
    std::size_t other;      // its place in the stations
    int separation_khz;     // the other's frequency less the proposed's
    double distance_km;     // on the rule's sphere
    double skywave_10_mv_m; // the proposed's at the other's site
    double interference_mv_m;
    night_limit other_limit;    // from the list's stations
    rss_limit other_limit_with; // with the proposed's signal, at place other_limit.signals.size()
    bool enters_rss;            // whether that signal is included

    std::optional<class_a_check> class_a; // for a co-channel class A station
    // A class A station co-channel: its contour's check; class B and C stations, and class A
    // 10 kHz away: the proposed stays out of its limit; class D is not protected at night.
    bool night_ok;
};

struct night_study {
    std::vector<night_judgement> judgements; // in the list's order
    night_limit own;                         // the proposed station's limit from the list
    bool own_ok = true;                      // a class B station's limit within the recommended 2.0 mV/m
};

// The proposed station against every station of the list within 10 kHz of it.
night_study study_night(const night_station& proposed, const std::vector<night_station>& stations,
                        const night_options& opts = {});

} // namespace skywave
