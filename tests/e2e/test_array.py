"""The directional array as a user runs it: the README's example of the rule's three-tower array
gives the report it shows, an array reads from a pipe and a bad line in it writes nothing, and the
exhibit is well-formed XML that an SVG renderer draws."""
import csv
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from xml.parsers import expat

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import check, check_equal, run_tests  # noqa: E402
from test_cli import run  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
EXAMPLE = "--array towers.csv -p 5 --rms 685 --elevation 0:60:30 --azimuth 0:355:5 --class B"


def readme_section():
    with open(os.path.join(SOURCE, "README.md")) as f:
        readme = f.read()
    found = re.search(r"^## Directional arrays\n(.*?)^## ", readme, re.M | re.S)
    check(found, "no section 'Directional arrays' in the README")
    return found.group(1)


def indented_blocks(text):
    """The README's code blocks, their four blanks taken off."""
    blocks, block = [], []
    for line in text.split("\n") + [""]:
        if line.startswith("    ") or (block and line == ""):
            block.append(line[4:])
        elif block:
            blocks.append("\n".join(block).strip("\n") + "\n")
            block = []
    return [b for b in blocks if b.strip()]


def test_the_readmes_example_gives_its_report(program):
    section = readme_section()
    check("`varnok %s`" % EXAMPLE in section, "the README's example command")
    blocks = indented_blocks(section)
    towers = next(b for b in blocks if b.startswith("tower,field_ratio"))
    report = next(b for b in blocks if b.startswith("Directional array"))
    shown = report.split("    ...")[0].rstrip("\n").rstrip(".").rstrip("\n") + "\n"
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "towers.csv"), "w") as f:
            f.write(towers)
        done = subprocess.run([program] + EXAMPLE.split(), cwd=directory, capture_output=True, text=True,
                              timeout=60, stdin=subprocess.DEVNULL)
    check_equal(done.returncode, 0, "exit status of the example")
    check_equal(done.stderr, "", "the example's standard error")
    check(done.stdout.startswith(shown), "the report begins as the README shows it:\n%s\n---\n%s"
          % (shown, done.stdout[: len(shown) + 200]))


def test_an_array_from_a_pipe_with_a_bad_line_writes_nothing(program):
    towers = "field_ratio,phase,spacing,orientation,height\n1,0,0,0,90\n1,90,ninety,0,90\n1,180,180,0,90\n"
    done = run(program, "--array", "-", "-F", "csv", stdin=towers)
    check_equal(done.returncode, 1, "exit status with a bad line")
    check_equal(done.stdout, "", "no row for an array with a bad line")
    check("varnok: standard input:3: spacing 'ninety'" in done.stderr, done.stderr)


def test_the_exhibit_is_well_formed_and_draws(program):
    towers = "tower,field_ratio,phase,spacing,orientation,height\nW,1,0,0,0,90\nE,1,90,90,90,90\n"
    done = run(program, "--array", "-", "--plot", "pattern", "--augment", "0:60:500", "--label", "W<&>",
               stdin=towers, env={"SOURCE_DATE_EPOCH": "0"})
    check_equal(done.returncode, 0, "exit status of the exhibit: " + done.stderr)
    root = ElementTree.fromstring(done.stdout)
    check_equal(root.tag, "{http://www.w3.org/2000/svg}svg", "the root element")
    check("Modified Standard Pattern" in done.stdout, "the augmented exhibit's title")
    check("1970-01-01" in done.stdout, "the date of SOURCE_DATE_EPOCH")
    renderer = shutil.which("rsvg-convert")
    if renderer:
        drawn = subprocess.run([renderer, "-f", "png"], input=done.stdout.encode(), capture_output=True,
                               timeout=60)
        check_equal(drawn.returncode, 0, "rsvg-convert: " + drawn.stderr.decode(errors="replace"))
        check(drawn.stdout.startswith(b"\x89PNG"), "a PNG drawn")


INPUTS = os.path.join(SOURCE, "tests", "fixtures", "cli_outputs", "inputs")
# Labels no XML may hold as they are: a byte that starts no UTF-8 character and one cut short,
# the noncharacter U+FFFE, a control.
HOSTILE_LABELS = [b"\xff\xc3", b"T\xef\xbf\xbe", b"\x01<&>"]


def well_formed(document, what):
    """Parses the document with expat, which refuses what XML does not allow."""
    parser = expat.ParserCreate()
    try:
        parser.Parse(document, True)
    except expat.ExpatError as e:
        raise AssertionError("%s is not well-formed XML: %s" % (what, e))


def test_every_exhibit_and_map_of_hostile_labels_is_well_formed(program):
    towers = open(os.path.join(INPUTS, "array_three_towers.csv"), "rb").read().split(b"\n")
    for k, label in enumerate(HOSTILE_LABELS):
        towers[k + 1] = label + towers[k + 1][towers[k + 1].index(b","):]
    label = "K\udcff\ufffe"  # --label with the byte 0xff and U+FFFE
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "towers.csv"), "wb") as f:
            f.write(b"\n".join(towers))
        shutil.copy(os.path.join(INPUTS, "survey_three_towers.csv"), directory)
        runs = {
            "--plot pattern": ["--array", "towers.csv", "-p", "5", "--plot", "pattern"],
            "the proof's --plot survey": ["--survey", "survey_three_towers.csv", "--array", "towers.csv",
                                          "-p", "5", "--rms", "685", "-f", "1.0", "--plot", "survey"],
            "--plot contours": ["--array", "towers.csv", "-p", "5", "-f", "1", "--conductivity", "5",
                                "--contour", "0.5", "--azimuth", "0:330:30", "--plot", "contours"],
            "the KML": ["--array", "towers.csv", "-p", "5", "-f", "1", "--conductivity", "5",
                        "--contour", "0.5", "--site", "40,-89", "-F", "kml"],
        }
        for what, args in runs.items():
            done = subprocess.run([program, *args, "--label", label], cwd=directory, capture_output=True,
                                  timeout=60, stdin=subprocess.DEVNULL)
            check_equal(done.returncode, 0, "exit status of %s: %r" % (what, done.stderr))
            well_formed(done.stdout, what)


def svg_texts(root):
    return ["".join(t.itertext()) for t in root.iter("{http://www.w3.org/2000/svg}text")]


def test_the_proofs_exhibit_shows_each_radial_and_the_proofs_figures(program):
    proof = ["--survey", os.path.join(INPUTS, "survey_three_towers.csv"), "--array",
             os.path.join(INPUTS, "array_three_towers.csv"), "-p", "5", "--rms", "685", "-f", "1.0",
             "-H", "120deg", "--class", "B"]
    rows = run(program, *proof, "-F", "csv")
    effective = list(csv.DictReader(io.StringIO(rows.stdout)))[-1]
    radials = sorted({line.split(",")[0] for line in
                      open(os.path.join(INPUTS, "survey_three_towers.csv")).read().splitlines()[1:]})
    done = run(program, *proof, "--plot", "survey")
    check_equal(done.returncode, 0, "exit status of the proof's exhibit: " + done.stderr)
    root = ElementTree.fromstring(done.stdout)
    panels = [g for g in root.iter("{http://www.w3.org/2000/svg}g") if g.get("class") == "radial-panel"]
    check_equal(len(panels), len(radials), "a panel per radial")
    titles = sorted("".join(next(g.iter("{http://www.w3.org/2000/svg}text")).itertext()).split(",")[0]
                    for g in panels)
    check_equal(titles, sorted("Radial " + r for r in radials), "the panels' radials")
    for g in panels:
        curves = [l for l in g.iter("{http://www.w3.org/2000/svg}polyline") if l.get("class") == "fitted-curve"]
        points = [c for c in g.iter("{http://www.w3.org/2000/svg}circle") if c.get("class") == "measured-point"]
        check(len(curves) == 1 and len(points) >= 5, "a fitted curve and the measured points in each panel")
    texts = svg_texts(root)
    said = "\n".join(texts)
    check("Measured RMS %.2f mV/m" % float(effective["rms_measured"]) in said, "the measured RMS:\n" + said)
    check("Least RMS %.2f mV/m" % float(effective["rms_least"]) in said, "the least RMS")
    test = [t for t in texts if t.startswith("The 85% test")]
    check_equal(len(test), 1, "one 85 % test")
    check(test[0].startswith("The 85% test, 73.151(a): " + ("met" if effective["rms_ok"] == "true" else "not met")),
          test[0])
    within = all(r["within_pattern"] == "true" for r in list(csv.DictReader(io.StringIO(rows.stdout)))[:-1])
    verdict = [t for t in texts if t.startswith("Verdict: ")]
    check_equal(len(verdict), 1, "one verdict")
    check(verdict[0].startswith("Verdict: proved" if within and effective["rms_ok"] == "true"
                                else "Verdict: not proved"), verdict[0])
    check("1.000 MHz, class B/D." in said, "the frequency and the class on the page")
    pattern = run(program, "--array", os.path.join(INPUTS, "array_three_towers.csv"), "-p", "5", "-f", "1",
                  "--class", "B", "--plot", "pattern")
    check_equal(pattern.returncode, 0, "exit status of the pattern: " + pattern.stderr)
    check("1.000 MHz, class B/D." in "\n".join(svg_texts(ElementTree.fromstring(pattern.stdout))),
          "--plot pattern --class B names the frequency and the class")


def test_bidirectional_controls_are_escaped_in_the_table_and_on_standard_error(program):
    overrides = {"\u202e": "\\xE2\\x80\\xAE", "\u2066": "\\xE2\\x81\\xA6", "\u061c": "\\xD8\\x9C",
                 "\u200f": "\\xE2\\x80\\x8F"}
    for control, escaped in overrides.items():
        towers = "tower,field_ratio,phase,spacing,orientation,height\nW%sX,1,0,0,0,90\nE,1,90,90,90,90\n" % control
        done = run(program, "--array", "-", "-p", "1", stdin=towers)
        check(control not in done.stdout and "W%sX" % escaped in done.stdout,
              "a tower's bidirectional control in the report: %r" % done.stdout)
        stations = "call,freq,height,power\nK%sAB,1.0,0.25wl,1\nW,1.0,tall%s,1\n" % (control, control)
        table = run(program, "--stations", "-", stdin=stations)
        check(control not in table.stdout, "a bidirectional control in the table: %r" % table.stdout)
        check("K%sAB" % escaped in table.stdout, "the call sign escaped: %r" % table.stdout)
        check(control not in table.stderr and "tall" + escaped in table.stderr,
              "a bidirectional control on standard error: %r" % table.stderr)
        report = run(program, "-f", "1", "--label", "L" + control)
        check(control not in report.stdout and "L" + escaped in report.stdout,
              "--label's bidirectional control in the report: %r" % report.stdout)


if __name__ == "__main__":
    run_tests(globals())
