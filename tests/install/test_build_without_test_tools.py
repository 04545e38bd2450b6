"""make run's build needs a compiler, CMake and ncurses, nothing that only the tests use.

  test_build_without_test_tools.py SOURCE_DIR VERSION

A fresh build directory is configured and built by the Makefile's program target (what make run
does before it starts the program) with GoogleTest and Python hidden from CMake, and with tmux and
Python gone from PATH: a farm of links to every other program on PATH. Hiding a program from PATH
does not hide it from CMake's own search of /usr/bin, so the test also checks in the cache that
the configuration never looked for tmux, Python or GoogleTest. Then the same directory asked for
the tests must stop, naming the Debian package of the missing GoogleTest.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from support import Failure, check, check_equal, make, make_environment, run, run_tests  # noqa: E402

HIDDEN_PACKAGES = "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON"
# What is checked is which tools the build needs, not how well it optimises: the build is made
# unoptimised and without debugging information, in a third of the time of make run's own.
QUICK_BUILD = "-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0"


def is_test_tool(name):
    return name == "tmux" or name.startswith("python")


def path_without_test_tools(farm):
    """A directory of links to the programs on PATH, the first of each name, less the tools only
    the tests use."""
    os.makedirs(farm)
    for directory in os.environ.get("PATH", "").split(os.pathsep):
        if not os.path.isdir(directory) or "pyenv" in directory:
            continue
        for name in os.listdir(directory):
            target = os.path.join(directory, name)
            link = os.path.join(farm, name)
            if is_test_tool(name) or os.path.lexists(link) or not os.access(target, os.X_OK):
                continue
            os.symlink(target, link)
    return farm


class Context:
    pass


def setup(argv, workdir):
    if len(argv) != 2:
        raise Failure("usage: test_build_without_test_tools.py SOURCE_DIR VERSION")
    c = Context()
    c.source, c.version = os.path.abspath(argv[0]), argv[1]
    c.build = os.path.join(workdir, "build")
    c.env = make_environment(PATH=path_without_test_tools(os.path.join(workdir, "bin")))
    for tool in ("tmux", "python3"):
        check(run(["sh", "-c", "command -v " + tool], None, env=c.env).returncode != 0,
              tool + " still on the PATH of the test")
    c.variables = {"BUILD": c.build, "JOBS": "2", "CMAKE_FLAGS": HIDDEN_PACKAGES + " " + QUICK_BUILD}
    return c


def cache_entries(build):
    with open(os.path.join(build, "CMakeCache.txt")) as f:
        return dict(line.rstrip("\n").split("=", 1) for line in f
                    if "=" in line and not line.startswith(("#", "//")))


def test_program_configures_and_builds_alone_then_the_tests_name_what_they_need(c):
    make(c.source, "program", c.variables, env=c.env)
    entries = cache_entries(c.build)
    check_equal(entries.get("BUILD_TESTING:BOOL"), "OFF", "BUILD_TESTING of make run's build")
    looked_for = sorted(k for k in entries if k.split(":")[0] in ("TMUX_PROGRAM", "Python3_EXECUTABLE", "GTest_DIR"))
    check_equal(looked_for, [], "test tools the program's configuration looked for")
    done = run([os.path.join(c.build, "varnok"), "--version"], env=c.env)
    check_equal(done.stdout.splitlines()[:1], ["varnok " + c.version], "--version of the program built")
    for other in ("tests/varnok_tests", "fuzz/varnok_fuzz"):
        check(not os.path.exists(os.path.join(c.build, other)), other + " was built for make run")

    # The tests, switched on in the same directory, still need GoogleTest and say which package.
    done = make(c.source, "test-configured", c.variables, expect_status=None, env=c.env)
    said = done.stdout + done.stderr
    check(done.returncode != 0 and "install the Debian package libgtest-dev" in said,
          "make test without GoogleTest: status %d, said:\n%s" % (done.returncode, said[-2000:]))


if __name__ == "__main__":
    run_tests(globals(), setup)
