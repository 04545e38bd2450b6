"""Start-up on a real terminal: the main screen, its reverse-video cells, the bells, a key that is
no command, the quit, and the notice of a terminal that is too small."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (NOTE_MODES, SELECT, Session, at_prompt, check, check_equal,  # noqa: E402
                     check_restored, run_tests)

# The main screen after start-up as the unit tests have it: its characters, and its attribute
# mask, where '#' marks reverse video (labels, value cells, and the prompt up to and with the
# blank between its brackets) as in the harness's reverse_map and '.' normal video.
GOLDEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "golden")


def golden(name):
    with open(os.path.join(GOLDEN, name), encoding="ascii") as f:
        return f.read().split("\n")[:25]


SCREEN = golden("main_screen.txt")
REVERSE = golden("main_screen.attr")

QUIT = "DO YOU REALLY WANT TO QUIT <Y>es or <N>o? < >"


def check_main_screen(s):
    """Compares text, reverse video and cursor, and reports every difference at once."""
    lines, masks = s.lines(), s.reverse_map()
    wrong = []
    for row, text in enumerate(SCREEN, start=1):
        if lines[row - 1][:80] != text:
            wrong.append("row %d:\n  got      %r\n  expected %r" % (row, lines[row - 1][:80], text))
    for row, mask in enumerate(REVERSE, start=1):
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
