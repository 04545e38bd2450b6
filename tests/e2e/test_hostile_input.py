"""Input that is not a key, signals and resizes where the program is busiest: inside an entry
field and inside the browser. Terminal reports and unknown sequences never reach a field as typed
characters, a paste never hangs the program, every ending signal leaves the terminal as it was,
and a resize to 40 x 10 and back brings the page back intact."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import NOTE_MODES, SELECT, at_prompt, check_equal, check_restored, run_tests  # noqa: E402

FREQ_PROMPT = "ENTER FREQ <0.54 to 1.70 mHz> : "
SELECTION_PROMPT = "SELECT:  Antenna <H>eight, <F>req, <P>ower, or <Enter> to CALCULATE  < >"
BROWSER = "LC:0000/0217"

NOT_KEYS = [
    b"\x1b[99~",                      # unknown CSI
    b"\x1b[M !!",                     # X10 mouse report
    b"\x1b[<0;10;5M",                 # SGR mouse report
    b"\x1b[I", b"\x1b[O",             # focus in, focus out
    b"\x1b]11;rgb:0000/0000/0000\x07",  # OSC colour report
    b"\x1bx",                         # a lone ESC followed at once by a letter: Alt-X
    "\u00e9\u00fc".encode(),          # characters above 127 (codes 130 and 129)
    b"\xff\xfe",                      # bytes that are no UTF-8 at all
]


def in_frequency_field(s):
    s.type("f")
    s.wait_for_text(FREQ_PROMPT, row=25)


def in_browser(s):
    s.type("?")
    s.wait_for_text(BROWSER, row=25)
    s.wait_for_bells(4)


def test_what_is_not_a_key_never_reaches_a_field(program):
    with at_prompt(program) as s:
        in_frequency_field(s)
        for data in NOT_KEYS:
            s.send_bytes(data)
        s.type("1.2")
        s.wait_for_text(FREQ_PROMPT + "1.2", row=25)
        s.settle()
        check_equal(s.row(25)[:80], (FREQ_PROMPT + "1.2").ljust(80), "the field holds what was typed")
        check_equal(s.bells(), 2, "nothing rang in the field")
        s.keys("Enter")
        s.wait_for_text(SELECTION_PROMPT, row=25)
        check_equal(s.row(14)[38:43], "1.200", "the frequency typed was taken")


def test_an_unknown_sequence_rings_once_in_the_browser(program):
    with at_prompt(program) as s:
        in_browser(s)
        before = s.lines()
        for count, data in enumerate((b"\x1b[99~", b"\x1b[<0;10;5M", b"\x1b[I"), start=1):
            s.send_bytes(data)
            check_equal(s.wait_for_bells(4 + count), 4 + count, "bells after %r" % data)
        check_equal(s.lines(), before, "the page did not move")
        s.keys("Escape")
        s.wait_for_text(SELECT, row=25)


def test_a_pasted_burst_never_hangs_the_program(program):
    with at_prompt(program) as s:
        s.send_bytes(b"x" * 3000)  # no command: each key rings, the rest is typed ahead
        s.settle(quiet=0.5, timeout=20)
        s.wait_for_text(SELECT, row=25)
        s.type("f")
        s.wait_for_text(FREQ_PROMPT, row=25)
        s.send_bytes(b"1.25" + b"9" * 500)  # the field takes ten characters and rings for the rest
        s.settle(quiet=0.5, timeout=20)
        check_equal(s.row(25)[:80], (FREQ_PROMPT + "1.25999999").ljust(80), "the field after the paste")
        s.keys("Enter")
        s.wait_for_text(SELECTION_PROMPT, row=25)
        check_equal(s.row(14)[38:43], "1.260", "the pasted frequency")


def test_a_burst_cut_inside_a_sequence_pages_and_never_closes_the_browser(program):
    # 259 bytes at once: the read of 256 ends on the ESC of the last PgDn, and the keys before it
    # take longer to handle than the escape delay.
    burst = b"\x1b[6~\x1b[5~" * 31 + b"\x1b[6~" + b"\x1b[B" + b"\x1b[6~"
    assert len(burst) == 259 and burst[255] == 0x1b
    with at_prompt(program) as s:
        in_browser(s)
        for _ in range(3):
            s.send_bytes(burst)
            s.wait_for_text("LC:0047/0217", row=25)
            s.keys("Home")
            s.wait_for_text(BROWSER, row=25)
        s.settle()
        check_equal(s.row(25)[:12], BROWSER, "the browser after the bursts")
        check_equal(s.bells(), 4, "no key of the bursts rang")


def test_ending_signals_in_a_field_and_in_the_browser_restore_the_terminal(program):
    for place, enter in (("field", in_frequency_field), ("browser", in_browser)):
        for sig, number in (("TERM", 15), ("HUP", 1), ("INT", 2)):
            with at_prompt(program, wrapper=NOTE_MODES) as s:
                enter(s)
                if place == "field":
                    s.type("1.")
                    s.wait_for_text(FREQ_PROMPT + "1.", row=25)
                subprocess.run(["kill", "-" + sig, str(s.program_pid())], check=True)
                s.exit_status()
                check_restored(s, 128 + number, "SIG%s in the %s" % (sig, place))


def test_resize_in_a_field_and_in_the_browser_brings_the_page_back(program):
    with at_prompt(program) as s:
        in_frequency_field(s)
        s.type("1.3")
        s.wait_for_text(FREQ_PROMPT + "1.3", row=25)
        s.settle()
        for place in ("field", "browser"):
            lines, reverse, cursor = s.lines(), s.reverse_map(), s.cursor()
            s.resize(40, 10)
            s.wait_for_text("this one is 40x10", row=2)
            s.resize(80, 25)
            s.wait_for_text(lines[24][:12], row=25)
            s.settle()
            check_equal(s.lines(), lines, "page after the resize in the " + place)
            check_equal(s.reverse_map(), reverse, "reverse video after the resize in the " + place)
            check_equal(s.cursor(), cursor, "cursor after the resize in the " + place)
            if place == "field":
                s.keys("Enter")
                s.wait_for_text(SELECTION_PROMPT, row=25)
                check_equal(s.row(14)[38:43], "1.300", "the entry goes on after the resize")
                s.keys("Enter")
                s.wait_for_text(SELECT, row=25)
                in_browser(s)
                s.keys("PageDown")
                s.wait_for_text("LC:0023/0217", row=25)
                s.settle()
        s.keys("Escape")
        s.wait_for_text(SELECT, row=25)


if __name__ == "__main__":
    run_tests(globals())
