// The survey as a whole: which points each radial may use, a fit per radial, the effective field
// of the fitted radials, and the ways the survey falls short of what 73.186(a)(1) asks.
#include "survey/survey.h"

#include "antenna/antenna.h"
#include "antenna/minimum.h"
#include "units/measures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace survey {
namespace {

// What 73.186(a)(1) asks of a survey.
constexpr int wanted_radials = 6;
constexpr int wanted_points = 15;
constexpr int wanted_close_points = 7;
constexpr double close_km = 3.0;
constexpr double largest_fair_residual_db = 2.0;
// A fit this close to an end of the range (relative) is taken as stopped there.
constexpr double end_of_range_closeness = 1e-3;

bool at_end_of_range(double sigma)
{
    return sigma <= min_conductivity_ms_m * (1.0 + end_of_range_closeness) ||
           sigma >= max_conductivity_ms_m * (1.0 - end_of_range_closeness);
}

radial_result take_usable_points(const radial& r, const site& s)
{
    // The count given is taken before any point is left out, so it equals the used points plus
    // excluded.total(); the fit stays empty until analyse fills it in.
    radial_result out{r.label, r.bearing_deg, int(r.points.size()), {}, {}, {}};
    for (const point& p : r.points) {
        switch (exclusion_of(p.distance_km, s)) {
        case exclusion::within_wavelength: ++out.excluded.within_wavelength; break;
        case exclusion::within_five_heights: ++out.excluded.within_five_heights; break;
        case exclusion::none: out.used.push_back(p); break;
        }
    }
    return out;
}

void note_shortfalls(const radial_result& r, int index, std::vector<shortfall>& notes)
{
    using kind = shortfall::kind;
    const int used = int(r.used.size());
    // The return keeps the later checks from dereferencing an empty fit, and gives a radial
    // without a fit this one note rather than few_points as well.
    if (!r.fitted) {
        notes.push_back({kind::not_fitted, index, double(used)});
        return;
    }
    if (used < wanted_points)
        notes.push_back({kind::few_points, index, double(used)});
    // Counted among the used points alone, so one left out as too close to the tower does not
    // help; a point at exactly 3 km counts. The checks are independent: 14 used points with 6 of
    // them close give two notes.
    const auto close = std::count_if(r.used.begin(), r.used.end(),
                                     [](const point& p) { return p.distance_km <= close_km; });
    if (close < wanted_close_points)
        notes.push_back({kind::few_close_points, index, double(close)});
    if (r.fitted->max_residual_db > largest_fair_residual_db)
        notes.push_back({kind::large_residual, index, r.fitted->max_residual_db});
    if (at_end_of_range(r.fitted->conductivity_ms_m))
        notes.push_back({kind::conductivity_at_end, index, r.fitted->conductivity_ms_m});
}

// printf into a std::string.
template <typename... Args>
std::string format(const char* fmt, Args... args)
{
    // snprintf cuts a longer text at 199 characters and still terminates it. Each argument's type
    // must match its conversion: counts held as doubles take %.0f, the int constants %d.
    char text[200];
    std::snprintf(text, sizeof text, fmt, args...);
    return text;
}

} // namespace

// The program's wavelength, that of its height conversions.
double wavelength_km(double freq_mhz) { return antenna::wavelength_m(freq_mhz) / units::metres_per_km; }

double five_heights_km(const site& s)
{
    return s.antenna_height_m ? 5.0 * *s.antenna_height_m / units::metres_per_km : 0.0;
}

double least_usable_distance_km(const site& s)
{
    // A missing height gives 0 and leaves the wavelength to decide; a 60 m tower asks for 0.3 km,
    // which decides only where the wavelength is shorter.
    return std::max(wavelength_km(s.freq_mhz), five_heights_km(s));
}

exclusion exclusion_of(double distance_km, const site& s)
{
    // The wavelength is tested first, so a point inside both limits is counted once, under it.
    // With a wavelength of 0.3 km and a 100 m tower, 0.2 km is within_wavelength and 0.4 km
    // within_five_heights.
    if (!antenna::meets_minimum(distance_km, wavelength_km(s.freq_mhz)))
        return exclusion::within_wavelength;
    if (!antenna::meets_minimum(distance_km, five_heights_km(s)))
        return exclusion::within_five_heights;
    return exclusion::none;
}

std::string describe(const shortfall& s)
{
    using kind = shortfall::kind;
    switch (s.what) {
    case kind::few_radials:
        return format("%.0f radial%s; 73.186(a)(1) asks for six or more", s.value,
                      s.value == 1 ? "" : "s");
    case kind::few_points:
        return format("%.0f point%s used; 73.186(a)(1) asks for at least %d", s.value,
                      s.value == 1 ? "" : "s", wanted_points);
    case kind::few_close_points:
        return format("%.0f point%s used within %.0f km; 73.186(a)(1) asks for at least %d", s.value,
                      s.value == 1 ? "" : "s", close_km, wanted_close_points);
    case kind::large_residual:
        return format("a residual of %.2f dB, over %.0f dB: the points do not follow one curve", s.value,
                      largest_fair_residual_db);
    case kind::conductivity_at_end:
        return format("the conductivity fits at %g mS/m, the end of the search range (%g to %g mS/m)",
                      s.value, min_conductivity_ms_m, max_conductivity_ms_m);
    case kind::not_fitted:
        return format(
            "%.0f point%s left to fit, fewer than %d: not fitted and left out of the effective field",
            s.value, s.value == 1 ? "" : "s", min_points_to_fit);
    }
    return {};
}

result analyse(const std::vector<radial>& radials, const site& s)
{
    result out;
    std::vector<pattern_point> pattern;
    std::optional<search_grid> grid; // made for the first radial fitted, kept for the others
    for (const radial& r : radials) {
        radial_result rr = take_usable_points(r, s);
        if (int(rr.used.size()) >= min_points_to_fit) {
            if (!grid)
                grid.emplace(s.freq_mhz, s.permittivity);
            rr.fitted = fit_points(rr.used, *grid);
            // A missing bearing stands as 0, which has no effect when the radial is alone in the
            // pattern, since one point's effective field is its own field.
            pattern.push_back({r.bearing_deg.value_or(0.0), rr.fitted->field_1km});
        }
        // The notes come before the push: the size is then still this radial's index, and rr still
        // holds its points, which the move hands over.
        note_shortfalls(rr, int(out.radials.size()), out.shortfalls);
        out.radials.push_back(std::move(rr));
    }
    // Counts the radials given, not those fitted: six with two unfitted raise no such note, though
    // radials_in_pattern is 4. It goes in at the front so that the survey's own note precedes the
    // radials'.
    if (int(radials.size()) < wanted_radials)
        out.shortfalls.insert(out.shortfalls.begin(),
                              {shortfall::kind::few_radials, -1, double(radials.size())});
    out.radials_in_pattern = int(pattern.size());
    // With nothing fitted the field stays empty, which keeps it distinct from the 0 that
    // effective_field returns for no points.
    if (!pattern.empty())
        out.effective_field = effective_field(pattern);
    return out;
}

} // namespace survey
