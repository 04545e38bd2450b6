// The data row's one table: its cells against the row the main screen draws, every value of
// every cell over the whole ranges within the room up to the cell's bar, and a shorter value
// clearing what a longer one left.
#include "antenna/evaluate.h"
#include "app/data_row.h"
#include "support/command_line_log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace data_row_tests {

namespace {

using app::data_cell;
using app::data_cells;

TEST(DataRow, CellsStandBetweenTheBarsOfTheDrawnRow)
{
    ProgramScenario scenario;
    EXPECT_FALSE(scenario.run_program());
    const std::string row = golden_row(app::data_row);
    const std::string mask = attr_mask(app::data_row);
    int previous_bar = 1;
    for (const app::cell_layout& cell : data_cells) {
        EXPECT_EQ(row[cell.bar - 1], '|') << "bar of the cell at column " << cell.column;
        EXPECT_EQ(row.substr(previous_bar, cell.bar - previous_bar - 1).find('|'), std::string::npos)
            << "the cell at column " << cell.column << " spans a bar";
        EXPECT_GT(cell.column, previous_bar);
        EXPECT_LE(cell.column + cell.width, cell.bar);
        if (cell.reverse) {
            EXPECT_EQ(mask.substr(cell.column - 1, cell.width + 1), std::string(cell.width, '#') + '.')
                << "reverse blanks of the cell at column " << cell.column;
        }
        previous_bar = cell.bar;
    }
}

// Every value a cell can show, as the cell shows it, takes at least the cell's width
// and ends before its bar: over the whole frequency, height and power ranges on a fine grid and
// at their ends.
TEST(DataRow, EveryValueFitsBeforeItsBar)
{
    int shortest[app::data_cell_count], longest[app::data_cell_count];
    for (int i = 0; i < app::data_cell_count; ++i)
        shortest[i] = 99, longest[i] = 0;
    auto note = [&](data_cell cell, double value) {
        const int length = static_cast<int>(app::cell_text(cell, value).size());
        const int i = static_cast<int>(cell);
        shortest[i] = std::min(shortest[i], length);
        longest[i] = std::max(longest[i], length);
    };
    for (int f = 540; f <= 1700; f += 20) {
        for (int h = 500; h <= 6250; h += 50) {
            for (double kw : {antenna::power_range_kw.low, 1.0, antenna::power_range_kw.high}) {
                const antenna::evaluation ev = antenna::evaluate(f / 1000.0, h / 10000.0, kw);
                note(data_cell::wl, ev.height.wl);
                note(data_cell::ft, ev.height.ft);
                note(data_cell::m, ev.height.m);
                note(data_cell::deg, ev.height.deg);
                note(data_cell::freq, ev.freq_mhz);
                note(data_cell::pwr, ev.power_kw);
                note(data_cell::field_1mi, ev.field_1mi);
                note(data_cell::field_1km, ev.field_1km);
            }
        }
    }
    for (int i = 0; i < app::data_cell_count; ++i) {
        const app::cell_layout& cell = data_cells[i];
        EXPECT_EQ(shortest[i], cell.width) << "cell at column " << cell.column;
        EXPECT_LE(cell.column + longest[i], cell.bar) << "cell at column " << cell.column;
    }
    // The one cell whose values run past its blanks: 1138.00 ft at 0.625 wl and 0.54 MHz.
    EXPECT_EQ(longest[static_cast<int>(data_cell::ft)], 7);
}

// 0.6 wl at 0.54 MHz is 1092.48 ft, seven characters; at 1.70 MHz it is 347.02 ft, and the
// eighth character of the longer value must not stay beside it, on the screen or in a save.
TEST(DataRow, AShorterValueClearsWhatALongerOneLeft)
{
    ProgramScenario scenario;
    CommandLineLog log;
    console::set_terminal(&log);
    log.keys({'D', 'F'});
    log.type("0.54\r");
    log.keys({'H', 'W'});
    log.type("0.6\r\r");
    log.keys({'D', 'F'});
    log.type("1.7\r\r");
    EXPECT_FALSE(scenario.run_program());
    bool long_value_shown = false;
    for (const auto& rows : log.screens)
        long_value_shown |= rows[13].substr(9, 10) == "| 1092.48|";
    EXPECT_TRUE(long_value_shown);
    EXPECT_EQ(row_text(14).substr(0, 37), "|  0.600 | 347.02 | 105.78 | 216.00 |");
    EXPECT_EQ(attr_mask(14).substr(0, 37), "..######...######...######...######..");
}

} // namespace

} // namespace data_row_tests
