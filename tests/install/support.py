"""Helpers of the install and build tests: the tools they need, the project's Makefile run as a
user runs it, and a small runner.

A test file calls run_tests(globals(), setup): setup(argv, workdir) returns what every test_*
function is given, workdir being a temporary directory removed at the end; the file exits 0 when
all pass and 1 when one fails. A tool that is missing is a failure
that names the Debian package to install, never a skip: these tests are part of make test.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

# The checks and the runner are the end-to-end harness's own; the test files take them from here.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "e2e"))
from harness import Failure, check, check_equal, run_each  # noqa: E402,F401

# An option as --help and the manual page write it: -f or --freq, not inside a word or a path.
OPTION = re.compile(r"(?<![\w/-])(--[a-z][a-z0-9-]*|-[A-Za-z])(?![\w-])")


def need(tool, package):
    """The path of a tool the test cannot do without."""
    path = shutil.which(tool)
    if path is None:
        raise Failure("the test needs %s: install the Debian package %s" % (tool, package))
    return path


def run(args, expect_status=0, **options):
    """Runs a command to its end and returns it; a status other than the expected one fails
    with everything the command said."""
    done = subprocess.run(args, capture_output=True, text=True, **options)
    if expect_status is not None and done.returncode != expect_status:
        raise Failure("%s: exit status %d, expected %d\n--- stdout\n%s\n--- stderr\n%s"
                      % (" ".join(args), done.returncode, expect_status, done.stdout, done.stderr))
    return done


def make_environment(**changes):
    """The environment for a make of the project's Makefile: nothing from an outer make (its
    job server and command-line variables) and no PREFIX or DESTDIR of the caller's, so the
    Makefile's own defaults are what is tested."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("MAKEFLAGS", "MFLAGS", "MAKELEVEL", "PREFIX", "DESTDIR")}
    env.update(changes)
    return env


def make(source_dir, target, variables, expect_status=0, env=None):
    """make TARGET VAR=VALUE... in the source tree, as a user types it there."""
    tool = need("make", "make")
    args = [tool, "--no-print-directory", "-C", source_dir, target]
    args += ["%s=%s" % item for item in sorted(variables.items())]
    return run(args, expect_status, env=env or make_environment())


def options_in(text):
    return set(OPTION.findall(text))


def run_tests(namespace, setup):
    with tempfile.TemporaryDirectory(prefix="varnok-test-") as workdir:
        try:
            context = setup(sys.argv[1:], workdir)
        except Failure as e:
            print("FAIL  setup: %s" % e)
            sys.exit(1)
        failed = run_each(namespace, context)
    sys.exit(1 if failed else 0)
