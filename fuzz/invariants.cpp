// The checks: station data in range at every key; at the main SELECT prompt the fixed rows of
// the main screen (3 to 13 and 15, characters and attributes) as they were at the first prompt
// of the run, clean numbers in the data row, the effective field on the Figure 8 chart and the
// class box heights on the Figure 7 chart, by the rule the chart readers keep.
#include "invariants.h"

#include "antenna/chart_reader.h"
#include "antenna/chart_tables.h"
#include "antenna/evaluate.h"
#include "antenna/station_classes.h"
#include "app/station.h"
#include "console/console.h"
#include "support/page_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

screen_type reference;
bool have_reference = false;

bool starts_with(const std::string& text, const char* prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

bool on_main_prompt() { return starts_with(row_text(25), "SELECT:  ENTER Antenna <D>ata"); }

std::string check_station_data()
{
    using namespace app;
    if (!antenna::freq_range_mhz.holds(freq))
        return "freq out of range: " + std::to_string(freq);
    if (!antenna::power_range_kw.holds(pwr))
        return "pwr out of range: " + std::to_string(pwr);
    if (!antenna::height_range_wl.holds(ant_wl))
        return "ant_wl out of range: " + std::to_string(ant_wl);
    return {};
}

std::string check_fixed_rows()
{
    for (int row : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15})
        if (std::memcmp(reference[row - 1], console::page()[row - 1], sizeof reference[0]) != 0)
            return "row " + std::to_string(row) + " changed: " + row_text(row);
    std::string data = row_text(14);
    if (data.find("nan") != std::string::npos || data.find("inf") != std::string::npos)
        return "data row: " + data;
    return {};
}

// Whether a value shown for a reading of a curve at an argument keeps the reading rule: within
// the two values of the entries around the argument, and within the tolerance of the monotone
// cubic through the curve; margin allows only for the rounding of what the screen shows.
bool on_curve(const antenna::chart_row& x, const antenna::chart_row& y, double at, double reading,
              double margin)
{
    const int k = antenna::bracket_at(x, at);
    const double low = std::min(y[k], y[k + 1]) - margin;
    const double high = std::max(y[k], y[k + 1]) + margin;
    const double cubic = antenna::monotone_cubic(x, y, at);
    return reading >= low && reading <= high &&
           std::fabs(reading - cubic) <= antenna::cubic_tolerance * cubic + margin;
}

// A class line's height, shown with one decimal, on its Figure 7 curve at the frequency.
bool on_curve(int figure7_curve, double shown)
{
    return on_curve(antenna::fig7_array[0], antenna::fig7_array[figure7_curve], app::freq, shown, 0.05);
}

// The effective field, scaled back to 1 kW, on the Figure 8 curve at the height.
std::string check_field()
{
    double efield = app::eff_field / std::sqrt(app::pwr);
    if (!on_curve(antenna::fig8_array[0], antenna::fig8_array[1], app::ant_wl, efield, 1e-9))
        return "field off the chart at " + std::to_string(app::ant_wl) +
               " wl: " + std::to_string(efield);
    return {};
}

// The class lines show the minimum height in columns 54 to 58, and the two verdicts.
std::string check_class_box()
{
    for (int i = 0; i < antenna::class_count; ++i) { // rows 20, 21, 22: classes A, B/D, C
        const antenna::class_facts& facts = antenna::station_classes[i];
        std::string line = row_text(20 + i);
        double height = std::strtod(line.substr(53, 5).c_str(), nullptr);
        bool held = facts.held_below_chart && app::freq < antenna::class_a_chart_mhz &&
                    height == antenna::class_a_low_height;
        if (!held && !on_curve(facts.figure7_curve, height))
            return "class box height off the chart at " + std::to_string(app::freq) + " MHz: " + line;
        const int min_field = std::atoi(line.substr(19, 3).c_str());
        if (min_field != antenna::min_field(antenna::station_class(i), app::screen_rule))
            return "class box minimum field not the screen's rule's: " + line;
        const char marks[] = {antenna::verdict_mark(false), antenna::verdict_mark(true), '\0'};
        if (!std::strchr(marks, line[8]) || !std::strchr(marks, line[42]))
            return "class box verdicts: " + line;
    }
    return {};
}

} // namespace

void forget_start_up_screen() { have_reference = false; }

bool on_save_prompt() { return starts_with(row_text(25), "SAVE TO <DR:FILENAME.EXT>: "); }

std::string check_invariants()
{
    std::string problem = check_station_data();
    if (!problem.empty() || !on_main_prompt())
        return problem;
    if (!have_reference) {
        std::memcpy(reference, console::page(), sizeof reference);
        have_reference = true;
    }
    problem = check_fixed_rows();
    if (problem.empty())
        problem = check_field();
    return problem.empty() ? check_class_box() : problem;
}
