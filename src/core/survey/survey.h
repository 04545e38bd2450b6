// A field survey made as 47 CFR 73.186 directs, fitted to the ground-wave model: the fields
// measured along radials from the tower, each radial's points matched in decibels to the ground
// wave of one conductivity (73.186(a)(3), 73.184(c)), which gives the radial's conductivity and
// its inverse-distance field at 1 km; then the radials' fields drawn as a polar pattern, linear
// in the bearing between neighbouring radials, whose equal-area circle is the effective field
// (73.186(a)(4)). Where the survey falls short of 73.186(a)(1) it is said, never refused.
//
// Everything here is a pure function of its arguments: the points are read by the face, and the
// ground-wave model is asked through groundwave::ground.
#pragma once

#include "groundwave/groundwave.h"

#include <optional>
#include <string>
#include <vector>

namespace survey {

// One measurement: its distance from the tower and the field measured there.
struct point {
    double distance_km;
    double field_mv_m;
};

struct radial {
    std::string label;
    std::optional<double> bearing_deg; // degrees true; needed when the survey has several radials
    std::vector<point> points;
};

struct site {
    double freq_mhz;
    double permittivity = groundwave::land_permittivity;
    std::optional<double> antenna_height_m; // a single tower's height, for the five-heights rule
};

// The conductivity search's range, mS/m: the Commission's curves from the poorest land to sea
// water, the ground-wave model's whole domain.
constexpr double min_conductivity_ms_m = groundwave::min_conductivity_ms_m;
constexpr double max_conductivity_ms_m = groundwave::max_conductivity_ms_m;

// Points too close to the tower: within one wavelength (the induction field) or within five
// times a single tower's height (the antenna's own size), 73.186(a)(1).
struct exclusions {
    int within_wavelength = 0;   // closer than one wavelength
    int within_five_heights = 0; // not within one wavelength, but closer than five heights
    int total() const { return within_wavelength + within_five_heights; }
};

// Why a point at distance_km from the tower is left out, or none. The rule leaves out points
// closer than one wavelength or five heights: a point at either distance is kept, and so is one
// short of it by no more than the rounding of the unit conversions (a tower of 60 m typed in
// metres, a point at 0.3 km). Every part of the program that tells used points from left-out ones
// asks this function.
enum class exclusion { none, within_wavelength, within_five_heights };
exclusion exclusion_of(double distance_km, const site& s);

// The closest distance a point may have and still be used, in km.
double least_usable_distance_km(const site& s);
// One wavelength at freq_mhz, in km, as the program converts heights.
double wavelength_km(double freq_mhz);
// Five times the site's antenna height, in km; 0 when the height is not given.
double five_heights_km(const site& s);

struct fit {
    double conductivity_ms_m;
    double field_1km;       // the inverse-distance field at 1 km, mV/m, at the power measured
    double rms_residual_db; // of the measured fields against the fitted curve
    double max_residual_db; // the largest residual, in magnitude
};

// Radials with fewer usable points are not fitted.
constexpr int min_points_to_fit = 3;

// The grounds of the conductivity search's grid, 5 a decade over the whole range, for one
// frequency and permittivity. Making a ground is the costly part of a trial (the residue series'
// roots), and every radial of a survey tries the same grid, so the grid is made once.
class search_grid {
public:
    search_grid(double freq_mhz, double permittivity);
    double freq_mhz() const { return freq_mhz_; }
    double permittivity() const { return permittivity_; }
    int size() const { return int(grounds_.size()); }
    double log_sigma(int i) const; // log10 of the conductivity in mS/m
    const groundwave::ground& at(int i) const { return grounds_[i]; }

private:
    double freq_mhz_, permittivity_;
    std::vector<groundwave::ground> grounds_;
};

// The ground-wave curve of one conductivity that best matches the points in decibels: for each
// trial conductivity the field at 1 km is the one that makes the mean residual zero, and the
// conductivity alone is searched, first on the grid over the whole range so that the search
// cannot stop in a local minimum, then finely around the grid's best. Needs at least
// min_points_to_fit points, each within the model's distances.
fit fit_points(const std::vector<point>& points, const search_grid& grid);
fit fit_points(const std::vector<point>& points, double freq_mhz, double permittivity);

// A radial's field at 1 km and its bearing, as the pattern takes them.
struct pattern_point {
    double bearing_deg;
    double field_1km;
};

// The radius of the circle whose area equals that of the pattern through the points, the field
// taken as linear in the bearing between neighbouring bearings and closing from the last back to
// the first. One point: its field. No points: 0.
double effective_field(std::vector<pattern_point> pattern);

struct radial_result {
    std::string label;
    std::optional<double> bearing_deg;
    int points_given;
    exclusions excluded;
    std::vector<point> used;   // the points fitted, in the file's order
    std::optional<fit> fitted; // empty when fewer than min_points_to_fit were left
};

// Where a survey falls short of 73.186(a)(1), or a radial of it could not be used.
struct shortfall {
    enum class kind {
        few_radials,         // fewer than six radials in the survey: value is how many
        few_points,          // fewer than 15 points used on the radial: value
        few_close_points,    // fewer than 7 points used within 3 km: value
        large_residual,      // the largest residual over 2 dB: value in dB
        conductivity_at_end, // the fitted conductivity at an end of the search range: value
        not_fitted,          // fewer than min_points_to_fit points left: value
    };
    kind what;
    int radial; // index into the radials, or -1 for the survey as a whole
    double value;
};

// The shortfall in words, without the radial's name: "12 points used; 73.186(a)(1) asks for 15".
std::string describe(const shortfall& s);

struct result {
    std::vector<radial_result> radials; // in the order given
    // The effective field at 1 km at the power measured, from the fitted radials; empty when no
    // radial could be fitted.
    std::optional<double> effective_field;
    int radials_in_pattern = 0;
    std::vector<shortfall> shortfalls;
};

// The whole survey: exclusions, one fit per radial, the effective field and the shortfalls.
// Every distance must lie within the ground-wave model's, every field be positive, and no two
// radials share a bearing (the pattern takes one field at a bearing; the readers refuse two).
result analyse(const std::vector<radial>& radials, const site& s);

} // namespace survey
