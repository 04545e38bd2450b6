"""One frequency entry under a German locale, whose numbers use a decimal comma: the program
still reads "1.5" as 1.5 and shows every number on the screen with a point.

The locale is compiled with localedef into a private directory named by LOCPATH, so nothing on
the machine changes; an installed de_DE.UTF-8 is used as it is. Where neither works (no
localedef, no locale sources), the test is skipped with exit status 77 and says why."""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SELECT, at_prompt, check, check_equal, run_tests  # noqa: E402

LOCALE = "de_DE.UTF-8"
SELECTION_PROMPT = "SELECT:  Antenna <H>eight, <F>req, <P>ower, or <Enter> to CALCULATE  < >"
FREQ_PROMPT = "ENTER FREQ <0.54 to 1.70 mHz> :"

# 0.25 wl at 1.5 MHz after the end of entry.
END_ROW_14 = "|  0.250 | 163.87 |  49.95 |  90.00 | 1.500 |  1.000|    189.95  |    305.70  | "
END_CLASS_LINES = [
    "+ FIELD < minimum (362 mV/m 1kw) & HEIGHT < minimum ( 90.0m) CLASS A (old I)   +",
    "+ FIELD > minimum (282 mV/m 1kw) & HEIGHT < minimum ( 57.0m) CLASS B/D (II/III)+",
    "+ FIELD > minimum (241 mV/m 1kw) & HEIGHT > minimum ( 45.0m) CLASS C (old IV)  +",
]

# Set by prepare_locale: the variables that put the program into the comma locale.
LOCALE_ENV = {}


def formats_with_comma(env):
    """Whether a C program run with env prints 1.5 as 1,5 (the locale really is in effect)."""
    printf = shutil.which("printf")
    if printf is None:
        return False
    done = subprocess.run([printf, "%.1f", "1.5"], env=dict(os.environ, **env),
                          capture_output=True, text=True)
    return done.returncode == 0 and done.stdout == "1,5"


def prepare_locale(workdir):
    """Finds or compiles the comma locale; returns None, or the reason it cannot be had."""
    installed = {"LC_ALL": LOCALE}
    if formats_with_comma(installed):
        LOCALE_ENV.update(installed)
        return None
    localedef = shutil.which("localedef")
    if localedef is None:
        return "%s is not installed and localedef is missing" % LOCALE
    done = subprocess.run([localedef, "-i", "de_DE", "-f", "UTF-8", os.path.join(workdir, LOCALE)],
                          capture_output=True, text=True)
    private = {"LC_ALL": LOCALE, "LOCPATH": workdir}
    if not formats_with_comma(private):
        return "localedef -i de_DE -f UTF-8 could not build %s (status %d): %s" % (
            LOCALE, done.returncode, (done.stderr or done.stdout).strip()[:200])
    LOCALE_ENV.update(private)
    return None


def test_entry_reads_and_shows_a_decimal_point(program):
    with at_prompt(program, lang=LOCALE, env=LOCALE_ENV) as s:
        s.type("f")
        s.wait_for_text(FREQ_PROMPT, row=25)
        s.type("1.5")
        s.keys("Enter")
        s.wait_for_text(SELECTION_PROMPT, row=25)
        s.keys("Enter")
        s.wait_for_text(SELECT, row=25)
        # A comma reader would have taken 1.5 as 1 (or rung), a comma printer shown 1,500.
        check_equal(s.wait_for_bells(3), 3, "bells: start-up, and the prompt after entry")
        check_equal(s.row(14)[:80], END_ROW_14, "data row")
        check_equal([line[:80] for line in s.lines()[19:22]], END_CLASS_LINES, "class lines")
        check("," not in "".join(s.lines()[13:23]), "no decimal comma on the screen")


if __name__ == "__main__":
    locale_dir = tempfile.mkdtemp(prefix="varnok-locale-")
    try:
        reason = prepare_locale(locale_dir)
        if reason:
            print("skipped: " + reason)
            sys.exit(77)
        run_tests(globals())
    finally:
        shutil.rmtree(locale_dir, ignore_errors=True)
