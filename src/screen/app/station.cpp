// The station data and their values at start-up.
#include "app/station.h"

namespace app {

double freq, eff_field, ant_wl, ant_ft, ant_m, ant_deg, pwr;
antenna::rule screen_rule;

void reset_station_data()
{
    freq = 1.0;
    eff_field = 306.0;
    ant_wl = 0.25;
    ant_ft = 250.0;
    ant_m = 150.0;
    ant_deg = 90.0;
    pwr = 1.0;
    screen_rule = antenna::rule::of_1991;
}

namespace {
// The data hold their start-up values before main runs, as static initial values would.
const bool initialised = (reset_station_data(), true);
} // namespace

} // namespace app
