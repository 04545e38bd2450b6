// Fixed-width line input. The field starts wherever the cursor stands; echo, erasure and the
// full-field bell go through plain output, so echoed characters keep the attributes of the cells
// they land on. The result always holds exactly limit characters and a NUL. Codes 128 to 255
// (the code page 437 letters and signs) go into a field only where its caller's filter takes
// them; elsewhere they are dropped.
#include "conlib/conlib.h"

#include "console/console.h"

namespace conlib {
namespace {

// Erases the last echoed character: the cursor ends on its cell.
void erase_last()
{
    console::putc('\b');
    console::putc(' ');
    console::putc('\b');
}

} // namespace

int read_field(char* inputs, int limit, high_code_filter accept_high)
{
    int count = 0;
    for (;;) {
        int key = console::getch(); // a blocking read stands for the polling wait
        if (key == console::key::enter)
            return count;
        if (key == console::key::esc)
            return 0;
        if (count == limit) {
            if (key == console::key::backspace) {
                --count;
                erase_last();
            } else {
                beep(); // a full field takes nothing more, the 0 of an extended key included
            }
            continue;
        }
        if (key == console::key::backspace) {
            if (count > 0) {
                --count;
                erase_last();
            }
        } else if (key == 0) {
            console::getch(); // extended keys do nothing here
        } else if (key >= 32 && key <= 127) {
            console::putc(key);
            inputs[count++] = static_cast<char>(key);
        } else if (key >= 128 && key <= 255 && accept_high) {
            if (accept_high(static_cast<unsigned char>(key))) {
                console::putc(key);
                inputs[count++] = static_cast<char>(key);
            } else {
                beep();
            }
        }
    }
}

void get_kybrd(char* inputs, int limit, high_code_filter accept_high)
{
    for (int i = read_field(inputs, limit, accept_high); i < limit; ++i)
        inputs[i] = ' ';
    inputs[limit] = '\0';
}

} // namespace conlib
