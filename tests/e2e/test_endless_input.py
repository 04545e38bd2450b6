"""Input that never ends a record, given to the stations and survey readers: /dev/zero named as
the file, and an endless stream on standard input after an unclosed quote. Each ends at once with
an error naming the line the record began on, having read little more than the record's bound
(1 MiB), where the reading used to grow without limit."""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import check, check_equal, run_tests  # noqa: E402

TOO_LONG = b": a record longer than 1 MiB, not read further (a file without line ends, or a quote not closed?)\n"
# Bytes fed to standard input before the program must have stopped reading: the bound and the
# pipe's and stdio's buffers, with room to spare.
MOST_READ = 8 << 20
CHUNK = 64 << 10


def test_dev_zero_as_the_file_is_refused_at_its_first_line(program):
    for option in (["--survey", "/dev/zero", "-f", "1"], ["--stations", "/dev/zero"]):
        done = subprocess.run([program, *option], capture_output=True, timeout=10)
        check_equal((done.returncode, done.stdout), (2, b""), "status and output of %s" % option[0])
        check_equal(done.stderr, b"varnok: /dev/zero:1" + TOO_LONG + b"Try 'varnok --help'.\n",
                    "message of %s" % option[0])


def feed_endlessly(program, args, start):
    """Runs the program on args with start and then endless bytes on standard input; how much it
    took before it ended (it must end before MOST_READ), its status, output and errors."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        running = subprocess.Popen([program, *args], stdin=subprocess.PIPE, stdout=out, stderr=err)
        fed = 0
        try:
            running.stdin.write(start)
            while fed < MOST_READ:
                running.stdin.write(b"x" * CHUNK)
                running.stdin.flush()
                fed += CHUNK
        except BrokenPipeError:
            pass
        finally:
            if fed >= MOST_READ:
                running.kill()
            try:
                running.stdin.close()
            except BrokenPipeError:
                pass
            status = running.wait(timeout=30)
        out.seek(0)
        err.seek(0)
        return fed, status, out.read(), err.read()


def test_an_unclosed_quote_on_standard_input_ends_the_reading(program):
    fed, status, out, err = feed_endlessly(program, ["--stations", "-", "-F", "csv"],
                                           b'call,freq,height,power\nA,1.0,0.25wl,1\n"B,1.0,0.25wl,1\n')
    check(fed < MOST_READ, "the stations reader stopped before %d bytes" % MOST_READ)
    check_equal(status, 1, "status of the stations")
    check_equal(len(out.splitlines()), 2, "the header and station A's row: %r" % out[:200])
    check_equal(err, b"varnok: standard input:3" + TOO_LONG, "message of the stations")

    fed, status, out, err = feed_endlessly(program, ["--survey", "-", "-f", "1"],
                                           b'distance,field,note\n1,300,\n2,140,"open\n')
    check(fed < MOST_READ, "the survey reader stopped before %d bytes" % MOST_READ)
    check_equal((status, out), (2, b""), "status and output of the survey")
    check_equal(err, b"varnok: standard input:3" + TOO_LONG + b"Try 'varnok --help'.\n", "message of the survey")


if __name__ == "__main__":
    run_tests(globals())
