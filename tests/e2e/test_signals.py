"""Signals and job control on a real terminal: every signal that ends the program gives the
terminal back as it was and ends the program by that very signal, SIGXFSZ is ignored, a stop
under a parent process always comes back with one fg (a held message held again), and Ctrl-S is a key, not output flow
control, so nothing can freeze the program where SIGTERM cannot end it."""
import os
import shlex
import signal
import sys
import termios
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (SELECT, Session, at_prompt, check, check_equal, process_state,  # noqa: E402
                     run_tests)

# A wrapper that notes the terminal modes around the run and how the program ended, as Python's
# subprocess reports it: the exit status, or minus the signal that ended the program. No core
# files from the faults.
_REPORT = "import subprocess, sys; open('status', 'w').write(str(subprocess.call(sys.argv[1:])))"
REPORT_ENDING = ("ulimit -c 0; trap : INT; stty -g > modes.before; %s -c %s {program}; "
                 "stty -g > modes.after" % (shlex.quote(sys.executable), shlex.quote(_REPORT)))

# Signals whose default action ends the program, those that wait for the program's next wait
# and the faults that restore at once.
ENDING = ["PIPE", "ALRM", "USR1", "USR2", "XCPU", "SEGV", "BUS", "FPE", "ILL", "ABRT"]


def ended_and_restored(s, expected, what):
    """After a run under REPORT_ENDING: how it ended, and the terminal as the program found it."""
    after = os.path.join(s.dir, "modes.after")

    def noted():
        return os.path.exists(after) and s.read("modes.after").endswith("\n")
    s._wait(noted, "the end of " + what)
    check_equal(s.read("status").strip(), str(expected), "how %s ended" % what)
    check_equal(s.read("modes.after"), s.read("modes.before"), "terminal modes after " + what)
    check_equal(s.pane("#{alternate_on}"), "0", "alternate screen after " + what)


def test_each_ending_signal_restores_the_terminal_and_ends_the_program_by_it(program):
    for name in ENDING:
        number = getattr(signal, "SIG" + name)
        with at_prompt(program, wrapper=REPORT_ENDING) as s:
            os.kill(s.program_pid(), number)
            ended_and_restored(s, -number, "SIG" + name)


def test_a_second_sigterm_ends_a_program_that_does_not_wait(program):
    # Output stopped from outside: the program blocks in a write and never comes to its wait.
    # The second SIGTERM restores from the handler, which must not block on that output.
    with at_prompt(program, wrapper=REPORT_ENDING) as s:
        fd = os.open(s.pane("#{pane_tty}"), os.O_RDWR | os.O_NOCTTY)
        try:
            termios.tcflow(fd, termios.TCOOFF)
            s.send_bytes(b"x" * 4000)  # each key rings: more output than the terminal buffers
            pid = s.program_pid()
            s.settle(quiet=0.3)
            os.kill(pid, signal.SIGTERM)
            s.settle(quiet=0.3)
            os.kill(pid, signal.SIGTERM)
            ended_and_restored(s, -signal.SIGTERM, "two SIGTERMs with the output stopped")
        finally:
            try:
                termios.tcflow(fd, termios.TCOON)
            except termios.error:
                pass  # the program has ended and the pane's terminal with it
            os.close(fd)


def test_sigxfsz_is_ignored(program):
    with at_prompt(program) as s:
        os.kill(s.program_pid(), signal.SIGXFSZ)
        s.type("x")
        check_equal(s.wait_for_bells(4), 4, "bells after x, once SIGXFSZ has arrived")
        s.type("qy")
        check_equal(s.exit_status(), 0, "exit status")


def test_ctrl_s_is_a_key_and_sigterm_still_ends_the_program(program):
    with at_prompt(program, wrapper=REPORT_ENDING) as s:
        s.keys("C-s")
        check_equal(s.wait_for_bells(4), 4, "bells after Ctrl-S: a key without a command")
        s.type("x")
        check_equal(s.wait_for_bells(6), 6, "bells after x: the program still answers")
        check(s.row(25).startswith(SELECT), "the prompt after Ctrl-S: %r" % s.row(25))
        os.kill(s.program_pid(), signal.SIGTERM)
        ended_and_restored(s, -signal.SIGTERM, "SIGTERM after Ctrl-S")


def under_a_parent_shell(program):
    """An interactive bash running the program under sh -c, as make run does, at its SELECT
    prompt; the shell writes "done STATUS" when the program ends."""
    s = Session("bash", ["--norc", "--noprofile", "-i"], env={"PS1": "$ "})
    s.wait_for_text("$")
    s.type("sh -c %s\n" % shlex.quote("%s; echo done $?" % shlex.quote(program)))
    s.wait_for_text(SELECT, row=25)
    s.wait_for_bells(2)
    return s


def test_ten_stops_under_a_parent_process_each_come_back_with_one_fg(program):
    # Under a parent the parent stops at once and the shell takes the terminal back while the
    # program is still giving it back; that must never stop the program by SIGTTOU.
    with under_a_parent_shell(program) as s:
        pid = s.program_pid()
        for stop in range(1, 11):
            s.keys("C-z")
            # The shell's report and the program's restore race for the screen: the process
            # state tells that the program has stopped.
            s._wait(lambda: process_state(pid) == "T", "the program to stop (%d)" % stop)
            s.type("clear; fg\n")
            s.wait_for_text(SELECT, row=25, timeout=5)
            check(s.row(1).startswith("VARNOK - AM broadcast") and s.row(14).startswith("|  0.250 | 245.81 |"),
                  "page after fg %d:\n%s" % (stop, "\n".join(s.lines())))
            check_equal(s.cursor(), (78, 25), "cursor after fg %d" % stop)
        s.type("qy")
        s.wait_for_text("done 0")


def test_a_message_held_when_the_program_stops_is_held_again_after_fg(program):
    # The pause of an error message is for reading it: a stop longer than the pause must not
    # have used it up, so the screen that comes back after fg still shows the message a while.
    with under_a_parent_shell(program) as s:
        pid = s.program_pid()
        s.keys("s")
        s.wait_for_text("SAVE TO", row=25)
        s.type("missing/screen.txt")
        s.keys("Enter")
        s.wait_for_text("!! CANNOT SAVE TO: missing/screen.txt", row=25)
        shown = time.monotonic()
        s.keys("C-z")
        s._wait(lambda: process_state(pid) == "T", "the program to stop")
        time.sleep(max(0.0, shown + 2.5 - time.monotonic()))  # longer than the 2 s pause
        s.type("clear; fg\n")
        s.wait_for_text("!! CANNOT SAVE TO: missing/screen.txt", row=25, timeout=5)
        time.sleep(1.0)
        check("!! CANNOT SAVE TO:" in s.row(25),
              "row 25 a second after fg: %r" % s.row(25))
        s.wait_for_text(SELECT, row=25, timeout=5)
        s.type("qy")
        s.wait_for_text("done 0")


if __name__ == "__main__":
    run_tests(globals())
