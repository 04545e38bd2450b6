// The four curves of the two charts as the chart tests name them: Figure 8, and the Figure 7
// curve of each class number, with their argument rows, value rows and reading rules, and the
// dense grids on which their readings are checked as properties.
#pragma once

#include "antenna/chart_reader.h"

#include <cmath>
#include <string>

namespace chart_curves {

// The curve read: Figure 8, or the Figure 7 curve of a class number.
enum curve { fig8 = 0, class_c = 1, class_bd = 2, class_a = 3 };

constexpr curve all_curves[] = {fig8, class_c, class_bd, class_a};

inline antenna::chart_reading read(curve on, double x)
{
    return on == fig8 ? antenna::read_figure_8(x) : antenna::read_figure_7(x, on);
}

inline const antenna::chart_row& arguments(curve on)
{
    return on == fig8 ? antenna::fig8_array[0] : antenna::fig7_array[0];
}

inline const antenna::chart_row& values(curve on)
{
    return on == fig8 ? antenna::fig8_array[1] : antenna::fig7_array[on];
}

inline const antenna::curve_reading_rule& rule(curve on)
{
    return on == fig8 ? antenna::fig8_rule : antenna::fig7_rules[on];
}

inline double cubic(curve on, double x) { return antenna::monotone_cubic(arguments(on), values(on), x); }

// Figure 8 rises with the height; the Figure 7 curves fall with the frequency.
inline double direction(curve on) { return on == fig8 ? 1.0 : -1.0; }

inline std::string curve_name(curve on)
{
    static const char* const names[] = {"figure8", "classC", "classBD", "classA"};
    return names[on];
}

// Whether the curve's rule reads bracket k with the cubic.
inline bool listed(curve on, int k)
{
    const antenna::curve_reading_rule& r = rule(on);
    for (int i = 0; i < r.cubic_count; ++i)
        if (r.cubic_brackets[i] == arguments(on)[k])
            return true;
    return false;
}

// The two values of bracket k, low and high.
inline double bracket_low(curve on, int k) { return std::fmin(values(on)[k], values(on)[k + 1]); }
inline double bracket_high(curve on, int k) { return std::fmax(values(on)[k], values(on)[k + 1]); }

// The dense grid of a curve: every 0.00001 of its span, counted in whole hundred-thousandths so
// that each point is the double nearest its decimal value and the entries are hit exactly. The
// sanitized build takes every tenth point, which keeps its run to a few seconds.
struct grid {
    long first, last; // in hundred-thousandths
    static constexpr double per_unit = 100000.0;
#ifdef VARNOK_THIN_SWEEPS
    static constexpr long stride = 10;
#else
    static constexpr long stride = 1;
#endif
    long points() const { return (last - first) / stride + 1; }
    double at(long i) const { return double(first + i * stride) / per_unit; }
};

inline grid grid_of(curve on) { return on == fig8 ? grid{5000, 62500} : grid{54000, 170000}; }

} // namespace chart_curves
