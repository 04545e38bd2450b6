"""The command line's outputs, byte for byte: each case of tests/fixtures/cli_outputs/cases.txt
is run without a terminal and its standard output, standard error and exit status compared with
the files kept in expected/. A change of output must be meant: regenerate the files with
--update and say in the commit what changed and why.

    python3 tests/e2e/test_cli_outputs.py build/varnok            check
    python3 tests/e2e/test_cli_outputs.py build/varnok --update   rewrite expected/
"""
import difflib
import os
import shlex
import subprocess
import sys

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures", "cli_outputs")
INPUTS = os.path.join(FIXTURES, "inputs")
EXPECTED = os.path.join(FIXTURES, "expected")


def read_cases():
    """The cases as (name, environment, arguments, standard input's file or None)."""
    cases = []
    with open(os.path.join(FIXTURES, "cases.txt"), encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            name, *words = shlex.split(line)
            env = {}
            while words and "=" in words[0] and not words[0].startswith("-"):
                key, value = words.pop(0).split("=", 1)
                env[key] = value
            stdin = None
            if len(words) >= 2 and words[-2] == "<":
                stdin = words[-1]
                words = words[:-2]
            cases.append((name, env, words, stdin))
    return cases


def run_case(program, env, args, stdin):
    variables = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "SOURCE_DATE_EPOCH": "1700000000"}
    variables.update(env)
    with open(os.path.join(INPUTS, stdin), "rb") if stdin else open(os.devnull, "rb") as given:
        done = subprocess.run([program, *args], stdin=given, capture_output=True, env=variables,
                              cwd=INPUTS, start_new_session=True, timeout=60)
    return {"out": done.stdout, "err": done.stderr, "status": b"%d\n" % done.returncode}


def expected_path(name, part):
    return os.path.join(EXPECTED, "%s.%s" % (name, part))


def difference(name, part, want, got):
    """A short unified diff of two outputs, for the failure's report."""
    lines = difflib.unified_diff(want.decode("utf-8", "replace").splitlines(True),
                                 got.decode("utf-8", "replace").splitlines(True),
                                 "expected/%s.%s" % (name, part), "now", n=1)
    text = "".join(list(lines)[:40])
    return text if text else "(they differ in bytes a text diff does not show)\n"


def main():
    if len(sys.argv) not in (2, 3) or (len(sys.argv) == 3 and sys.argv[2] != "--update"):
        print("usage: %s PATH_TO_VARNOK [--update]" % sys.argv[0])
        sys.exit(2)
    program = os.path.abspath(sys.argv[1])
    update = len(sys.argv) == 3
    cases = read_cases()
    names = [c[0] for c in cases]
    doubled = sorted({n for n in names if names.count(n) > 1})
    if doubled:
        print("FAIL  cases named twice: %s" % ", ".join(doubled))
        sys.exit(1)
    os.makedirs(EXPECTED, exist_ok=True)
    failed = 0
    for name, env, args, stdin in cases:
        got = run_case(program, env, args, stdin)
        if update:
            for part, data in got.items():
                with open(expected_path(name, part), "wb") as f:
                    f.write(data)
            continue
        report = ""
        for part, data in got.items():
            try:
                with open(expected_path(name, part), "rb") as f:
                    want = f.read()
            except FileNotFoundError:
                report += "no expected/%s.%s: run with --update\n" % (name, part)
                continue
            if want != data:
                report += difference(name, part, want, data)
        if report:
            failed += 1
            print("FAIL  %s: varnok %s" % (name, " ".join(shlex.quote(a) for a in args)))
            print(report, end="")
        else:
            print("ok    %s" % name)
    if update:
        kept = {"%s.%s" % (n, p) for n in names for p in ("out", "err", "status")}
        for stale in sorted(set(os.listdir(EXPECTED)) - kept):
            os.remove(os.path.join(EXPECTED, stale))
        print("wrote expected/ for %d cases" % len(cases))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
