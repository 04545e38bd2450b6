// The DOS-style text console over the one page of cells: cursor, current attribute, the two
// output paths (console output writes the current attribute, plain output keeps each cell's
// attribute), key input with PC codes, whole-screen copies, a millisecond delay and the two
// BIOS video services the program asks for. Coordinates are 1-based (column, row).
//
// The page is shown on the terminal where the program waits (a key read, a delay), and only when
// it or the cursor changed since it was last shown; a bell sounds after that frame. The
// key-waiting test and the bell show nothing of their own.
#pragma once

#include "console/page.h"
#include "console/terminal.h"

namespace console {

// The terminal that shows the page and supplies keys; set once before anything is drawn.
void set_terminal(terminal* backend);

// The page itself, for the parts of the program that store cells directly.
screen_type& page();

// Resets page, cursor and attribute to a blank screen in attribute 7, cursor (1, 1), no key
// pending: the state at start-up (tests call it before each scenario).
void reset();

void clrscr();
void clreol();
void gotoxy(int col, int row);
int wherex();
int wherey();
void textattr(int attr);
void window(int left, int top, int right, int bottom);

// Console output in the current attribute.
int cprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Plain output: characters only, each cell keeps its attribute; code 7 rings the bell.
int printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void putc(int c);

int getch();
int getche();
int kbhit();
// Takes a key already waiting (kbhit()) and throws it away, both codes of an extended key; the
// page is not presented for it, since nothing waits.
void drop_key();

void gettext(int left, int top, int right, int bottom, void* dest);
void puttext(int left, int top, int right, int bottom, const void* source);

void delay(int ms);

// BIOS video interrupt 10h: function 0Fh (video mode and active page), function 08h
// (character and attribute at the cursor of a page).
struct video_state {
    int mode;
    int active_page;
};
video_state bios_video_mode();
scrn_char bios_read_char(int video_page);

// Tells the terminal that something other than the page wrote to it, so that the next frame
// repaints every cell.
void terminal_overwritten();

// Hands the page to the terminal if it changed; the terminal shows it at the next wait (the
// console does this itself before every wait).
void present();

} // namespace console
