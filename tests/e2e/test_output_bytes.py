"""What reaches the terminal, counted in a bare pseudo-terminal (xterm-256color, 80 x 25): a key
that is no command writes its two bells and nothing else, frames go out only where the program
waits and send only the cells that changed, and a bell follows the frame it belongs to. Beside
the program a minimal curses program is measured the same way, in the same run, for start-up
time and bytes per key; the numbers are printed.

The bounds leave room (the unknown key writes 2 bytes, the bound is 64), so that only a change
that sends whole rows or the whole screen again fails."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import check, check_equal, run_tests  # noqa: E402
from pty_session import PtySession  # noqa: E402

SELECT_END = b"<Q>uit  < >"
SELECTION_PROMPT = b"or <Enter> to CALCULATE  < >"
BEL = b"\x07"


def started(argv, prompt, cwd=None):
    """A session whose program has shown prompt and rung its two start-up bells; prompt_ms is the
    time from the start to the prompt, in milliseconds."""
    s = PtySession(argv, cwd=cwd)
    shown = s.wait_for(lambda d: prompt in d and d.count(BEL) >= 2, "the prompt and two bells")
    s.prompt_ms = (shown - s.started) * 1000
    s.settle()
    return s


def two_bells(answer):
    return answer.count(BEL) >= 2


def test_a_key_without_a_command_writes_only_its_bells(program):
    minimal = os.environ.get("VARNOK_MINIMAL_CURSES")
    with started([program], SELECT_END) as s:
        answers = [s.bytes_after(key, two_bells, "two bells after %r" % key) for key in (b"x", b"7", b"x")]
    if minimal:
        with started([minimal], b"<Q>uit") as m:
            reference = m.bytes_after(b"x", two_bells, "two bells from the minimal program")
        print("bytes for a key without a command: varnok %d, minimal curses %d"
              % (len(answers[0]), len(reference)))
    for answer in answers:
        check(len(answer) < 64, "a key without a command wrote %d bytes: %r" % (len(answer), answer))
        check_equal(answer.count(BEL), 2, "bells for a key without a command")


def test_keys_typed_ahead_of_the_prompt_are_dropped_without_a_frame(program):
    # Three keys in one read: the first is answered, the two behind it are dropped; the command
    # line cleared while dropping them is no frame, so only the bells go out.
    with started([program], SELECT_END) as s:
        answer = s.bytes_after(b"xxx", two_bells, "two bells after three keys at once")
    check(len(answer) < 64, "keys typed ahead wrote %d bytes: %r" % (len(answer), answer))
    check_equal(answer.count(BEL), 2, "bells for keys typed ahead")


def test_the_enter_that_ends_an_entry_sends_only_the_changed_cells(program):
    with started([program], SELECT_END) as s:
        s.bytes_after(b"f", lambda d: b"mHz> :" in d, "the frequency prompt")
        typed = s.bytes_after(b"1.2", lambda d: b"2" in d, "the echo of 1.2")
        ended = s.bytes_after(b"\r", lambda d: SELECTION_PROMPT in d, "the selection prompt")
        evaluated = s.bytes_after(b"\r", lambda d: SELECT_END in d and BEL in d, "the SELECT prompt")
    print("bytes: typing 1.2 %d, Enter ending the entry %d, Enter evaluating %d"
          % (len(typed), len(ended), len(evaluated)))
    check(len(typed) <= 3 * 4, "typing 1.2 wrote %d bytes: %r" % (len(typed), typed))
    # The prompt row and the four changed cells of the data row; the whole page is over 2000.
    check(len(ended) < 400, "Enter ending the entry wrote %d bytes: %r" % (len(ended), ended))
    # The progress messages are overwritten before the program waits: never sent.
    check(b"READING" not in evaluated, "a progress message was sent: %r" % evaluated)
    check(len(evaluated) < 400, "Enter evaluating wrote %d bytes: %r" % (len(evaluated), evaluated))
    check(evaluated.endswith(BEL), "the SELECT prompt's bell follows its frame: %r" % evaluated[-40:])


def test_a_bell_follows_the_message_it_rings_for(program):
    with tempfile.TemporaryDirectory(prefix="varnok-bytes-") as work:
        with started([program], SELECT_END, cwd=work) as s:
            s.bytes_after(b"s", lambda d: b"FILENAME.EXT>:" in d, "the save prompt")
            answer = s.bytes_after(b"nodir/x\r", lambda d: BEL in d, "the bell of the open error")
    message = answer.find(b"CANNOT SAVE TO:")
    check(message >= 0, "the message was sent: %r" % answer)
    check(answer.find(BEL) > message, "the bell came before its message: %r" % answer)


def test_start_up_time_beside_a_minimal_curses_program(program):
    minimal = os.environ.get("VARNOK_MINIMAL_CURSES")
    check(minimal is not None, "VARNOK_MINIMAL_CURSES names the minimal curses program")
    # Alternately, the best of five each, so that a busy moment of the machine weighs on neither.
    best = {"varnok": float("inf"), "minimal": float("inf")}
    for _ in range(5):
        for name, argv, prompt in (("varnok", [program], SELECT_END), ("minimal", [minimal], b"<Q>uit")):
            with started(argv, prompt) as s:
                best[name] = min(best[name], s.prompt_ms)
    print("start-up to the first prompt: varnok %.1f ms, minimal curses %.1f ms"
          % (best["varnok"], best["minimal"]))
    check(best["varnok"] < best["minimal"] + 500, "start-up took %.1f ms" % best["varnok"])


if __name__ == "__main__":
    run_tests(globals())
