// Writing the data row's cells from their one table.
#include "app/data_row.h"

#include "conlib/conlib.h"
#include "console/console.h"

#include <cstdio>

namespace app {

void move_to_cell(data_cell cell) { console::gotoxy(layout_of(cell).column, data_row); }

void write_cell(data_cell cell, double value)
{
    const cell_layout& layout = layout_of(cell);
    char shown[64];
    std::snprintf(shown, sizeof shown, text::format_of(cell), value);
    move_to_cell(cell);
    console::printf("%-*s", layout.bar - layout.column, shown);
}

void draw_cell_blanks()
{
    const char blanks[] = "        ";
    for (const cell_layout& layout : data_cells) {
        if (!layout.reverse)
            continue;
        console::gotoxy(layout.column, data_row);
        conlib::rev_printf(blanks + (sizeof blanks - 1 - layout.width));
    }
}

} // namespace app
