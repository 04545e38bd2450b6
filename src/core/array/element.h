// One element (tower) of a directional array as 47 CFR 73.160 describes it, its vertical
// characteristic f(theta) and the current its field assumes. Heights are electrical degrees:
//
//   typical        one height G, a sinusoidal current I0 sin(G - z) from the base to the top;
//   top-loaded     a physical height A with top loading B, G = A + B, the same current over 0..A;
//   sectionalized  a lower section of height A with top loading B under an upper section
//                  reaching C with top loading D; G = A + B, H = C + D, D' = H - A (the rule's
//                  Delta); the current I0 sin D' sin(G - z) below A and I0 sin B sin(H - z) above.
//
// The characteristic is the far field of that current over a perfectly conducting ground,
// relative to its field in the horizontal plane: the integral of the current against
// cos(z sin theta) along the tower, times cos theta, which for each current comes out as the
// rule's closed form. theta is the elevation angle above the horizontal plane.
#pragma once

#include <optional>
#include <string>

namespace array {

enum class element_kind { typical, top_loaded, sectionalized };

struct element {
    element_kind kind = element_kind::typical;
    double height_deg = 0.0;            // G when typical, otherwise A
    double top_loading_deg = 0.0;       // B
    double upper_height_deg = 0.0;      // C, the whole tower's physical height (sectionalized)
    double upper_top_loading_deg = 0.0; // D (sectionalized)
};

element typical(double g_deg);
element top_loaded(double a_deg, double b_deg);
element sectionalized(double a_deg, double b_deg, double c_deg, double d_deg);

// The height the current's distribution reaches: G, or H when sectionalized. The rule puts an
// element's loss at its base when this is under 90 degrees, and chooses the array's g(theta) by it.
double apparent_height_deg(const element& e);

// The height the tower stands above the ground, without its top loading: G, A, or C when
// sectionalized. A survey's five heights (73.186(a)(1)) are of the tallest tower's.
double physical_height_deg(const element& e);

// The tallest element a height of the rule's arrays reaches, electrical degrees: a wavelength,
// each of its heights and loadings (A, B, C and D) alike. The tallest towers of the band stand
// under two thirds of a wavelength, and the sinusoidal current of 73.160 is no model of more.
constexpr double max_height_deg = 360.0;

// What makes an element unusable, in words ("the upper section's height C (110 degrees) is not
// above the lower section's A (120 degrees)"); empty when it is sound.
std::optional<std::string> fault(const element& e);

// The far field in mV/m at 1 km of one ampere (r.m.s.) on a thin vertical element: 60 I / r,
// 60 being eta / (2 pi) with the impedance of free space taken as 120 pi, the form the
// broadcast engineer's formulas carry.
constexpr double field_per_ampere = 60.0;

// f(theta) of one element, its constants computed once.
class vertical_characteristic {
public:
    // e must be sound (no fault).
    explicit vertical_characteristic(const element& e);

    // f at the elevation whose sine and cosine are s and c (c >= 0); 0 at the zenith, its limit.
    double at(double s, double c) const;
    double operator()(double elevation_deg) const;

    // The current, in amperes per mV/m at 1 km of the element's horizontal field, where the rule
    // lumps its loss: at the base when the apparent height is under 90 degrees, otherwise at the
    // current loop, the largest current on the tower.
    double loss_current_per_field() const { return loss_current_per_field_; }

    // The horizontal field, mV/m at 1 km, of one ampere of I0, the current's amplitude in the
    // distribution above (its loop current when the element is 90 degrees or taller).
    double horizontal_field_per_ampere() const { return field_per_ampere * horizon_; }

private:
    // The field's numerator at sin(theta) = s, whose value at s = 0 is horizon_.
    double numerator(double s) const;

    bool sectionalized_;
    double a_, c_; // radians
    double cos_b_, sin_b_, cos_g_;
    double cos_d_, sin_d_, cos_dp_, sin_dp_;
    double horizon_;
    double loss_current_per_field_;
};

} // namespace array
