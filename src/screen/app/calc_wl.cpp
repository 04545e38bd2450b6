// Height conversion: the height in wavelengths is the master value; feet, metres and degrees
// follow from it and the frequency, and all four are shown in the height cells of the data row
// with plain output, so they keep the reverse video of their cells.
#include "app/evaluation.h"

#include "antenna/evaluate.h"
#include "app/data_row.h"
#include "app/station.h"

namespace app {
using namespace antenna;

void calc_wl()
{
    const height_units h = convert_height(ant_wl, freq);
    ant_m = h.m;
    ant_ft = h.ft;
    ant_deg = h.deg;

    write_cell(data_cell::wl, ant_wl);
    write_cell(data_cell::ft, ant_ft);
    write_cell(data_cell::m, ant_m);
    write_cell(data_cell::deg, ant_deg);
}

} // namespace app
