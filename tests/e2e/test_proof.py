"""The proof of a directional antenna as the README gives it: its example runs its own directional
survey against the rule's three-tower array and passes (proof_ok on the effective row, nothing
said of the power), while the README's survey of a single tower set against the same array fails
and is said to be beyond what the power can radiate."""
import csv
import io
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import check, check_equal, run_tests  # noqa: E402
from test_array import indented_blocks  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def readme():
    with open(os.path.join(SOURCE, "README.md")) as f:
        return f.read()


def block_starting(text, first_lines):
    found = [b for b in indented_blocks(text) if b.startswith(first_lines)]
    check(found, "no block in the README beginning %r" % first_lines)
    return found[0]


def effective_row(program, directory, survey_name):
    """The proof's effective row (its columns by name) and standard error."""
    args = ["--survey", survey_name, "--array", "towers.csv", "-p", "5", "--rms", "685", "-f", "1.0",
            "--class", "B", "-F", "csv"]
    done = subprocess.run([program] + args, cwd=directory, capture_output=True, text=True, timeout=60,
                          stdin=subprocess.DEVNULL)
    check_equal(done.returncode, 0, "exit status: " + done.stderr)
    rows = list(csv.DictReader(io.StringIO(done.stdout)))
    return rows[-1], done.stderr


def test_the_readmes_proof_passes_with_its_directional_survey(program):
    text = readme()
    command = "varnok --survey towers_survey.csv --array towers.csv -p 5 --rms 685 -f 1.0 --class B"
    check(command in text, "the README's proof example")
    towers = block_starting(text, "tower,field_ratio")
    survey = block_starting(text, "radial,bearing,distance,field\nNE,")
    single = block_starting(text, "radial,bearing,distance,field\nN,")
    with tempfile.TemporaryDirectory() as directory:
        for name, content in (("towers.csv", towers), ("towers_survey.csv", survey), ("site.csv", single)):
            with open(os.path.join(directory, name), "w") as f:
                f.write(content)
        row, err = effective_row(program, directory, "towers_survey.csv")
        check_equal(row["radial"], "effective", "the last row")
        for column in ("within_pattern", "rms_ok", "proof_ok"):
            check_equal(row[column], "true", column + " of the README's proof")
        check("warning" not in err and "no antenna height" not in err, err)

        row, err = effective_row(program, directory, "site.csv")
        check_equal(row["proof_ok"], "false", "a single tower's survey proves nothing of the array")
        check("warning: the measured RMS" in err and "5 kW can radiate from this array" in err, err)
        check("no antenna height" not in err, "the array gives the five heights: " + err)
        check("within five antenna heights (916 m)" in err, "the tallest tower's 220 degrees: " + err)


if __name__ == "__main__":
    run_tests(globals())
