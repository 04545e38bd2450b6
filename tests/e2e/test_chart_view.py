"""The chart view on a real terminal: G at the SELECT prompt, the two charts and the ground
wave, a resize to a terminal too small and back, Esc and the main screen back cell for cell;
braille dots and a colour per class on a colour terminal in a UTF-8 locale, plain characters and
reverse video on a vt100 in the C locale."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import (NOTE_MODES, SELECT, Session, at_prompt, check, check_equal,  # noqa: E402
                     check_restored, run_tests)

LANG = os.environ.get("VARNOK_E2E_LANG") or "C.UTF-8"
PLOT_ROWS = range(1, 20)        # rows 2 to 20, 0-based
PLOT_COLS = slice(4, 72)        # columns 5 to 72
CAPTION = "0.250 wl (74.92 m at 1.000 MHz)  305.70 mV/m for 1 kW  FIELD < A  > B/D  > C"
DIAMOND = ("\u2666", "\u25c6")  # code page 437's diamond, or the terminal's line-drawing one


def is_braille(ch):
    return 0x2800 <= ord(ch) <= 0x28FF


def plot_text(s):
    lines = s.lines()
    return "".join(lines[r][PLOT_COLS] for r in PLOT_ROWS)


def colours(s):
    """Per row, the (character, foreground, background) of each cell: colour numbers 0 to 7
    (None for the terminal's default), read from capture-pane -e as the harness reads it."""
    rows = []
    for line in s._tmux("capture-pane", "-p", "-N", "-e").split("\n")[: s.rows]:
        pen, cells = harness._Pen(), []
        for m in harness._TOKEN.finditer(line):
            if m.group(2) is not None:
                cells.append((m.group(2), pen.fg, pen.bg))
            elif m.group(1) is not None:
                pen.apply(m.group(1))
        rows.append(cells)
    return rows


def open_view(s):
    s.type("G")
    s.wait_for_text("FIGURE 8", row=1)
    s.wait_for_text("CHART:", row=25)


def mark_cell(s):
    """(column, row), 0-based, of the station's mark in the plot."""
    lines = s.lines()
    for r in PLOT_ROWS:
        for c in range(4, 72):
            if lines[r][c] in DIAMOND:
                return c, r
    raise harness.Failure("no mark in the plot:\n" + "\n".join(lines))


def test_pages_resize_and_back_to_the_main_screen(program):
    with at_prompt(program) as s:
        main_lines, main_reverse, main_cursor = s.lines(), s.reverse_map(), s.cursor()
        bells = s.bells()
        open_view(s)
        check_equal(s.row(24)[2:2 + len(CAPTION)], CAPTION, "caption")
        text = plot_text(s)
        if "UTF-8" in LANG:
            check(sum(map(is_braille, text)) > 100, "braille dots in the plot:\n" + "\n".join(s.lines()))
        check_equal(s.reverse_map()[24][:68], "#" * 68, "the keys in reverse video")

        s.keys("Tab")
        s.wait_for_text("FIGURE 7", row=1)
        s.resize(60, 20)
        s.wait_for_text("needs a terminal of at least 80x25")
        s.resize(80, 25)
        s.wait_for_text("FIGURE 7", row=1)
        s.wait_for_text("HEIGHT < A 133.5 m  > B/D 70.2 m  > C 50.0 m", row=24)
        s.keys("PgDn")
        s.wait_for_text("GROUND WAVE", row=1)
        s.keys("PgUp")
        s.wait_for_text("FIGURE 7", row=1)
        check_equal(s.wait_for_bells(bells), bells, "no bell for switching or resizing")
        s.type("x")
        check_equal(s.wait_for_bells(bells + 1), bells + 1, "bells after a key the view does not know")

        s.keys("Escape")
        s.wait_for_text(SELECT, row=25)
        check_equal(s.wait_for_bells(bells + 2), bells + 2, "bells: the prompt's again")
        check_equal(s.lines(), main_lines, "the main screen after the view")
        check_equal(s.reverse_map(), main_reverse, "reverse video after the view")
        check_equal(s.cursor(), main_cursor, "cursor after the view")


def test_a_colour_for_each_class(program):
    with at_prompt(program, term="tmux-256color", lang="C.UTF-8") as s:
        open_view(s)
        cells = colours(s)

        def fg_of(label):
            for row in cells:
                text = "".join(ch for ch, _, _ in row)
                at = text.find(label, 70)
                if at >= 0:
                    return row[at][1]
            raise harness.Failure("no label %r" % label)
        found = {label: fg_of(label) for label in ("A 362", "B/D 282", "C 241")}
        check_equal(len(set(found.values())), 3, "three colours for three classes: %r" % found)
        col, row = mark_cell(s)
        check(cells[row][col][2] not in (None, 0), "the mark on a coloured background")


def test_plain_characters_on_a_vt100_in_the_c_locale(program):
    with at_prompt(program, term="vt100", lang="C") as s:
        main_lines = s.lines()
        open_view(s)
        text = plot_text(s)
        check(not any(map(is_braille, text)), "no braille without Unicode")
        for ch, what in (("*", "the curve"), ("-", "the class minimum lines"), (".", "the guides")):
            check(ch in text, "%s drawn with %r:\n%s" % (what, ch, "\n".join(s.lines())))
        col, row = mark_cell(s)
        check_equal(s.reverse_map()[row][col], "#", "the mark in reverse video")
        check_equal(s.row(24)[2:2 + len(CAPTION)], CAPTION, "caption")
        s.keys("Tab")
        s.wait_for_text("FIGURE 7", row=1)
        check("*" in plot_text(s), "the class curves drawn with '*'")
        s.type("q")
        s.wait_for_text(SELECT, row=25)
        check_equal(s.lines(), main_lines, "the main screen after the view")


def test_ctrl_c_in_the_view_restores_the_terminal(program):
    with at_prompt(program, wrapper=NOTE_MODES) as s:
        open_view(s)
        s.keys("C-c")
        s.exit_status()
        check_restored(s, 128 + 2, "Ctrl-C in the chart view")


def test_ctrl_z_in_the_view_and_fg_draw_the_chart_again(program):
    with Session("bash", ["--norc", "--noprofile", "-i"], env={"PS1": "$ "},
                 term="tmux-256color", lang="C.UTF-8") as s:
        s.wait_for_text("$")
        s.type("%s\n" % program)
        s.wait_for_text(SELECT, row=25)
        s.wait_for_bells(2)
        open_view(s)
        chart = s.lines()
        s.keys("C-z")
        s.wait_for_text("Stopped")
        s.type("fg\n")
        s.wait_for_text("CHART:", row=25)
        s._wait(lambda: s.lines() == chart, "the chart, dots and all, drawn again")
        s.keys("Escape")
        s.wait_for_text(SELECT, row=25)
        s.type("qy")
        s.type("echo done $?\n")
        s.wait_for_text("done 0")


if __name__ == "__main__":
    run_tests(globals())
