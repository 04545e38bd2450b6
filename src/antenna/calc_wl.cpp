// Height conversion: the height in wavelengths is the master value; feet, metres and degrees
// follow from it and the frequency, and all four are shown in the height cells of the data row
// with plain output, so they keep the reverse video of their cells.
#include "antenna/antenna.h"

#include "app/station.h"
#include "console/console.h"

namespace antenna {

void calc_wl()
{
    using namespace app;
    ant_m = (ant_wl * wavelength_m_factor) / (per_kilo * freq);
    ant_ft = ant_m / metres_per_foot;
    ant_deg = degrees_per_wavelength * ant_wl;

    console::gotoxy(3, 14);
    console::printf("%6.3f", ant_wl);
    console::gotoxy(12, 14);
    console::printf("%6.2f", ant_ft);
    console::gotoxy(21, 14);
    console::printf("%6.2f", ant_m);
    console::gotoxy(30, 14);
    console::printf("%6.2f", ant_deg);
}

} // namespace antenna
