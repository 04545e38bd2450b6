"""The field survey as a user runs it: the example of the manual page and the README gives the
result they show, the survey reads from a pipe, and the exhibit is well-formed XML."""
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import check, check_equal, run_tests  # noqa: E402
from test_cli import run  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def manual_example(part):
    """The text of the example block after the comment '.\\" survey example: part', unescaped."""
    with open(os.path.join(SOURCE, "man", "varnok.1.in")) as f:
        page = f.read()
    found = re.search(r'^\.\\" survey example: %s\n\.EX\n(.*?)^\.EE$' % part, page, re.M | re.S)
    check(found, "no survey example %r in the manual page" % part)
    return found.group(1).replace("\\-", "-").replace("\\e", "\\")


def run_in(directory, program, *args):
    done = subprocess.run([program, *args], cwd=directory, capture_output=True, text=True, timeout=60,
                          stdin=subprocess.DEVNULL)
    return done


def test_the_manual_pages_example_gives_its_result(program):
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "site.csv"), "w") as f:
            f.write(manual_example("file"))
        done = run_in(directory, program, "--survey", "site.csv", "-f", "1.0", "-H", "80m")
    check_equal(done.returncode, 0, "exit status of the example")
    check_equal(done.stdout, manual_example("result"), "the example's rows")
    check_equal(done.stderr, manual_example("notes"), "the example's notes")


def test_the_readme_shows_the_same_example(program):
    with open(os.path.join(SOURCE, "README.md")) as f:
        readme = f.read()
    for part in ("file", "result", "notes"):
        text = "".join("    " + line + "\n" for line in manual_example(part).splitlines())
        check(text in readme, "the README lacks the manual page's survey example %s:\n%s" % (part, text))


def test_a_survey_from_a_pipe_with_a_bad_line(program):
    survey = "distance,field\n1,300\n2,140\nfar,1\n3,90\n5,50\n"
    done = run(program, "--survey", "-", "-f", "1", "-F", "csv", stdin=survey)
    check_equal(done.returncode, 1, "exit status with a bad line")
    check("varnok: standard input:4: distance 'far': not a number\n" in done.stderr, done.stderr)
    rows = done.stdout.splitlines()
    check_equal(len(rows), 3, "header, the radial and the effective field")
    check(rows[1].startswith("1,,4,0,"), rows[1])


def test_the_exhibit_is_well_formed(program):
    survey = manual_example("file")
    done = run(program, "--survey", "-", "-f", "1", "--plot", "survey", stdin=survey,
               env={"SOURCE_DATE_EPOCH": "0"})
    check_equal(done.returncode, 0, "exit status of the exhibit")
    root = ElementTree.fromstring(done.stdout)
    check_equal(root.tag, "{http://www.w3.org/2000/svg}svg", "the root element")
    check("1970-01-01" in done.stdout, "the date of SOURCE_DATE_EPOCH")


def hostile_survey():
    """Six radials whose labels hold what XML and JSON cannot take as they are: markup, controls,
    a Latin-1 byte, the noncharacter U+FFFE, and a label longer than a line."""
    labels = [b'N <&>"\x01\x1b', b"NE \xff", b"SE \xef\xbf\xbe", b"S ]]>", b"SW " + b"w" * 100, b"NW"]
    lines = [b"radial,bearing,distance,field"]
    for k, label in enumerate(labels):
        for d, e in ((0.5, 580.0), (1, 290.0), (1.5, 190.0), (2, 140.0), (3, 90.0), (5, 50.0)):
            quoted = b'"' + label.replace(b'"', b'""') + b'"'
            lines.append(b"%s,%d,%g,%g" % (quoted, 60 * k, d, e))
    return b"\n".join(lines) + b"\n"


def test_hostile_labels_leave_the_exhibit_xml_and_the_rows_json(program):
    def survey(*args):
        return subprocess.run([program, "--survey", "-", "-f", "1", *args], input=hostile_survey(),
                              capture_output=True, timeout=60, env={"SOURCE_DATE_EPOCH": "0"})
    svg = survey("--plot", "survey", "--label", "K\ufffe<x>")
    check_equal(svg.returncode, 0, "exit status of the exhibit")
    root = ElementTree.fromstring(svg.stdout)
    check_equal(root.tag, "{http://www.w3.org/2000/svg}svg", "the root element")
    rows = survey("-F", "json")
    check_equal(rows.returncode, 0, "exit status of the rows")
    labels = [json.loads(line.decode("utf-8"))["radial"] for line in rows.stdout.splitlines()]
    check_equal(labels[1], "NE \u00ff", "a Latin-1 byte is its character")
    check_equal(labels[0], 'N <&>"\x01\x1b', "markup and controls kept as the file's text")
    check_equal(labels[-1], "effective", "the last row")


if __name__ == "__main__":
    run_tests(globals())
