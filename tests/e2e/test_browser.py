"""The information browser on a real terminal: opening it from the SELECT prompt, paging, a line
search with its flash and continue prompt, and leaving it with the main screen as it was."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SELECT, at_prompt, check, check_equal, run_tests  # noqa: E402

SHADE = "\u2592"  # character 177, the medium shade block
LANG = os.environ.get("VARNOK_E2E_LANG") or "C.UTF-8"
TERM = os.environ.get("VARNOK_E2E_TERM") or "tmux-256color"
LEGEND = ("LC:0000/0217 PRESS:  Home  End  PgUp  PgDn  \u2191  \u2193  Alt_K=Key_Word  Esc=Quit   < >"
          .replace(" ", SHADE))
# On a terminal that erases in the current background colour (bce), curses clears the blanks of
# a reverse row with one erase, and tmux's capture reports erased cells without their colour:
# there only the characters of a flashing row can be seen in reverse.
ERASES_IN_COLOUR = subprocess.run(["tput", "-T", TERM, "bce"], capture_output=True).returncode == 0
# Words and counter in reverse video, shade blocks in normal video, the blinking mark at 79.
LEGEND_REVERSE = "############.######..####..###..####..####..#..#..##############..########...###"


def legend_row(s):
    """Row 25 with the arrows 24 and 25 (columns 45 and 48) read as arrows: without Unicode
    they show as the terminal's line-drawing arrows where it has them, else as ^ and v."""
    row = s.row(25)[:80]
    if "UTF-8" not in LANG and row[44] == "^" and row[47] == "v":
        row = row[:44] + "\u2191" + row[45:47] + "\u2193" + row[48:]
    return row


def wait_for_legend(s):
    s._wait(lambda: legend_row(s)[12:] == LEGEND[12:], "the key legend on row 25")


def counter(top):
    return "LC:%04d/0217" % top


def flashing(s, row):
    text, mask = s.row(row)[:80], s.reverse_map()[row - 1][:80]
    if not ERASES_IN_COLOUR:
        return mask == "#" * 80
    return "#" in mask and all(m == "#" for ch, m in zip(text, mask) if ch != " ")


def wait_for_flash(s, row, top, timeout=5.0):
    """Waits until the row shows in reverse video: the found row flashes for 300 ms, drawn with
    the page whose top line is top."""
    s._wait(lambda: s.row(25)[:12] == counter(top), "the page of line %d" % top, timeout)
    if ERASES_IN_COLOUR and not s.row(row).strip():
        return  # a blank row's flash is all erased cells, which the capture cannot show
    end = time.monotonic() + timeout
    while not flashing(s, row):
        check(time.monotonic() < end, "row %d never flashed" % row)
        time.sleep(0.005)


def open_browser(s):
    s.type("?")
    s.wait_for_text(counter(0), row=25)
    check_equal(s.wait_for_bells(4), 4, "bells: two at start-up, two as the browser opens")


def test_opens_pages_and_leaves(program):
    with at_prompt(program) as s:
        main_lines, main_reverse = s.lines(), s.reverse_map()

        open_browser(s)
        title = SHADE * 32 + "+++ VARNOK +++" + SHADE * 34
        check_equal(s.row(1)[:80], title, "title line")
        check(s.row(2).startswith("VARNOK"), "line 0 on row 2: %r" % s.row(2))
        check_equal(legend_row(s), LEGEND, "key legend")
        check_equal(s.reverse_map()[24][:80], LEGEND_REVERSE, "reverse video of the legend")
        check_equal(s.cursor(), (79, 25), "cursor on the blinking mark")

        for key, top in (("PageDown", 23), ("PageDown", 46), ("End", 195), ("Up", 194),
                         ("Down", 195), ("Down", 195), ("PageUp", 172), ("Home", 0)):
            s.keys(key)
            s.wait_for_text(counter(top), row=25)
            s.settle(quiet=0.1)
            check_equal(s.row(25)[:12], counter(top), "counter after " + key)
        check_equal(s.bells(), 4, "navigation keys ring no bell")

        s.keys("End")
        s.wait_for_text(counter(195), row=25)
        check_equal(s.row(24).strip(), "", "row 24 on the last page shows the empty end line")

        s.keys("Escape")
        s.wait_for_text(SELECT, row=25)
        s.wait_for_bells(5)
        check_equal(s.lines(), main_lines, "main screen after the browser")
        check_equal(s.reverse_map(), main_reverse, "reverse video of the main screen after the browser")
        check_equal(s.cursor(), (78, 25), "cursor back between the SELECT prompt's brackets")


def test_search_for_a_line_number(program):
    with at_prompt(program) as s:
        open_browser(s)
        s.keys("M-k")
        s.wait_for_text("Key Word:", row=25)
        check_equal(s.cursor(), (24, 25), "cursor where the search text goes")
        s.type("0100")
        s.keys("Enter")
        # The found line comes to the top and flashes; then the continue prompt waits.
        wait_for_flash(s, 2, 100)
        check_equal(s.row(25)[:12], counter(100), "counter during the flash")
        s.wait_for_text("PRESS:%sEnter%sor%sEsc%s<%s>" % ((SHADE,) * 5), row=25)
        check_equal(s.reverse_map()[1], "." * 80, "row 2 back in normal video after the flash")
        check_equal(s.cursor(), (52, 25), "cursor between the continue prompt's brackets")

        s.keys("Escape")
        wait_for_legend(s)
        check_equal(s.row(25)[:12], counter(100), "the page stays at the match")

        # 217 is the end line: the last page, row 24 flashes, and a key then ends the search.
        s.keys("M-k")
        s.wait_for_text("Key Word:", row=25)
        s.type("217")
        s.keys("Enter")
        wait_for_flash(s, 24, 195)
        s.wait_for_text("PRESS:%sEnter" % SHADE, row=25)
        check_equal(s.row(25)[:12], counter(195), "the end line shows on the last page")
        s.keys("Space")
        wait_for_legend(s)
        check_equal(s.row(25)[:12], counter(195), "the page stays on the last page")

        s.keys("Escape")
        s.wait_for_text(SELECT, row=25)


if __name__ == "__main__":
    run_tests(globals())
