// The page readers, over the console's one page.
#include "support/page_text.h"

#include "console/console.h"

std::string row_text(int row)
{
    std::string text;
    for (const scrn_char& cell : console::page()[row - 1])
        text += cell.ch;
    return text;
}

unsigned char attr_at(int col, int row) { return console::page()[row - 1][col - 1].attr; }

std::string attr_mask(int row)
{
    std::string mask;
    for (const scrn_char& cell : console::page()[row - 1])
        mask += cell.attr == 112 ? '#' : cell.attr == 7 ? '.' : '?';
    return mask;
}
