// The angles of departure of 47 CFR 73.190(d) (Figure 6a): the elevation at which a station's
// radiation leaves toward a point one reflection away. Curve 1 gives the angle for 50 % values;
// curves 2 and 3 the lower and upper angles between which the greatest radiation is taken for
// 10 % values (73.185(c)). Angles are carried to 0.1 degree, as the rule asks.
//
// The rule's formula for them is printed as an image whose text we do not have; only its
// constants K1 = 0.00752, K2 = 0.00938, K3 = 0.00565 are. Until the formula is had, each curve's
// angle comes from the one-hop geometry over a sphere of 6370 km reflecting at a height h:
//
//   tan(theta) = cot(phi) - (R / (R + h)) csc(phi),   phi = d / (2R),
//
// 0 where the geometry gives none (the point lies beyond the reflection's horizon). The heights
// make the rule's sample come out (73.185(d): 724 km gives 9.6 degrees on curve 2 and 16.6 on
// curve 3), with h K the same for the three curves, as the rule's constants suggest: 0.679 km,
// which gives curve 1's. This is the one function to replace when the rule's formula is had.
#pragma once

namespace skywave {

struct departure_angles {
    double curve1_deg; // 50 % values
    double curve2_deg; // the lower angle for 10 % values
    double curve3_deg; // the upper angle for 10 % values
};

// The constants of the rule's formula, and the product h K that gives each curve's height.
constexpr double k1 = 0.00752, k2 = 0.00938, k3 = 0.00565;
constexpr double height_times_k_km = 0.679;
constexpr double earth_radius_km = 6370.0;

// The angles at a distance along the earth's surface, km.
departure_angles angles_of_departure(double distance_km);

// How the angles were had, as the rows' method names it.
constexpr const char* angles_method = "one-hop geometry fit to 73.185(d)";

} // namespace skywave
