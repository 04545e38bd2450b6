"""The real-terminal backend end to end: escape sequences reach the program as single keys, the
characters shown and typed beyond ASCII, the signals that end or stop the program (each one
leaves the terminal as it found it), an idle program using no processor time, and the entry
point's arguments and refusals."""
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (NOTE_MODES, SELECT, Session, at_prompt, check, check_equal,  # noqa: E402
                     check_restored, process_state, run_tests)
from pty_session import PtySession  # noqa: E402

QUIT = "DO YOU REALLY WANT TO QUIT <Y>es or <N>o? < >"

def test_keys_without_a_command_ring_twice_and_leak_nothing(program):
    sequences = {
        "unknown CSI": b"\x1b[99~",
        "X10 mouse": b"\x1b[M !!",
        "SGR mouse": b"\x1b[<0;10;5M",
        "focus": b"\x1b[I",
        "OSC": b"\x1b]11;rgb:0000/0000/0000\x07",
        "Up": b"\x1b[A",
        "F1 of the Linux console": b"\x1b[[A",
        "Alt-K": b"\x1bk",
    }
    with at_prompt(program) as s:
        bells = 2
        for what, data in sequences.items():
            s.send_bytes(data)
            bells += 2
            check_equal(s.wait_for_bells(bells), bells, "bells after " + what)
            check(s.row(25).startswith(SELECT), what + ": no quit prompt, no echo")
            check_equal(s.cursor(), (78, 25), "cursor after " + what)


def test_keys_the_terminal_description_names_come_first(program):
    # A VT52 sends ESC A and ESC B for Up and Down, forms that are Alt with a letter elsewhere;
    # its terminfo description says so. tmux cannot show a VT52's output, so this runs in a bare
    # pseudo-terminal: in the browser a cursor key moves the text (bytes, no bell), Alt rings.
    with PtySession([program], term="vt52") as s:
        s.wait_for(lambda d: b"<Q>uit" in d and d.count(b"\x07") >= 2, "the SELECT prompt")
        s.settle()
        s.bytes_after(b"?", lambda d: b"LC:0000/0217" in d, "the browser")
        for key in (b"\x1bB", b"\x1bA"):
            answer = s.bytes_after(key, lambda d: len(d) > 0, "the answer to %r" % key)
            check(b"\x07" not in answer and len(answer) > 100, "%r moves the text: %r" % (key, answer[:80]))
        answer = s.bytes_after(b"\x1bz", lambda d: b"\x07" in d, "the bell for Alt-Z")
        check_equal(answer, b"\x07", "Alt-Z in the browser")


def test_esc_alone_is_the_esc_key(program):
    with at_prompt(program) as s:
        s.keys("Escape")
        s.wait_for_text(QUIT, row=25)
        s.type("n")
        s.wait_for_text(SELECT, row=25)
        s.keys("Escape")
        s.wait_for_text(QUIT, row=25)


def test_characters_beyond_ascii_are_keys_of_their_code_page_437_codes(program):
    # e acute (130) and the shade (177), typed in UTF-8 or as a Latin-1 byte, reach the program as
    # keys without a command: two bells each. Their echo is overwritten by the prompt before the
    # program waits again, so the bells are all that reaches the terminal.
    for lang, typed in (("C.UTF-8", ["\u00e9".encode(), "\u2592".encode()]), ("C", [b"\xe9"])):
        with at_prompt(program, lang=lang) as s:
            before = len(s.output())
            for count, data in enumerate(typed, start=1):
                s.send_bytes(data)
                check_equal(s.wait_for_bells(2 + 2 * count), 2 + 2 * count, "bells after %r" % data)
            check_equal(s.output()[before:], b"\x07" * (2 * len(typed)), "written in " + lang)
            check(s.row(25).startswith(SELECT), "the prompt in " + lang)


def test_a_character_without_a_code_rings_once_and_never_reaches_a_field(program):
    # The euro sign and two CJK characters have no code page 437 code: each rings once.
    with at_prompt(program, lang="C.UTF-8") as s:
        s.type("f")
        s.wait_for_text("ENTER FREQ", row=25)
        s.type("1.\u20ac2\u65e5\u672c")
        s.wait_for_text("mHz> : 1.2", row=25)
        check_equal(s.wait_for_bells(5), 5, "bells for the three characters")
        check_equal(s.row(25)[:36], "ENTER FREQ <0.54 to 1.70 mHz> : 1.2 ", "the field")
        s.keys("Enter")
        s.wait_for_text("<Enter> to CALCULATE", row=25)
        check_equal(s.row(14)[38:43], "1.200", "the frequency typed around them")


def test_ctrl_c_ends_the_program_and_restores_the_terminal(program):
    with at_prompt(program, wrapper=NOTE_MODES) as s:
        s.keys("C-c")
        s.exit_status()
        check_restored(s, 128 + 2)


def test_sigterm_and_sighup_restore_the_terminal(program):
    for sig, number in (("TERM", 15), ("HUP", 1)):
        with at_prompt(program, wrapper=NOTE_MODES) as s:
            subprocess.run(["kill", "-" + sig, str(s.program_pid())], check=True)
            s.exit_status()
            check_restored(s, 128 + number)


def test_ctrl_z_gives_the_terminal_back_and_fg_redraws(program):
    with Session("bash", ["--norc", "--noprofile", "-i"], env={"PS1": "$ "}) as s:
        s.wait_for_text("$")
        s.type("stty -g > modes.before; %s\n" % program)
        s.wait_for_text(SELECT, row=25)
        s.wait_for_bells(2)
        s.keys("C-z")
        s.wait_for_text("Stopped")
        s.type("stty -g > modes.stopped; fg\n")
        s.wait_for_text(SELECT, row=25)
        check_equal(s.read("modes.stopped"), s.read("modes.before"), "terminal modes while stopped")
        check(s.row(14).startswith("|  0.250 | 245.81 |"), "page drawn again: %r" % s.row(14))
        check_equal(s.cursor(), (78, 25), "cursor after fg")
        s.type("qy")
        s.type("echo done $?\n")
        s.wait_for_text("done 0")


# The program under a shell, as a user's shell runs it: tmux continues a pane's own process the
# moment it stops, and the program would then redraw at once, racing the wipe below.
UNDER_A_SHELL = "{program}; exit $?"


def test_stop_and_continue_from_outside_redraws(program):
    with at_prompt(program, wrapper=UNDER_A_SHELL) as s:
        pid = s.program_pid()
        os.kill(pid, signal.SIGSTOP)  # no warning to the program
        s._wait(lambda: process_state(pid) == "T", "the program to stop")
        s.settle()  # whatever it sent before the stop has reached the screen
        s.reset_terminal()  # the screen is wiped under the stopped program
        s._wait(lambda: not any(line.strip() for line in s.lines()), "the screen to be wiped")
        check_equal(process_state(pid), "T", "the program's state with the screen wiped")
        os.kill(pid, signal.SIGCONT)
        s.wait_for_text(SELECT, row=25)
        check(s.row(1).startswith("VARNOK - AM broadcast"), "page drawn again: %r" % s.row(1))
        s.type("x")
        check_equal(s.wait_for_bells(4), 4, "bells after x once continued")


def test_idle_program_uses_no_processor_time(program):
    with at_prompt(program) as s:
        pid = s.program_pid()

        def cpu_ticks():
            with open("/proc/%d/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return int(fields[11]) + int(fields[12])  # utime + stime
        s.settle()
        first = cpu_ticks()
        time.sleep(1.0)
        check(cpu_ticks() - first <= 2, "idle for 1 s used %d ticks" % (cpu_ticks() - first))


def test_unusable_terminal_types_are_refused(program):
    for term in ("no-such-terminal", "dumb"):
        with Session(program, term=term) as s:
            check_equal(s.exit_status(), 1, "exit status with TERM=" + term)
            # The log, not the screen: tmux may show a dead pane without its last output.
            said = s.output().decode()
            check("varnok: cannot use terminal type '%s'" % term in said, "message: %r" % said)


def test_arguments_and_no_terminal(program):
    done = subprocess.run([program, "--version"], capture_output=True, text=True)
    check_equal((done.returncode, done.stdout.startswith("varnok 1."), done.stderr), (0, True, ""),
                "--version")
    done = subprocess.run([program, "--help"], capture_output=True, text=True)
    check_equal((done.returncode, "usage: varnok" in done.stdout), (0, True), "--help")
    done = subprocess.run([program, "--frobnicate"], capture_output=True, text=True)
    check_equal((done.returncode, done.stdout, done.stderr),
                (2, "", "varnok: unknown option '--frobnicate'\nTry 'varnok --help'.\n"), "unknown argument")
    done = subprocess.run([program], stdin=subprocess.DEVNULL, capture_output=True, text=True)
    check_equal((done.returncode, done.stdout, done.stderr.count("\n")), (1, "", 1),
                "without a terminal: %r" % done.stderr)


if __name__ == "__main__":
    run_tests(globals())
