"""A program in a pseudo-terminal of its own, for counting the bytes it writes and timing it.

tmux rewrites what a program sends before anyone can count it; a bare pseudo-terminal does not.
The program gets the slave side as its controlling terminal (its own session, 80 x 25 set before
it starts), and every byte it writes is read from the master side as it comes.
"""
import fcntl
import os
import select
import signal
import struct
import subprocess
import termios
import time


class PtySession:
    """The program on the slave side of a fresh pseudo-terminal; the test holds the master."""

    def __init__(self, argv, term="xterm-256color", lang="C.UTF-8", cols=80, rows=25, cwd=None):
        self.master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
        env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_CTYPE", "LANGUAGE")}
        env.update(TERM=term, LANG=lang)

        def take_terminal():
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)

        self.started = time.monotonic()
        self.process = subprocess.Popen(argv, stdin=slave, stdout=slave, stderr=slave, env=env,
                                        cwd=cwd, start_new_session=True, preexec_fn=take_terminal)
        os.close(slave)
        self.data = bytearray()
        self.times = []  # (time, length of data) after each read

    def _read(self, timeout):
        """Reads what is there within timeout seconds; False when nothing came."""
        ready, _, _ = select.select([self.master], [], [], timeout)
        if not ready:
            return False
        try:
            chunk = os.read(self.master, 65536)
        except OSError:  # the program has ended and closed the slave
            return False
        if not chunk:
            return False
        self.data += chunk
        self.times.append((time.monotonic(), len(self.data)))
        return True

    def wait_for(self, predicate, what, timeout=20.0):
        """Reads until predicate(data) holds; the time at which it first held."""
        end = time.monotonic() + timeout
        while not predicate(bytes(self.data)):
            if time.monotonic() > end:
                raise AssertionError("timed out waiting for %s; got %r" % (what, bytes(self.data[-300:])))
            self._read(0.05)
        return time.monotonic()

    def settle(self, quiet=0.3, timeout=10.0):
        """Reads until the program has written nothing for quiet seconds."""
        end = time.monotonic() + timeout
        while time.monotonic() < end and self._read(quiet):
            pass

    def send(self, data):
        os.write(self.master, data)

    def bytes_after(self, data, until, what, quiet=0.3):
        """Sends data and returns what the program writes in answer: until(answer) must hold, and
        then the program must have been quiet for quiet seconds."""
        start = len(self.data)
        self.send(data)
        self.wait_for(lambda d: until(d[start:]), what)
        self.settle(quiet)
        return bytes(self.data[start:])

    def close(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        os.close(self.master)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
