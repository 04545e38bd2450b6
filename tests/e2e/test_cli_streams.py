"""The command line's output streams as a shell user meets them: --plot -o - on standard output,
-o naming a FIFO that waits for its reader as the shell's > does (and Ctrl-C ends the wait),
rows written one by one when standard output is a terminal, a file size limit on standard
output reported as an error instead of a death by SIGXFSZ, and a signal while an exhibit is
written that leaves no part of it behind."""
import ctypes
import os
import resource
import select
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import check, check_equal, run_tests  # noqa: E402

STATION = ["-f", "0.74", "-H", "120m", "-p", "4"]
# A fixed date, so that two runs make the same SVG.
FIXED_DATE = {"SOURCE_DATE_EPOCH": "1798761600", "PATH": os.environ.get("PATH", "/usr/bin:/bin")}


def varnok(program, *args, **kw):
    return subprocess.run([program, *args], capture_output=True, timeout=60, env=FIXED_DATE, **kw)


def test_plot_to_standard_output_with_a_dash(program):
    plain = varnok(program, "--plot", "fig7", *STATION)
    dash = varnok(program, "--plot", "fig7", *STATION, "-o", "-")
    check_equal((dash.returncode, dash.stderr), (0, b""), "status and errors of -o -")
    check(dash.stdout.startswith(b"<?xml") or dash.stdout.startswith(b"<svg"), "an SVG: %r" % dash.stdout[:40])
    check_equal(dash.stdout, plain.stdout, "the SVG of -o - and of no -o")
    with tempfile.TemporaryDirectory() as d:
        done = varnok(program, "--plot", "fig7", *STATION, "-o", "-", cwd=d)
        check_equal(os.listdir(d), [], "no file named - made")


def test_output_to_a_fifo_waits_for_its_reader(program):
    with tempfile.TemporaryDirectory() as d:
        fifo = os.path.join(d, "chart.fifo")
        os.mkfifo(fifo)
        started = subprocess.Popen([program, "--plot", "fig8", *STATION, "-o", fifo], stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, env=FIXED_DATE)
        time.sleep(0.5)
        check_equal(started.poll(), None, "still waiting for a reader after 0.5 s")
        with open(fifo, "rb") as reader:
            svg = reader.read()
        out, err = started.communicate(timeout=30)
        check_equal((started.returncode, out, err), (0, b"", b""), "status, output and errors after the reader came")
        check_equal(svg, varnok(program, "--plot", "fig8", *STATION).stdout, "the SVG through the FIFO")
        check(os.path.exists(fifo) and not os.path.isfile(fifo), "the FIFO is still a FIFO")


def test_ctrl_c_ends_the_wait_for_a_fifo_reader(program):
    with tempfile.TemporaryDirectory() as d:
        fifo = os.path.join(d, "chart.fifo")
        os.mkfifo(fifo)
        started = subprocess.Popen([program, "--plot", "fig8", *STATION, "-o", fifo], stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, env=FIXED_DATE)
        time.sleep(0.3)
        started.send_signal(signal.SIGINT)
        started.communicate(timeout=10)
        check_equal(started.returncode, -signal.SIGINT, "ended by the interrupt, as the shell's > is")
        check_equal(sorted(os.listdir(d)), ["chart.fifo"], "nothing left beside the FIFO")


def read_until(fd, wanted, timeout=10.0):
    """Reads fd until wanted has come; what came."""
    got = b""
    end = time.monotonic() + timeout
    while wanted not in got:
        ready, _, _ = select.select([fd], [], [], max(0.0, end - time.monotonic()))
        if not ready:
            raise AssertionError("timed out waiting for %r; got %r" % (wanted, got))
        got += os.read(fd, 65536)
    return got


def test_rows_on_a_terminal_come_one_by_one(program):
    """Stations typed into --stations - with the output on a terminal: each row answers its line
    before the next is typed, and a bad line's message comes between the rows, in order."""
    master, slave = os.openpty()
    started = subprocess.Popen([program, "--stations", "-", "-F", "csv"], stdin=subprocess.PIPE, stdout=slave,
                               stderr=slave, env=FIXED_DATE, start_new_session=True)
    os.close(slave)
    try:
        started.stdin.write(b"freq,height,power\n1.0,75m,1\n")
        started.stdin.flush()
        first = read_until(master, b"\n1,0.2502")
        started.stdin.write(b"9,75m,1\n")
        started.stdin.flush()
        second = read_until(master, b"outside 0.54 to 1.70 MHz")
        started.stdin.write(b"0.54,0.625wl,0.5\n")
        started.stdin.flush()
        third = read_until(master, b"0.54,0.625,")
        started.stdin.close()
        check_equal(started.wait(timeout=10), 1, "status: one bad station")
        check(first.startswith(b"freq_mhz,"), "the header first: %r" % first[:40])
        check(b"standard input:3:" in second and b"0.54,0.625" not in second, "the message of line 3: %r" % second)
    finally:
        os.close(master)


def test_messages_carry_no_control_bytes_to_the_terminal(program):
    """An escape sequence in an argument or a stations file's cell reaches standard error as
    text, never as bytes a terminal would act on."""
    stations = b"freq,height,power\n1,\x1b]0;owned\x07m,1\n"
    for args, stdin in ((["-H", "\x1b[2J\x9b1m" + "x" * 80], None), (["--stations", "-"], stations)):
        done = subprocess.run([program, *args], input=stdin, capture_output=True, timeout=30, env=FIXED_DATE)
        check(done.returncode in (1, 2), "status %d" % done.returncode)
        check(not any(b < 0x20 and b != 0x0A or 0x7F <= b <= 0x9F for b in done.stderr),
              "a control byte in %r" % done.stderr)
        check(b"\\x1B" in done.stderr, "the escape shown as \\x1B: %r" % done.stderr)


def test_a_file_size_limit_on_standard_output_is_an_error(program):
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "rows.csv")

        def small_files():
            resource.setrlimit(resource.RLIMIT_FSIZE, (4096, 4096))

        with open(path, "wb") as out:
            done = subprocess.run([program, "-f", "0.54:1.7:0.001", "-F", "csv"], stdout=out, stderr=subprocess.PIPE,
                                  preexec_fn=small_files, timeout=60, env=FIXED_DATE)
        check_equal((done.returncode, done.stderr), (1, b"varnok: standard output: File too large\n"),
                    "status and message at the limit")
        check_equal(os.path.getsize(path), 4096, "written up to the limit")


IN_CREATE = 0x100


class CreationWatch:
    """Names created in a directory, from the moment the watch is made, as inotify reports them."""

    def __init__(self, directory):
        libc = ctypes.CDLL(None, use_errno=True)
        self.fd = libc.inotify_init1(os.O_CLOEXEC)
        check(self.fd >= 0, "inotify_init1: %s" % os.strerror(ctypes.get_errno()))
        check(libc.inotify_add_watch(self.fd, directory.encode(), IN_CREATE) >= 0,
              "inotify_add_watch: %s" % os.strerror(ctypes.get_errno()))

    def next_name(self, timeout):
        """The next name created, or None after timeout seconds."""
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if not ready:
            return None
        event = os.read(self.fd, 4096)
        length = int.from_bytes(event[12:16], sys.byteorder)  # wd, mask, cookie, len, name
        return event[16:16 + length].rstrip(b"\0").decode()

    def close(self):
        os.close(self.fd)


def survey_of_3000_radials():
    """A survey whose exhibit runs to some 6 MB and is quickly made: three radials to fit, and
    2997 of two points, too few to be fitted, each still drawn."""
    lines = ["radial,bearing,distance,field"]
    for n in range(3000):
        distances = (1, 2, 3, 5) if n % 1000 == 0 else (1, 2)
        for i, d in enumerate(distances):
            lines.append("R%d,%s,%g,%.2f" % (n, "%.2f" % (n * 0.12) if i == 0 else "", d, 300 / d))
    return "\n".join(lines) + "\n"


def test_a_signal_while_an_exhibit_is_written_leaves_nothing_behind(program):
    """The exhibit goes to a hidden file beside -o's, renamed over it once whole; SIGINT, SIGTERM
    or SIGHUP between the two ends the program by that signal with neither file there. The signal
    is sent the moment the hidden file is made; where the write was already done by then, the run
    is made again."""
    with tempfile.TemporaryDirectory() as d:
        survey = os.path.join(d, "survey.csv")
        with open(survey, "w") as f:
            f.write(survey_of_3000_radials())
        exhibits = os.path.join(d, "exhibits")
        os.mkdir(exhibits)
        out = os.path.join(exhibits, "out.svg")
        for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            name = signal.Signals(sig).name
            for attempt in range(5):
                watch = CreationWatch(exhibits)
                try:
                    started = subprocess.Popen([program, "--survey", survey, "-f", "1", "-H", "80m", "--plot",
                                                "survey", "-o", out], stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL, env=FIXED_DATE)
                    created = watch.next_name(timeout=120)
                    started.send_signal(sig)
                    started.wait(timeout=60)
                finally:
                    watch.close()
                check(created and created.startswith(".out.svg."), "%s: the hidden file made: %r" % (name, created))
                if started.returncode == -sig and not os.path.exists(out):
                    break  # the signal came mid-write
                check(os.path.exists(out), "%s after the write: ended %d, the exhibit in place" % (
                    name, started.returncode))
                os.unlink(out)
            else:
                raise AssertionError("%s never came before the write was done, in 5 runs" % name)
            check_equal(os.listdir(exhibits), [], "what %s mid-write left (attempt %d)" % (name, attempt + 1))


if __name__ == "__main__":
    run_tests(globals())
