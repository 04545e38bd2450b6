// The ground wave over a mixed path, from the homogeneous curves of its grounds, by either of
// two methods:
//
// - The equivalent distance method of 47 CFR 73.183(d), the rule's own: the field is continuous
//   across each boundary, and past it the station is taken to lie at the distance at which the
//   next ground's curve gives the field reached at the boundary. With boundaries b_i and
//   equivalent distances x_i on each ground's curve E_i (x_0 = b_0 = 0), the field at d within
//   ground i is E_i(x_i + d - b_i), and E_i(x_i) = E_(i-1)(x_(i-1) + b_i - b_(i-1)). The
//   field falls with distance, and the x_i do not depend on the station's field, so they are
//   found once for the path.
// - Millington's method (G. Millington, Proc. IEE 96, 1949), which the ITU's recommendation for
//   ground-wave curves uses: the mean, in dB, of the products formed from the transmitter,
//   E_0(b_1) / E_1(b_1) ... E_n(d), and from the receiver, the same with the path reversed. It
//   is reciprocal by construction, and shows the recovery of the field past a boundary onto a
//   better ground, so its field may rise with distance there.
//
// Within its first ground either method gives that ground's field.
#pragma once

#include "coverage/ground_cache.h"
#include "coverage/path.h"

#include <optional>
#include <vector>

namespace coverage {

enum class mixed_path_method { equivalent_distance, millington };

// The method's name as the rows and the maps write it (and --mixed-path reads it).
inline const char* method_name(mixed_path_method m)
{
    return m == mixed_path_method::millington ? "millington" : "equivalent";
}

class path_field {
public:
    // The path must hold to check_path's rules; its grounds are taken from (and made in) the
    // cache, which must outlive this.
    path_field(const path& p, double freq_mhz, ground_cache& grounds,
               mixed_path_method method = mixed_path_method::equivalent_distance);

    // The field in mV/m at distance_km of a station whose inverse-distance field at 1 km is
    // e1_mv_m; empty for a distance outside the model's 0.1 to 5000 km. The equivalent distance
    // may run past 5000 km (a station moved out along a better ground's curve), where the model's
    // curve is followed on; empty only past half the earth's circumference.
    std::optional<double> field(double e1_mv_m, double distance_km) const;

    // The least distance at which the field first falls to value_mv_m, as groundwave::contour_km
    // gives it over one ground: the model's nearest distance when the field is already at or
    // below it there, empty when it is still above it at the model's reach. By Millington's
    // method, whose field may rise again, the first fall is found between samples 5 % apart in
    // distance past the first ground.
    std::optional<double> contour_km(double e1_mv_m, double value_mv_m) const;
    // Whether that contour lies nearer than the model's first distance (the field there is below
    // the value), where a map has no line to draw.
    bool nearer_than_reach(double e1_mv_m, double value_mv_m) const;

    // One ground of the path: where it lies, and for the equivalent distance method where the
    // station is taken to lie on its curve (empty past the model's reach).
    struct stretch {
        const groundwave::ground* ground;
        double start_km, end_km; // end_km infinite for the last
        std::optional<double> equivalent_start_km;
    };
    const std::vector<stretch>& stretches() const { return stretches_; }
    mixed_path_method method() const { return method_; }

private:
    std::size_t stretch_at(double distance_km) const;
    std::optional<double> equivalent_field(double e1_mv_m, double distance_km) const;
    double millington_field(double e1_mv_m, double distance_km) const;
    std::optional<double> equivalent_contour(double e1_mv_m, double value_mv_m) const;
    std::optional<double> millington_contour(double e1_mv_m, double value_mv_m) const;

    mixed_path_method method_;
    std::vector<stretch> stretches_;
};

} // namespace coverage
