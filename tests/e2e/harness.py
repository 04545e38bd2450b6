"""A small tmux driver for end-to-end tests of the built program.

Each Session runs the program in a pane of its own tmux server (its own socket), with no status
line, no escape delay and remain-on-exit on, so that tests run in parallel, a key reaches the
program at once, and the exit status can be read after the program has ended. Everything the
program writes to the terminal is also logged raw (pipe-pane) for counting bells and bytes; the
program is held at the start until the log is open, so no byte is missed.

The whole suite can run under another terminal type or locale: VARNOK_E2E_TERM and
VARNOK_E2E_LANG set the defaults of TERM and LANG (xterm-256color, screen, linux, vt100; C).

Keys are tmux key names (Enter, Escape, Up, F1, M-k, C-c) or literal text; raw bytes can be sent
too. Screens are read with capture-pane: the text, and per cell whether it shows in reverse video
(the reverse attribute, or a light background behind a dark foreground, which is how curses draws
a PC's black on light grey). Tests wait for what the screen must show instead of sleeping.

A test file calls run_tests(globals()): every function named test_* runs with the program's path;
the file exits 0 when all pass, 1 when one fails, 77 (skipped) when tmux is missing.
"""
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

TMUX = shutil.which("tmux")

# An SGR sequence, any other escape sequence (ignored), or one character.
_TOKEN = re.compile(r"\x1b\[([0-9;:]*)m|\x1b\[[0-9;:?]*[A-Za-z]|\x1b[()][0-9A-Za-z]|[\x0e\x0f]|(.)", re.S)
_OSC = re.compile(rb"\x1b\][^\x07\x1b]*(?:\x07|\x1b\\)")

# The VT100 line-drawing set, as the terminal shows it.
_ACS = dict(zip("`afgjklmnqtuvwx~,+.-0hiyz{|}",
                "\u25c6\u2592\u00b0\u00b1\u2518\u2510\u250c\u2514\u253c\u2500\u251c\u2524\u2534"
                "\u252c\u2502\u00b7\u2190\u2192\u2193\u2191\u2588\u2592\u2603\u2264\u2265\u03c0"
                "\u2260\u00a3"))

LIGHT_COLOURS = {7, 15} | set(range(250, 256))
DARK_COLOURS = {0, 8} | set(range(232, 238))


class Failure(AssertionError):
    pass


def _zombie_status(pid):
    """The exit status of a process that has ended but not been waited for, or None."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
    except OSError:
        return None
    if fields[0] != "Z" or len(fields) < 50:
        return None
    wait_status = int(fields[-1])
    return str((wait_status >> 8) & 0xFF) if wait_status & 0x7F == 0 else None


class _Pen:
    """The SGR state while reading a captured line."""

    def __init__(self):
        self.reset()

    def reset(self):
        self.fg = None  # None: the terminal's default colour
        self.bg = None
        self.reverse = False

    def apply(self, params):
        codes = [int(p) if p else 0 for p in re.split("[;:]", params)] if params else [0]
        i = 0
        while i < len(codes):
            c = codes[i]
            if c == 0:
                self.reset()
            elif c == 7:
                self.reverse = True
            elif c == 27:
                self.reverse = False
            elif 30 <= c <= 37:
                self.fg = c - 30
            elif 90 <= c <= 97:
                self.fg = c - 90 + 8
            elif c == 39:
                self.fg = None
            elif 40 <= c <= 47:
                self.bg = c - 40
            elif 100 <= c <= 107:
                self.bg = c - 100 + 8
            elif c == 49:
                self.bg = None
            elif c in (38, 48) and i + 1 < len(codes):
                colour = None
                if codes[i + 1] == 5 and i + 2 < len(codes):
                    colour, i = codes[i + 2], i + 2
                elif codes[i + 1] == 2 and i + 4 < len(codes):
                    r, g, b = codes[i + 2:i + 5]
                    colour = 15 if (r + g + b) / 3 > 160 else (0 if (r + g + b) / 3 < 64 else 1)
                    i += 4
                if c == 38:
                    self.fg = colour
                else:
                    self.bg = colour
            i += 1

    def shows_reverse(self):
        light_behind_dark = self.bg in LIGHT_COLOURS and self.fg in DARK_COLOURS
        return self.reverse or light_behind_dark


class Session:
    """The program running in a pane of a private tmux server."""

    def __init__(self, program, args=(), cols=80, rows=25, term=None, lang=None, env=None,
                 wrapper=None):
        """term and lang: TERM and LANG for the program, by default VARNOK_E2E_TERM and
        VARNOK_E2E_LANG or else tmux-256color and C.UTF-8 (LC_ALL and LC_CTYPE are unset unless
        env gives them); env: further variables; wrapper: a shell command line with {program}
        where the program goes, for instance to look at the terminal modes around the run."""
        term = term or os.environ.get("VARNOK_E2E_TERM") or "tmux-256color"
        lang = lang or os.environ.get("VARNOK_E2E_LANG") or "C.UTF-8"
        if TMUX is None:
            sys.exit(77)
        self.cols, self.rows = cols, rows
        self.dir = tempfile.mkdtemp(prefix="varnok-e2e-")
        self.socket = os.path.join(self.dir, "tmux.sock")
        self.log = os.path.join(self.dir, "output.log")
        conf = os.path.join(self.dir, "tmux.conf")
        with open(conf, "w") as f:
            f.write("set -g status off\nset -g escape-time 0\nset -g remain-on-exit on\n"
                    "set -g history-limit 0\nset -g default-terminal tmux-256color\n")
        variables = {"TERM": term, "LANG": lang}
        variables.update(env or {})
        run = " ".join(shlex.quote(a) for a in [program, *args])
        if wrapper:
            run = "sh -c " + shlex.quote(wrapper.format(program=run))
        command = "exec env -u LC_ALL -u LC_CTYPE -u LANGUAGE %s %s" % (
            " ".join(shlex.quote("%s=%s" % kv) for kv in variables.items()), run)
        # The pane starts in the session's directory, and the command changes to it as well, so
        # that files a wrapper writes by a relative name (stty -g > modes.before) land there
        # whatever tmux makes of -c, never in the directory the tests were started from.
        gate = "cd %s && %s -S %s wait-for varnok-go; " % (
            shlex.quote(self.dir), shlex.quote(TMUX), shlex.quote(self.socket))
        self._tmux("-f", conf, "new-session", "-d", "-c", self.dir, "-x", str(cols), "-y", str(rows),
                   gate + command, server=True)
        self._tmux("pipe-pane", "-O", "cat >> %s" % shlex.quote(self.log))
        self._wait(lambda: os.path.exists(self.log), "the output log to open")
        self._tmux("wait-for", "-S", "varnok-go")

    # --- plumbing

    def _tmux(self, *args, server=False):
        env = dict(os.environ, LC_ALL="C.UTF-8")
        env.pop("TMUX", None)
        cmd = [TMUX, "-u", "-S", self.socket, *args]
        done = subprocess.run(cmd, env=env, capture_output=True, text=True, errors="replace")
        if done.returncode != 0 and not server:
            raise Failure("tmux %s: %s" % (" ".join(args), done.stderr.strip()))
        return done.stdout

    def _wait(self, predicate, what, timeout=10.0):
        end = time.monotonic() + timeout
        while True:
            value = predicate()
            if value:
                return value
            if time.monotonic() > end:
                raise Failure("timed out waiting for " + what)
            time.sleep(0.02)

    def close(self):
        if TMUX is not None and os.path.exists(self.socket):
            self._tmux("kill-server", server=True)
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # --- input

    def keys(self, *names):
        """Presses keys by their tmux names, for instance Enter, Escape, Up, F1, M-k, C-c."""
        self._tmux("send-keys", *names)

    def type(self, text):
        """Types literal text."""
        self._tmux("send-keys", "-l", text)

    def send_bytes(self, data):
        """Sends raw bytes, as a terminal would for a key, a mouse report or a paste."""
        self._tmux("send-keys", "-H", *("%02x" % b for b in data))

    def reset_terminal(self):
        """Resets the terminal's state and wipes its screen, as a user's `reset` would."""
        self._tmux("send-keys", "-R")

    def resize(self, cols, rows):
        self.cols, self.rows = cols, rows
        self._tmux("resize-window", "-x", str(cols), "-y", str(rows))

    # --- output

    def _cells(self):
        """The screen as rows of (character, shown in reverse video) from capture-pane -e.
        Cells drawn in the terminal's line-drawing set (VT100 ACS, what curses uses where the
        locale cannot show Unicode) come back as the Unicode characters the terminal shows."""
        pen = _Pen()
        line_drawing = False
        rows = []
        for line in self._tmux("capture-pane", "-p", "-N", "-e").split("\n")[: self.rows]:
            cells = []
            for m in _TOKEN.finditer(line):
                if m.group(2) is not None:
                    ch = _ACS.get(m.group(2), m.group(2)) if line_drawing else m.group(2)
                    cells.append((ch, pen.shows_reverse()))
                elif m.group(1) is not None:
                    pen.apply(m.group(1))
                elif m.group(0) in ("\x0e", "\x0f"):
                    line_drawing = m.group(0) == "\x0e"
            rows.append(cells)
        rows += [[]] * (self.rows - len(rows))
        return rows

    def lines(self):
        """The screen's rows as text, each padded to the width of the pane."""
        return ["".join(ch for ch, _ in row).ljust(self.cols) for row in self._cells()]

    def row(self, n):
        """Row n (1-based) as text."""
        return self.lines()[n - 1]

    def reverse_map(self):
        """Per row, a string of '#' for cells shown in reverse video and '.' for the others."""
        return ["".join("#" if rev else "." for _, rev in row).ljust(self.cols, ".")
                for row in self._cells()]

    def cursor(self):
        """The cursor as (column, row), 1-based."""
        x, y = self._tmux("display-message", "-p", "#{cursor_x} #{cursor_y}").split()
        return int(x) + 1, int(y) + 1

    def pane(self, fmt):
        return self._tmux("display-message", "-p", fmt).strip()

    def pid(self):
        return int(self.pane("#{pane_pid}"))

    def read(self, name):
        """A file the program or its wrapper wrote into the session's directory."""
        with open(os.path.join(self.dir, name)) as f:
            return f.read()

    def program_pid(self):
        """The program's process: the pane's own, or one below it when wrappers run around it."""
        def parent(pid):
            try:
                with open("/proc/%d/stat" % pid) as f:
                    return int(f.read().rsplit(")", 1)[1].split()[1])
            except OSError:
                return 0

        def below_pane(pid, pane):
            while pid > 1:
                if pid == pane:
                    return True
                pid = parent(pid)
            return False

        def find():
            pane = self.pid()
            for pid in [pane] + [int(p) for p in os.listdir("/proc") if p.isdigit()]:
                try:
                    with open("/proc/%d/comm" % pid) as f:
                        comm = f.read().strip()
                except OSError:
                    continue
                if comm == "varnok" and below_pane(pid, pane):
                    return pid
            return None
        return self._wait(find, "the program's process")

    def dead(self):
        return self.pane("#{pane_dead}") == "1"

    def exit_status(self, timeout=10.0):
        """Waits for the program to end and returns its exit status. tmux sees the pane's
        output close before it learns the status, and now and then (a program that ends within
        milliseconds) never learns it; the status is then read from the unreaped process."""
        pid = self.pid()
        dead_since = []

        def status():
            dead, _, code = self.pane("#{pane_dead}:#{pane_dead_status}").partition(":")
            if dead != "1":
                return None
            if code:
                return code
            dead_since.append(time.monotonic())
            if dead_since[-1] - dead_since[0] > 0.5:
                return _zombie_status(pid)
            return None
        return int(self._wait(status, "the program to end", timeout))

    def output(self):
        """Every byte the program has written to the terminal so far."""
        with open(self.log, "rb") as f:
            return f.read()

    def bells(self):
        """Bells rung so far: BEL bytes outside of OSC strings (where BEL is a terminator)."""
        return _OSC.sub(b"", self.output()).count(b"\x07")

    # --- waiting

    def wait_for_text(self, text, row=None, timeout=10.0):
        """Waits until text shows on the given row (1-based), or anywhere."""
        def shown():
            screen = self.lines()
            return text in (screen[row - 1] if row else "\n".join(screen))
        where = " on row %d" % row if row else ""
        try:
            self._wait(shown, repr(text) + where, timeout)
        except Failure:
            raise Failure("timed out waiting for %r%s; the screen:\n%s" % (
                text, where, "\n".join(self.lines())))

    def wait_for_bells(self, count, timeout=10.0):
        """Waits until at least count bells have rung, then a moment for any more to arrive."""
        self._wait(lambda: self.bells() >= count, "%d bells (rung: %d)" % (count, self.bells()),
                   timeout)
        self.settle()
        return self.bells()

    def settle(self, quiet=0.2, timeout=5.0):
        """Waits until the program has written nothing for quiet seconds."""
        end = time.monotonic() + timeout
        size, since = len(self.output()), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.02)
            now_size = len(self.output())
            if now_size != size:
                size, since = now_size, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return


SELECT = "SELECT:  ENTER Antenna <D>ata"

# A wrapper that notes the terminal modes around the run, and how the program ended.
# The shell catches SIGINT so that it outlives the program's Ctrl-C (the program itself starts
# with the default action, as a caught signal is reset by exec).
NOTE_MODES = ("trap : INT; stty -g > modes.before; {program}; status=$?; stty -g > modes.after; "
              "echo $status > status; exit $status")


def at_prompt(program, **options):
    """A session whose program has drawn its SELECT prompt and rung its two start-up bells."""
    s = Session(program, **options)
    s.wait_for_text(SELECT, row=25)
    s.wait_for_bells(2)
    return s


def process_state(pid):
    """The state letter of a process in /proc: R running, S sleeping, T stopped..."""
    with open("/proc/%d/stat" % pid) as f:
        return f.read().rsplit(")", 1)[1].split()[0]


def check_restored(s, expected_status, what="the run"):
    """After a run under NOTE_MODES: its status, and the terminal as the program found it."""
    check_equal(s.read("status").strip(), str(expected_status), "status after " + what)
    check_equal(s.read("modes.after"), s.read("modes.before"), "terminal modes after " + what)
    check_equal(s.pane("#{alternate_on}"), "0", "alternate screen after " + what)


def check(condition, message):
    if not condition:
        raise Failure(message)


def check_equal(got, expected, what):
    if got != expected:
        raise Failure("%s:\n  got      %r\n  expected %r" % (what, got, expected))


def run_tests(namespace):
    """Runs every test_* function of a test file with the program's path from the command line."""
    if TMUX is None:
        print("tmux is not installed: skipped")
        sys.exit(77)
    if len(sys.argv) != 2:
        print("usage: %s PATH_TO_VARNOK" % sys.argv[0])
        sys.exit(2)
    failed = run_each(namespace, os.path.abspath(sys.argv[1]))
    sys.exit(1 if failed else 0)


def run_each(namespace, argument):
    """Runs every test_* function of namespace with argument, in the order of their names, and
    prints a line for each; returns how many failed."""
    failed = 0
    for name, test in sorted((n, f) for n, f in namespace.items() if n.startswith("test_") and callable(f)):
        started = time.monotonic()
        try:
            test(argument)
            print("ok    %s (%.2f s)" % (name, time.monotonic() - started))
        except Exception:
            failed += 1
            print("FAIL  %s" % name)
            traceback.print_exc(file=sys.stdout)
    return failed
