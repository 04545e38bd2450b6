"""The command line as scripts use it: no terminal, output to pipes and files. CSV read back by
Python's csv module, JSON Lines by its json module, the table against both; a closed pipe; a
full device; a stations file on standard input with a bad record."""
import csv
import io
import json
import os
import re
import shlex
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import check, check_equal, run_tests  # noqa: E402

COLUMNS = ["freq_mhz", "height_wl", "height_ft", "height_m", "height_deg", "power_kw",
           "figure8_1kw_1km", "ground_correction", "field_1kw_1km", "field_1km", "field_1mi", "rule"]
for _c in ("a", "bd", "c"):
    COLUMNS += [_c + "_min_field", _c + "_field_ok", _c + "_min_height_m", _c + "_min_height_ft",
                _c + "_height_ok", _c + "_ok", _c + "_field_height_m"]
VERDICTS = [name for name in COLUMNS if name.endswith("_ok")]
TEXTS = ["rule"]

# The screen's precision of each numeric column in the table.
PLACES = {"freq_mhz": 3, "height_wl": 3, "height_ft": 2, "height_m": 2, "height_deg": 2,
          "power_kw": 3, "figure8_1kw_1km": 2, "ground_correction": 1, "field_1kw_1km": 2,
          "field_1km": 2, "field_1mi": 2}
for _c in ("a", "bd", "c"):
    PLACES.update({_c + "_min_field": 0, _c + "_min_height_m": 1, _c + "_min_height_ft": 1,
                   _c + "_field_height_m": 1})


def run(program, *args, stdin=None, env=None):
    """Runs the program without a terminal: standard input a pipe or /dev/null, a session of its
    own (no controlling terminal), no TERM. The output is decoded without translating line ends."""
    variables = {"PATH": os.environ.get("PATH", "/usr/bin:/bin")}
    variables.update(env or {})
    done = subprocess.run([program, *args], input=stdin.encode() if stdin is not None else None,
                          stdin=None if stdin is not None else subprocess.DEVNULL, capture_output=True,
                          env=variables, start_new_session=True, timeout=60)
    return subprocess.CompletedProcess(done.args, done.returncode, done.stdout.decode(), done.stderr.decode())


SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def test_the_readme_quick_start_shows_what_the_program_writes(program):
    """The README opens with its quick start (after the lines saying what varnok is): make leaves the program where it says, and the
    one-station report it shows is the one the program writes, byte for byte."""
    with open(os.path.join(SOURCE, "README.md")) as f:
        readme = f.read()
    start = re.match(r"# varnok\n\n(?:[^#\n][^\n]*\n)*\n?## Quick start\n\n(.*?)\n## ", readme, re.S)
    check(start, "the README's first section is not its quick start")
    blocks = re.findall(r"((?:^    .*\n)+)", start.group(1), re.M)
    check_equal(len(blocks), 2, "code blocks of the quick start (the commands, the report)")
    commands = [line[4:].split("#")[0].strip() for line in blocks[0].splitlines()]
    with open(os.path.join(SOURCE, "Makefile")) as f:
        check(re.search(r"^BUILD \?= build$", f.read(), re.M) and "build/varnok" in commands,
              "make leaves the program at build/varnok: %r" % commands)
    run_it = [c for c in commands if c.startswith("varnok ")]
    check_equal(len(run_it), 1, "the quick start's command line")
    done = run(program, *shlex.split(run_it[0])[1:])
    check_equal((done.returncode, done.stderr), (0, ""), "status and messages of " + run_it[0])
    check_equal(done.stdout, "".join(line[4:] + "\n" for line in blocks[1].splitlines()),
                "the report of " + run_it[0])


def test_csv_reads_back_with_the_csv_module(program):
    done = run(program, "-f", "540:1700:10kHz", "-H", "0.25wl", "-p", "5", "--format", "csv")
    check_equal((done.returncode, done.stderr), (0, ""), "status and errors")
    check("\x1b" not in done.stdout, "no terminal control in the output")
    rows = list(csv.reader(io.StringIO(done.stdout, newline="")))
    check_equal(rows[0], COLUMNS, "CSV header")
    check_equal(len(rows), 1 + 117, "rows: 540 to 1700 kHz in steps of 10")
    check(done.stdout.endswith("\r\n"), "RFC 4180 line ends")
    for i, row in enumerate(rows[1:]):
        check_equal(len(row), len(COLUMNS), "fields of row %d" % i)
        check_equal(row[COLUMNS.index("rule")], "2016", "the rule in force, row %d" % i)
        values = dict(zip(COLUMNS, row))
        # Each frequency is the double of its decimal text: (540 + 10 i) kHz in MHz.
        check_equal(float(values["freq_mhz"]), (540 + 10 * i) / 1000, "frequency of row %d" % i)
        check_equal((float(values["height_wl"]), float(values["power_kw"])), (0.25, 5.0), "row %d" % i)
        for name in VERDICTS:
            check(values[name] in ("true", "false"), "%s: %r" % (name, values[name]))
    first = dict(zip(COLUMNS, rows[1]))
    check_equal((first["a_min_height_m"], first["a_height_ok"]), ("152", "false"), "class A below 0.75 MHz")


def test_three_formats_agree(program):
    stations = "freq,height,power\n1.0,0.25wl,1\n0.54,0.625wl,50\n1.7,0.05wl,0.01\n0.9,345.67ft,7\n"
    by_format = {f: run(program, "--stations", "-", "-F", f, stdin=stations) for f in ("table", "csv", "json")}
    for f, done in by_format.items():
        check_equal((done.returncode, done.stderr), (0, ""), f)
    csv_rows = list(csv.DictReader(io.StringIO(by_format["csv"].stdout, newline="")))
    json_rows = [json.loads(line) for line in by_format["json"].stdout.splitlines()]
    table_lines = by_format["table"].stdout.split("\n")[:-1]
    check_equal(table_lines[0].split(), COLUMNS, "table header")
    table_rows = [dict(zip(COLUMNS, line.split())) for line in table_lines[1:]]
    check_equal((len(csv_rows), len(json_rows), len(table_rows)), (4, 4, 4), "rows in each format")
    for c, j, t in zip(csv_rows, json_rows, table_rows):
        check_equal(list(j.keys()), COLUMNS, "JSON keys in order")
        for name in COLUMNS:
            if name in TEXTS:
                check_equal((c[name], j[name], t[name]), ("2016", "2016", "2016"), name)
            elif name in VERDICTS:
                check_equal((c[name], j[name], t[name]),
                            ("true" if j[name] else "false", j[name], ">" if j[name] else "<"), name)
                check(isinstance(j[name], bool), name + " is a JSON boolean")
            else:
                check_equal(float(c[name]), float(j[name]), name + ": CSV and JSON")
                check_equal(t[name], "%.*f" % (PLACES[name], float(c[name])), name + ": the table")
    check_equal(table_rows[1]["height_ft"], "1138.00", "the longest feet value")
    check_equal(table_rows[0]["field_1km"], "305.70", "the start-up field")


def test_a_closed_pipe_ends_quietly(program):
    for trap in ("", "trap '' PIPE; "):  # SIGPIPE as inherited: default, then ignored
        script = trap + '"$0" -f 0.54:1.7:0.00001 | head -1; echo "status ${PIPESTATUS[0]}" >&2'
        started = time.monotonic()
        done = subprocess.run(["bash", "-c", script, program], capture_output=True, text=True, timeout=60)
        check_equal(done.stdout.split(), COLUMNS, "the one line head took (%s)" % (trap or "default"))
        check_equal(done.stderr, "status 141\n", "no message, ended by SIGPIPE (%s)" % (trap or "default"))
        check(time.monotonic() - started < 30, "ended with the pipe")


def test_a_write_error_is_reported(program):
    for args in (["-f", "1.0"], ["-f", "0.54:1.7:0.0001", "-F", "csv"]):
        with open("/dev/full", "w") as full:
            done = subprocess.run([program, *args], stdout=full, stderr=subprocess.PIPE, text=True, timeout=60)
        check_equal((done.returncode, done.stderr),
                    (1, "varnok: standard output: No space left on device\n"), "to /dev/full: %s" % args)


def test_a_bad_station_is_reported_and_the_rest_written(program):
    stations = "# towers\nfreq,height,power\n1.0,75m,1\n2.0,75m,1\n\n0.8,0.3wl,500W\n"
    done = run(program, "--stations", "-", "--format", "csv", stdin=stations)
    check_equal(done.returncode, 1, "status")
    check_equal(done.stderr, "varnok: standard input:4: freq '2.0': 2 MHz is outside 0.54 to 1.70 MHz\n",
                "the bad record")
    rows = list(csv.DictReader(io.StringIO(done.stdout, newline="")))
    check_equal([(r["freq_mhz"], r["height_m"], r["power_kw"]) for r in rows],
                [("1", "75", "1"), ("0.8", "112.3875", "0.5")], "the good ones")


def test_usage_errors_and_help(program):
    done = run(program, "--height", "0.25")
    check_equal((done.returncode, done.stdout, done.stderr),
                (2, "", "varnok: --height 0.25: a height needs its unit: wl, m, ft or deg\n"
                        "Try 'varnok --help'.\n"), "a height without its unit")
    done = run(program, "--help")
    check_equal((done.returncode, done.stderr), (0, ""), "--help")
    check("varnok -f 540:1700:10kHz -H 0.25wl -p 5 --format csv" in done.stdout, "the examples")
    done = run(program, "--rule", "1992")
    check_equal((done.returncode, done.stdout, done.stderr),
                (2, "", "varnok: --rule 1992: not a rule: 2016 (or current, the rule in force) or 1991\n"
                        "Try 'varnok --help'.\n"), "an unknown rule")
    done = run(program, "--radials", "60")
    check_equal((done.returncode, done.stdout), (2, ""), "too few radials")
    check("field survey (73.189(b)(5))" in done.stderr, "too few radials: " + done.stderr)
    # Numbers with a point whatever the locale.
    done = run(program, "-f", "1.5", "-F", "csv", env={"LC_ALL": "de_DE.UTF-8", "LANG": "de_DE.UTF-8"})
    fields = done.stdout.splitlines()[1].split(",")
    check_equal((len(fields), fields[0], fields[1], fields[COLUMNS.index("field_1kw_1km")]),
                (len(COLUMNS), "1.5", "0.25", "305.7"), "numbers with a point")


def test_the_readme_says_figure_8_at_0_425_is_the_charts_own_value(program):
    with open(os.path.join(SOURCE, "README.md")) as f:
        readme = f.read()
    found = re.search(r"^## Where the numbers come from\n(.*?)^## ", readme, re.M | re.S)
    check(found, "no section 'Where the numbers come from' in the README")
    said = " ".join(found.group(1).split())
    check("0.425 wavelengths, 345.0 mV/m" in said and "the chart's own printed value" in said
          and "kept as it stands" in said, "the README on Figure 8 at 0.425 wl")

    def reading(height):
        done = run(program, "-f", "1", "-H", "%gwl" % height, "--columns", "figure8_1kw_1km", "-F", "csv")
        return float(done.stdout.splitlines()[1])
    check_equal(reading(0.425), 345.0, "the program's reading at 0.425 wl")
    # The cubic through the four neighbouring points (Lagrange's form) gives what the README says.
    near = [(h, reading(h)) for h in (0.375, 0.4, 0.45, 0.475)]
    cubic = 0.0
    for i, (hi, fi) in enumerate(near):
        term = fi
        for j, (hj, _) in enumerate(near):
            if j != i:
                term *= (0.425 - hj) / (hi - hj)
        cubic += term
    check("a cubic through them gives %.1f" % cubic in said, "the README's cubic, %.2f" % cubic)


def check_aligned(table, left_columns, what):
    """Every row's cells lie under their header names: a left-aligned column's cell starts where
    its name starts, any other's ends where its name ends (cells are parted by two blanks)."""
    lines = table.splitlines()
    def cells(line):
        return [(m.start(), m.end()) for m in re.finditer(r"\S+(?: \S+)*", line)]
    names = cells(lines[0])
    for line in lines[1:]:
        found = cells(line)
        check_equal(len(found), len(names), "cells of %s's row %r" % (what, line))
        for k, ((start, end), (name_start, name_end)) in enumerate(zip(found, names)):
            if k in left_columns:
                check_equal(start, name_start, "%s: column %d starts under its name:\n%s" % (what, k, table))
            else:
                check_equal(end, name_end, "%s: column %d ends under its name:\n%s" % (what, k, table))


def test_a_text_wider_than_its_header_keeps_the_table_aligned(program):
    stations = "call,freq,height,power\nWBBBB-AM,1.0,0.25wl,1\nK,1.2,0.3wl,1\n"
    done = run(program, "--stations", "-", stdin=stations)
    check_equal(done.returncode, 0, "exit status of the stations: " + done.stderr)
    check_aligned(done.stdout, {0}, "the stations' table")
    study = "station,site,freq,class,power,field_1km,conductivity\nWONE,\"0,2.3356\",1000kHz,B,1,282,6\n"
    done = run(program, "--study", "-", "-f", "990kHz", "-p", "5", "--field-1km", "630.5712",
               "--conductivity", "6", "--site", "0,0", stdin=study)
    check_equal(done.returncode, 0, "exit status of the study: " + done.stderr)
    check("proposed" in done.stdout, "the proposed station's name: " + done.stdout)
    check_aligned(done.stdout, set(), "the study's table")


if __name__ == "__main__":
    run_tests(globals())
