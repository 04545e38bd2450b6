"""Start-up on a real terminal: the main screen, its reverse-video cells, the bells, a key that is
no command, the quit, and the notice of a terminal that is too small."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (NOTE_MODES, SELECT, Session, at_prompt, check, check_equal,  # noqa: E402
                     check_restored, run_tests)

# Rows 1 to 15 and 25 of the main screen after start-up (the class box of rows 17 to 23 is
# drawn by the evaluation and checked elsewhere).
SCREEN = {
    1: "VARNOK - AM broadcast antenna field and height by FCC 47 CFR 73.190 charts      ",
    2: "",
    3: "  ++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++    ",
    4: "  +  EFFECTIVE FIELD AT ONE KILOMETER FOR ONE KILOWATT by 73.190 Figure 8  +    ",
    5: "  +  Use for simple omnidirectional vertical antenna with ground system of +    ",
    6: "  +  at least 120 radials of 1/4 wavelength.                               +    ",
    7: "  ++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++    ",
    8: "",
    9: "<D>ATA:",
    10: "+-----------------------------------+-------+-------+-------------------------+ ",
    11: "|  ------ Antenna <H>eight -----    |<F>req.|<P>ower|    Effective Field      | ",
    12: "|   wl   |   ft   |   m    |  deg   |  mHz  |  kw   | mV/m @ 1mi | mV/m @ 1km | ",
    13: "+--------+--------+--------+--------+-------+-------+------------+------------+ ",
    14: "|  0.250 | 245.81 |  74.92 |  90.00 | 1.000 |  1.000|    189.95  |    305.70  | ",
    15: "+--------+--------+--------+--------+-------+-------+------------+------------+ ",
    25: "SELECT:  ENTER Antenna <D>ata, <S>ave_the_Scrn, <?/I>nformation, or <Q>uit  < > ",
}
QUIT = "DO YOU REALLY WANT TO QUIT <Y>es or <N>o? < >"


def spans(*ranges):
    """A reverse-video mask of 80 cells with '#' in the given 1-based column ranges."""
    cells = ["."] * 80
    for first, last in ranges:
        for col in range(first, last + 1):
            cells[col - 1] = "#"
    return "".join(cells)


# Labels and value cells in reverse video; the prompt too, up to and with the blank between
# its brackets.
REVERSE = {
    9: spans((1, 7)),
    11: spans((19, 26), (38, 44), (46, 52)),
    14: spans((3, 8), (12, 17), (21, 26), (30, 35), (39, 43), (47, 52)),
    25: spans((1, 79)),
}


def check_main_screen(s):
    """Compares text, reverse video and cursor, and reports every difference at once."""
    lines, masks = s.lines(), s.reverse_map()
    wrong = []
    for row, text in SCREEN.items():
        if lines[row - 1][:80] != text.ljust(80):
            wrong.append("row %d:\n  got      %r\n  expected %r" % (row, lines[row - 1][:80], text.ljust(80)))
    for row, mask in REVERSE.items():
        if masks[row - 1][:80] != mask:
            wrong.append("reverse video of row %d:\n  got      %s\n  expected %s" % (row, masks[row - 1][:80], mask))
    if s.cursor() != (78, 25):
        wrong.append("cursor at %r, not between the prompt's brackets (78, 25)" % (s.cursor(),))
    check(not wrong, "\n".join(wrong))


def test_startup_screen_and_bells(program):
    with at_prompt(program) as s:
        check_equal(s.bells(), 2, "bells at start-up")
        check_main_screen(s)


def test_key_that_is_no_command_rings_twice(program):
    with at_prompt(program) as s:
        s.type("x")
        check_equal(s.wait_for_bells(4), 4, "bells after x")
        check_main_screen(s)


def test_quit_ends_with_status_0_and_the_terminal_restored(program):
    with at_prompt(program, wrapper=NOTE_MODES) as s:
        s.type("q")
        s.wait_for_text(QUIT, row=25)
        check_equal(s.wait_for_bells(3), 3, "bells after q")
        s.type("y")
        check_equal(s.exit_status(), 0, "exit status")
        check_restored(s, 0, "the quit")
        out = s.output()
        check(out.rfind(b"\x1b[?25h") >= out.rfind(b"\x1b[?25l"), "cursor shown again at the end")


def test_too_small_terminal_shows_a_notice_until_it_is_large_enough(program):
    with Session(program, cols=70, rows=20) as s:
        notice = "varnok needs a terminal of at least 80x25; this one is 70x20"
        s.wait_for_text(notice, row=1)
        # The program runs on behind the notice: it rings, and keys reach it.
        s.wait_for_bells(2)
        s.type("x")
        check_equal(s.wait_for_bells(4), 4, "bells after x behind the notice")
        check_equal(s.row(1).rstrip(), notice, "the notice is one line")
        check(all(not line.strip() for line in s.lines()[1:]), "nothing but the notice")
        s.resize(80, 25)
        s.wait_for_text(SELECT, row=25)
        check_main_screen(s)


def test_every_resize_redraws_the_page(program):
    with at_prompt(program) as s:
        s.resize(79, 25)
        s.wait_for_text("this one is 79x25", row=1)
        s.resize(100, 30)
        s.wait_for_text(SELECT, row=25)
        check_main_screen(s)
        check(all(not line.strip() for line in s.lines()[25:]), "rows below the page blank")
        s.resize(80, 25)
        s.wait_for_text(SELECT, row=25)
        check_main_screen(s)


if __name__ == "__main__":
    run_tests(globals())
