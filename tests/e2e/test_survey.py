"""The field survey as a user runs it: the example of the manual page and the README gives the
result they show, the survey reads from a pipe, and the exhibit is well-formed XML."""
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


if __name__ == "__main__":
    run_tests(globals())
