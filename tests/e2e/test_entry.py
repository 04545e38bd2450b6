"""Station data entry on a real terminal: a frequency and a height in feet are entered, the data
row changes at once while the field cells and the class box wait, and the end of entry
recomputes them."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import SELECT, at_prompt, check_equal, run_tests  # noqa: E402

SELECTION_PROMPT = "SELECT:  Antenna <H>eight, <F>req, <P>ower, or <Enter> to CALCULATE  < >"
FREQ_PROMPT = "ENTER FREQ <0.54 to 1.70 mHz> :"
UNIT_PROMPT = "SELECT:  <W>l, <F>t, <M>, or <D>eg  < >"
FEET_PROMPT = "ENTER Antenna Height in feet:"

START_ROW_14 = "|  0.250 | 245.81 |  74.92 |  90.00 | 1.000 |  1.000|    189.95  |    305.70  | "
# 1.2 MHz at the unchanged 0.25 wl: new metres and feet, the field cells as they were.
FREQ_ROW_14 = "|  0.250 | 204.84 |  62.44 |  90.00 | 1.200 |  1.000|    189.95  |    305.70  | "
# 200 ft at 1.2 MHz, before the end of entry.
HEIGHT_ROW_14 = "|  0.244 | 200.00 |  60.96 |  87.87 | 1.200 |  1.000|    189.95  |    305.70  | "
# After Enter: the field for 0.244 wl, and class B/D now finds the antenna too low.
END_ROW_14 = "|  0.244 | 200.00 |  60.96 |  87.87 | 1.200 |  1.000|    189.09  |    304.31  | "
END_CLASS_LINES = [
    "+ FIELD < minimum (362 mV/m 1kw) & HEIGHT < minimum (112.3m) CLASS A (old I)   +",
    "+ FIELD > minimum (282 mV/m 1kw) & HEIGHT < minimum ( 64.0m) CLASS B/D (II/III)+",
    "+ FIELD > minimum (241 mV/m 1kw) & HEIGHT > minimum ( 45.0m) CLASS C (old IV)  +",
]
DATA_ROW_REVERSE = "..######...######...######...######...#####...######"


def class_box(s):
    return s.lines()[16:23]


def test_frequency_and_height_entry_recompute_the_screen(program):
    with at_prompt(program) as s:
        check_equal(s.row(14)[:80], START_ROW_14, "data row at start-up")
        box_at_start = class_box(s)

        # Each key waits for its prompt: every prompt drops keys typed ahead.
        s.type("f")
        s.wait_for_text(FREQ_PROMPT, row=25)
        s.type("1.2")
        s.keys("Enter")
        s.wait_for_text(SELECTION_PROMPT, row=25)
        check_equal(s.row(14)[:80], FREQ_ROW_14, "data row after the frequency")
        check_equal(class_box(s), box_at_start, "class box before the end of entry")

        s.type("h")
        s.wait_for_text(UNIT_PROMPT, row=25)
        s.type("f")
        s.wait_for_text(FEET_PROMPT, row=25)
        s.type("200")
        s.keys("Enter")
        s.wait_for_text(SELECTION_PROMPT, row=25)
        check_equal(s.row(14)[:80], HEIGHT_ROW_14, "data row after the height")
        check_equal(class_box(s), box_at_start, "class box before the end of entry")
        check_equal(s.cursor(), (71, 25), "cursor between the selection prompt's brackets")

        s.keys("Enter")
        s.wait_for_text(SELECT, row=25)
        check_equal(s.wait_for_bells(3), 3, "bells: start-up, and the prompt after entry")
        check_equal(s.row(14)[:80], END_ROW_14, "data row after the end of entry")
        check_equal([line[:80] for line in s.lines()[19:22]], END_CLASS_LINES, "class lines")
        check_equal(s.reverse_map()[13][:len(DATA_ROW_REVERSE)], DATA_ROW_REVERSE,
                    "reverse video of the data row")


if __name__ == "__main__":
    run_tests(globals())
