// The least a curses program does for a prompt, written as plainly as curses allows: the yardstick
// of the output-bytes test. It shows one prompt line, rings twice, and answers every key with two
// bells, as varnok answers a key that is no command; q ends it.
#include <curses.h>

int main()
{
    initscr();
    cbreak();
    noecho();
    nonl();
    mvaddstr(LINES - 1, 0, "SELECT: minimal curses <Q>uit < >\b\b");
    refresh();
    beep();
    beep();
    while (getch() != 'q') {
        beep();
        beep();
    }
    endwin();
    return 0;
}
