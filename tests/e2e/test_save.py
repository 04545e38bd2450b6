"""End to end: saving the screen from the SELECT prompt of the real program in tmux.

The program runs in the session's temporary directory, so a relative name lands there. A save
writes the 24 rows above the command line as the terminal shows them, each ended by carriage
return and line feed; a name that cannot be opened holds its message on the command line for a
moment before the SELECT prompt comes back.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SELECT, at_prompt, check, check_equal, run_tests  # noqa: E402

SAVE_PROMPT = "SAVE TO <DR:FILENAME.EXT>: "


def wait_for_file(path, size, timeout=10.0):
    end = time.monotonic() + timeout
    while not (os.path.exists(path) and os.path.getsize(path) == size):
        check(time.monotonic() < end, "timed out waiting for %s to hold %d bytes" % (path, size))
        time.sleep(0.02)
    with open(path, "rb") as f:
        return f.read()


def ask_to_save(s):
    s.keys("s")
    s.wait_for_text(SAVE_PROMPT, row=25)
    check_equal(s.cursor(), (28, 25), "the cursor at the start of the name field")


def test_save_writes_the_rows_shown_above_the_command_line(program):
    with at_prompt(program) as s:
        os.mkdir(os.path.join(s.dir, "out"))
        shown = s.lines()[:24]
        ask_to_save(s)
        s.type("out/screen.txt")
        s.keys("Enter")
        dump = wait_for_file(os.path.join(s.dir, "out", "screen.txt"), 1968)
        s.wait_for_text(SELECT, row=25)
        check_equal(s.wait_for_bells(3), 3, "bells: the SELECT prompt's only")
        lines = dump.split(b"\r\n")
        check_equal(len(lines), 25, "line ends")
        check_equal(lines[24], b"", "after the last line end")
        for n, (line, row) in enumerate(zip(lines, shown), start=1):
            check_equal(line.decode("ascii"), row, "line %d" % n)
        check("189.95" in lines[13].decode("ascii"), "the data row with its field: %r" % lines[13])


def test_save_to_a_missing_directory_holds_the_message_then_returns(program):
    with at_prompt(program) as s:
        ask_to_save(s)
        s.type("nodir/screen.txt")
        s.keys("Enter")
        s.wait_for_text("!! CANNOT SAVE TO: nodir/screen.txt         !!", row=25)
        shown_at = time.monotonic()
        check_equal(s.row(25)[43:46], " !!", "the end of the message in columns 44 to 46")
        s.wait_for_text(SELECT, row=25)
        held = time.monotonic() - shown_at
        check(held >= 1.5, "the message held for %.2f s only" % held)
        check_equal(s.wait_for_bells(4), 4, "bells: the message's, then the SELECT prompt's")
        check(not os.path.exists(os.path.join(s.dir, "nodir")), "nothing created")


if __name__ == "__main__":
    run_tests(globals())
