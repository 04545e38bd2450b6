"""End to end: saving the screen from the SELECT prompt of the real program in tmux.

The program runs in the session's temporary directory, so a relative name lands there. A save
writes the 24 rows above the command line as the terminal shows them, each ended by carriage
return and line feed; a name that cannot be opened holds its message on the command line for a
moment before the SELECT prompt comes back. A name is saved under the characters typed, in the
locale's encoding, and a letter the locale cannot encode is refused with the bell; a FIFO is
never waited for.
"""
import locale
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


def test_after_r_the_save_writes_the_rule_in_force_as_shown(program):
    with at_prompt(program) as s:
        s.keys("R")
        s.wait_for_text("IN FORCE SINCE 18 FEBRUARY 2016", row=19)
        s.wait_for_text(SELECT, row=25)
        shown = s.lines()[:24]
        check("(275 mV/m 1kw)" in shown[19], "the class A line: %r" % shown[19])
        ask_to_save(s)
        s.type("rule.txt")
        s.keys("Enter")
        dump = wait_for_file(os.path.join(s.dir, "rule.txt"), 1968)
        s.wait_for_text(SELECT, row=25)
        for n, (line, row) in enumerate(zip(dump.split(b"\r\n"), shown), start=1):
            check_equal(line.decode("ascii"), row, "line %d" % n)


def test_save_to_the_programs_own_terminal_leaves_the_screen_as_it_was(program):
    """The screen's 1968 bytes written to the terminal the program draws on land beside what
    curses knows of it; the next frame must repaint the screen whole."""
    with at_prompt(program) as s:
        shown = s.lines()
        ask_to_save(s)
        s.type("/dev/tty")
        s.keys("Enter")
        s.wait_for_bells(3)
        s.wait_for_text(SELECT, row=25)
        check_equal(s.lines(), shown, "the screen after the save")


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


def have_locale(name):
    old = locale.setlocale(locale.LC_CTYPE)
    try:
        locale.setlocale(locale.LC_CTYPE, name)
        return True
    except locale.Error:
        return False
    finally:
        locale.setlocale(locale.LC_CTYPE, old)


def saved_names(s):
    """The files in the session's directory that are not the harness's own, as bytes."""
    return sorted(n for n in os.listdir(s.dir.encode()) if n not in (b"tmux.sock", b"output.log", b"tmux.conf"))


def test_save_names_the_file_with_the_characters_typed_in_a_utf8_locale(program):
    if not have_locale("C.UTF-8"):
        print("skipped: the C.UTF-8 locale is not installed")
        return
    with at_prompt(program, lang="C.UTF-8") as s:
        ask_to_save(s)
        s.type("caf\u00e9.txt")
        s.wait_for_text(SAVE_PROMPT + "caf\u00e9.txt", row=25)
        check_equal(s.cursor(), (36, 25), "the cursor after eight characters")
        s.keys("Enter")
        name = "caf\u00e9.txt".encode("utf-8")
        dump = wait_for_file(os.path.join(s.dir.encode(), name), 1968)
        s.wait_for_text("SELECT:", row=25)
        check_equal(saved_names(s), [name], "the files saved")
        check_equal(dump.count(b"\r\n"), 24, "line ends")
        check_equal(s.wait_for_bells(3), 3, "bells: the SELECT prompt's only")


def test_save_refuses_with_the_bell_a_letter_the_c_locale_cannot_name(program):
    with at_prompt(program, lang="C") as s:
        ask_to_save(s)
        s.type("caf")
        s.send_bytes(b"\xe9")  # e acute from a Latin-1 keyboard: code page 437 code 130
        check_equal(s.wait_for_bells(3), 3, "bells: the refused letter's")
        s.type(".txt")
        s.wait_for_text(SAVE_PROMPT + "caf.txt ", row=25)
        s.keys("Enter")
        wait_for_file(os.path.join(s.dir, "caf.txt"), 1968)
        s.wait_for_text("SELECT:", row=25)
        check_equal(saved_names(s), [b"caf.txt"], "the files saved: the name the screen showed")


def test_save_to_a_fifo_reports_no_reader_at_once_and_writes_to_a_reader(program):
    with at_prompt(program) as s:
        fifo = os.path.join(s.dir, "fifo")
        os.mkfifo(fifo)
        ask_to_save(s)
        s.type("fifo")
        s.keys("Enter")
        s.wait_for_text("!! CANNOT SAVE TO: fifo                     !!", row=25, timeout=5)
        s.wait_for_text("SELECT:", row=25)
        check_equal(s.wait_for_bells(4), 4, "bells: the message's, then the SELECT prompt's")

        reader = os.open(fifo, os.O_RDONLY | os.O_NONBLOCK)
        try:
            ask_to_save(s)
            s.type("fifo")
            s.keys("Enter")
            got = b""
            end = time.monotonic() + 10
            while len(got) < 1968 and time.monotonic() < end:
                try:
                    got += os.read(reader, 4096)
                except BlockingIOError:
                    time.sleep(0.02)
        finally:
            os.close(reader)
        check_equal(len(got), 1968, "bytes read from the FIFO")
        check_equal(got.count(b"\r\n"), 24, "line ends")
        s.wait_for_text("SELECT:", row=25)
        check_equal(s.wait_for_bells(5), 5, "bells: the SELECT prompt's after the save only")
        check_equal(saved_names(s), [b"fifo"], "nothing beside the FIFO")


if __name__ == "__main__":
    run_tests(globals())
