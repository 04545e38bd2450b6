// The table of quantities. The ranges are those of the modules whose facts they are: the screen's
// entry and the charts' spans (antenna/evaluate.h), a known field (antenna/measured_field.h),
// the staff's shortest radials (antenna/ground_system.h), the ground-wave model's domain
// (groundwave/groundwave.h).
#include "quantities/quantities.h"

#include "antenna/evaluate.h"
#include "antenna/ground_system.h"
#include "antenna/measured_field.h"
#include "groundwave/groundwave.h"
#include "text/station_precision.h"

#include <limits>

namespace units {
namespace {

using antenna::height_unit;
using text::data_value;
using text::format_of;

// The high end for the contour and the radial length, which have no upper limit: no finite value
// exceeds it, so comparing against it needs no special case.
constexpr double unbounded = std::numeric_limits<double>::infinity();

// clang-format off
constexpr unit freq_units[] = {{"", 0, 1.0, {}}, {"MHz", 0, 1.0, {}}, {"kHz", 3, 1.0, {}}};
// The second number is the power of ten between the unit and the quantity's base: 1 kW is 10^3 W,
// so W has 3, as kHz has against MHz and m against km.
constexpr unit power_units[] = {{"", 0, 1.0, {}}, {"kW", 0, 1.0, {}}, {"W", 3, 1.0, {}}};
// Metres and feet come to wavelengths only through the frequency, so no constant factor would do;
// each row carries its height_unit instead. There is no row with an empty name here, unlike the
// other unit arrays.
constexpr unit height_units[] = {{"wl", 0, 1.0, height_unit::wl}, {"m", 0, 1.0, height_unit::m},
                                 {"ft", 0, 1.0, height_unit::ft}, {"deg", 0, 1.0, height_unit::deg}};
// A mile is no power of ten of a kilometre, so its row keeps 0 and gives the factor km_per_mile.
constexpr unit distance_units[] = {{"", 0, 1.0, {}}, {"km", 0, 1.0, {}}, {"mi", 0, km_per_mile, {}},
                                   {"m", 3, 1.0, {}}};
constexpr unit conductivity_units[] = {{"", 0, 1.0, {}}, {"mS/m", 0, 1.0, {}}};
// The one row has an empty name, so units_text gives an empty string for the quantities that use
// it, the contour among them, though its base is mV/m.
constexpr unit plain_number[] = {{"", 0, 1.0, {}}};
constexpr unit field_units[] = {{"", 0, 1.0, {}}, {"mV/m", 0, 1.0, {}}};
constexpr unit bearing_units[] = {{"", 0, 1.0, {}}, {"deg", 0, 1.0, {}}};

// n is deduced from the array, so the count passed on cannot disagree with the units listed.
template <std::size_t n>
constexpr quantity_facts row(quantity id, const char* key, const char* name, const char* base,
                             const unit (&u)[n], value_range range, const char* range_text,
                             const char* table_format)
{
    return quantity_facts{id, key, name, base, u, n, range, range_text, table_format};
}

// Each range and its text are separate arguments: a changed limit needs its text changed by hand.
// The contour starts at the smallest positive double, which leaves zero out but every positive
// value in.
const quantity_facts table[] = {
    row(quantity::freq, "freq", "frequency", "MHz", freq_units, antenna::freq_range_mhz, "0.54 to 1.70 MHz",
        format_of(data_value::freq)),
    row(quantity::height, "height", "height", "wl", height_units, antenna::height_range_wl, "0.05 to 0.625 wl",
        format_of(data_value::wl)),
    row(quantity::power, "power", "power", "kW", power_units, antenna::power_range_kw, "0.01 to 50.0 kW",
        format_of(data_value::pwr)),
    row(quantity::distance, "distance", "distance", "km", distance_units, groundwave::distance_range_km,
        "0.1 to 5000 km", "%.4g"),
    row(quantity::conductivity, "conductivity", "conductivity", "mS/m", conductivity_units,
        groundwave::conductivity_range_ms_m, "0.1 to 5000 mS/m", "%.4g"),
    row(quantity::permittivity, "permittivity", "relative permittivity", "", plain_number, groundwave::permittivity_range,
        "1 to 80", "%.4g"),
    row(quantity::field, "field", "field", "mV/m", field_units, antenna::measured_field_range_mv_m,
        "1 to 100000 mV/m", format_of(data_value::field_1km)),
    row(quantity::contour, "contour", "contour", "mV/m", plain_number,
        {std::numeric_limits<double>::denorm_min(), unbounded}, "above 0 mV/m", "%.4g"),
    row(quantity::radial_length, "radial_length", "radial length", "wl", height_units,
        {antenna::shortest_radials_wl, unbounded}, "0.1501 wl at least", format_of(data_value::wl)),
    row(quantity::bearing, "bearing", "bearing", "deg", bearing_units, {0.0, 360.0}, "0 to 360 degrees", "%.1f"),
    row(quantity::elevation, "elevation", "elevation", "deg", bearing_units, {0.0, 90.0}, "0 to 90 degrees", "%.1f"),
    // As the Commission's records keep a tower's phase: leading or lagging by a turn at most.
    row(quantity::phase, "phase", "phase", "deg", bearing_units, {-360.0, 360.0}, "-360 to 360 degrees", "%.1f"),
};
// clang-format on

} // namespace

// A search by id, so the rows may stand in any order except the first, which is also the fallback.
// The reference is to static storage and stays valid.
const quantity_facts& facts_of(quantity q)
{
    for (const quantity_facts& f : table)
        if (f.id == q)
            return f;
    return table[0]; // every quantity has its row (a test checks)
}

std::string units_text(quantity q)
{
    std::string names[8];
    std::size_t count = 0;
    // The empty name is passed over; a ninth name would be dropped, and the longest array here has
    // four.
    for (const unit& u : facts_of(q))
        if (*u.name && count < 8)
            names[count++] = u.name;
    std::string text;
    // Distance has three names: nothing goes before km, a comma before mi and "or" before m,
    // giving "km, mi or m"; two names give "MHz or kHz".
    for (std::size_t i = 0; i < count; ++i)
        text += (i == 0 ? "" : i + 1 == count ? " or " : ", ") + names[i];
    return text;
}

} // namespace units
