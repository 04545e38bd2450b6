// Writing the data row's cells from their one table.
#include "app/data_row.h"

#include "conlib/conlib.h"
#include "console/console.h"

#include <cstdio>

namespace app {

void move_to_cell(data_cell cell) { console::gotoxy(layout_of(cell).column, data_row); }

std::string cell_text(data_cell cell, double value)
{
    char number[64];
    std::snprintf(number, sizeof number, text::format_of(cell), value);
    const std::string shown = number;
    const std::size_t width = static_cast<std::size_t>(layout_of(cell).width);
    return shown.size() < width ? std::string(width - shown.size(), ' ') + shown : shown;
}

void write_cell(data_cell cell, double value)
{
    const cell_layout& layout = layout_of(cell);
    move_to_cell(cell);
    console::printf("%-*s", layout.bar - layout.column, cell_text(cell, value).c_str());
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
