// Text of the program that several tests look for.
#include "support/program_text.h"

#include "console/page.h"

const char select_prompt[] =
    "SELECT:  ENTER Antenna <D>ata, <S>ave_the_Scrn, <?/I>nformation, or <Q>uit  < >";

const char fig8_message[] = "READING THE EFFECTIVE FIELD FROM FCC CHART 73.190 Figure 8. . .";

std::string fig7_message(char class_letter)
{
    return std::string("READING MINIMUM HEIGHT FOR CLASS ") + class_letter +
           " FROM FCC CHART 73.190 Figure 7. . .";
}

std::string padded(const std::string& text)
{
    return text + std::string(console::screen_cols - text.size(), ' ');
}
