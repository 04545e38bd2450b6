"""Coverage through the command line: mixed paths (the equivalent distance method of 47 CFR
73.183(d) and Millington's), contours azimuth by azimuth, and their errors, as a user runs
them and reads the CSV back."""
import csv
import io
import math
import os
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import check, check_equal, run_tests  # noqa: E402
from test_cli import run  # noqa: E402

# The rule's example (73.183(e)): 1000 kHz, 100 mV/m at 1 km, 10 mS/m for 20 km, 5 mS/m for
# the next 30, then 15 mS/m.
EXAMPLE = ["-f", "1000kHz", "--field-1km", "100", "--path", "10:20,5:30,15"]


def rows(done):
    check_equal(done.returncode, 0, "exit status (stderr: %s)" % done.stderr)
    return list(csv.DictReader(io.StringIO(done.stdout)))


def close(got, want, tolerance, what):
    check(abs(float(got) - want) <= tolerance, "%s: %s, not within %g of %g" % (what, got, tolerance, want))


def test_the_rules_example_follows_its_path(program):
    """The rule's figures, on our curves: 2.846 mV/m at 20 km (the rule reads 2.84 from its
    printed curves), 0.3044 mV/m at 50 km (0.304), the 0.5 mV/m contour at 41.23 km (41.19).
    The 0.025 mV/m contour lies at 183.95 km where the rule has 191.46: the rule reads the 15
    mS/m curve's equivalent distance at 224.4 km, where our model gives 0.0225 mV/m, not 0.025."""
    got = rows(run(program, *EXAMPLE, "--distance", "20, 50", "--contour", "0.5,0.025", "-F", "csv"))
    check_equal([r["distance_km"] for r in got], ["20", "50"], "the rows' distances")
    check_equal(got[0]["path"], "10:20,5:30,15", "the path column")
    close(got[0]["field_at_distance"], 2.846, 0.001, "the field at 20 km")
    close(got[1]["field_at_distance"], 0.3044, 0.0001, "the field at 50 km")
    close(got[0]["contour_0.5_km"], 41.23, 0.01, "the 0.5 mV/m contour")
    close(got[0]["contour_0.025_km"], 183.95, 0.01, "the 0.025 mV/m contour")
    # groundwave_db is the field against the inverse-distance field at the same distance.
    close(got[1]["groundwave_db"], 20 * math.log10(float(got[1]["field_at_distance"]) * 50 / 100),
          1e-9, "groundwave_db at 50 km")


def test_a_path_of_one_ground_is_that_ground(program):
    """A path of one ground gives the numbers of --conductivity of that ground, by either method."""
    asked = ["-f", "1.2", "--field-1km", "250", "--distance", "3, 40, 300", "--contour", "1,0.1", "-F", "csv"]
    plain = rows(run(program, *asked, "--conductivity", "8", "--permittivity", "20"))
    for method in ("equivalent", "millington"):
        over = rows(run(program, *asked, "--path", "8/20", "--mixed-path", method))
        for a, b in zip(plain, over):
            for name in ("field_at_distance", "contour_1_km", "contour_0.1_km"):
                close(b[name], float(a[name]), 1e-9 * float(a[name]), "%s by %s" % (name, method))


def test_millingtons_field_is_the_same_with_the_path_reversed(program):
    """Millington's method is reciprocal: from either end of 10 mS/m for 20 km, 5 for 30 and
    15 for 30 more, the field at 80 km is one field; the equivalent distance method's is not."""
    def field_at_80(path, method):
        got = rows(run(program, "-f", "1.0", "--field-1km", "100", "--path", path, "--mixed-path", method,
                       "--distance", "80", "-F", "csv"))
        return float(got[0]["field_at_distance"])
    there, back = field_at_80("10:20,5:30,15", "millington"), field_at_80("15:30,5:30,10", "millington")
    close(back, there, 1e-6 * there, "Millington's field reversed")
    there, back = field_at_80("10:20,5:30,15", "equivalent"), field_at_80("15:30,5:30,10", "equivalent")
    check(abs(back - there) > 0.01 * there, "the equivalent distance method is not reciprocal: %g, %g" % (there, back))


def test_a_bad_path_is_a_usage_error_naming_its_text(program):
    cases = {
        "a negative length": (["--path", "10:20,5:-30,15"], "--path 10:20,5:-30,15: '5:-30': "),
        "a zero length": (["--path", "10:0,5"], "--path 10:0,5: '10:0': "),
        "a trailing comma": (["--path", "10:20,"], "--path 10:20,: "),
        "a ground outside the model": (["--path", "10:20,1e9"], "--path 10:20,1e9: '1e9': "),
        "a boundary past the model's reach": (["--path", "10:6000,5"], "--path 10:6000,5: '10:6000': "),
        "beside --conductivity": (["--path", "10:20,5", "--conductivity", "5"], "--path names its own grounds: no --conductivity"),
        "beside --sea": (["--path", "10:20,5", "--sea"], "--sea"),
        "a method of no name": (["--path", "10:20,5", "--mixed-path", "average"], "--mixed-path average: not equivalent or millington"),
        "with the ground-wave chart": (["--path", "10:20,5", "--plot", "groundwave"], "--plot groundwave draws one ground's curves"),
        "a method without a path": (["--conductivity", "5", "--mixed-path", "millington"], "--mixed-path is how"),
    }
    for name, (args, message) in cases.items():
        done = run(program, "--distance", "30", *args)
        check_equal(done.returncode, 2, "exit status of %s" % name)
        check(done.stderr.startswith("varnok: ") and message in done.stderr.splitlines()[0],
              "%s: %r does not say %r" % (name, done.stderr, message))
        check_equal(done.stdout, "", "standard output of %s" % name)


def test_a_stations_files_own_path_column_is_carried(program):
    """A stations file's column named path is the file's own, carried into its rows as before
    mixed paths; beside --path, whose rows have their own path column, it is refused."""
    with tempfile.TemporaryDirectory() as directory:
        name = os.path.join(directory, "st.csv")
        with open(name, "w") as f:
            f.write('call,freq,height,power,path\nWAAA,1.0,0.25wl,1,/srv/waaa\n')
        got = rows(run(program, "--stations", name, "-F", "csv", "--columns", "call,path"))
        check_equal(got[0]["path"], "/srv/waaa", "the carried path cell")
        done = run(program, "--stations", name, "--path", "10:20,5", "--distance", "30")
    check_equal(done.returncode, 2, "a path column beside --path")
    check("a 'path' column beside --path" in done.stderr, done.stderr)


def run_with_paths(program, text, *args):
    with tempfile.TemporaryDirectory() as directory:
        name = os.path.join(directory, "paths.csv")
        with open(name, "w") as f:
            f.write(text)
        return run(program, "-f", "1000kHz", "--field-1km", "100", "--paths", name, *args)


def test_each_azimuth_of_a_paths_file_has_its_own_path(program):
    """One row per azimuth, in the file's order, over its own path: the rule's example path
    gives the rows' own contour, a bare conductivity is one ground of land, and a path given
    with its commas unquoted is the same path as one quoted."""
    paths = 'azimuth,path\n0,10:20,5:30,15\n90,"10:20,5:30,15"\n200,5\n'
    got = rows(run_with_paths(program, paths, "--contour", "0.5", "-F", "csv"))
    check_equal([r["azimuth_deg"] for r in got], ["0", "90", "200"], "the azimuths")
    check_equal([r["path"] for r in got], ["10:20,5:30,15", "10:20,5:30,15", "5"], "the paths")
    check_equal([r["field_1km"] for r in got], ["100"] * 3, "a non-directional station's field")
    close(got[0]["contour_0.5_km"], 41.23, 0.01, "the example's 0.5 mV/m contour")
    check_equal(got[1]["contour_0.5_km"], got[0]["contour_0.5_km"], "a quoted path")
    one_ground = rows(run(program, "-f", "1000kHz", "--field-1km", "100", "--conductivity", "5",
                          "--contour", "0.5", "-F", "csv"))
    check_equal(got[2]["contour_0.5_km"], one_ground[0]["contour_0.5_km"], "a bare conductivity")


def test_a_bad_line_of_a_paths_file_is_reported_and_the_good_ones_written(program):
    cases = {
        "a malformed path": ("0,5\n45,4:-3,2\n90,8\n", "2: path 4:-3,2: '4:-3': a length must be more than 0"),
        "north twice": ("0,5\n360,8\n90,8\n", "2: azimuth 360 is on line 1 too"),
        "an azimuth off the circle": ("0,5\n400,8\n90,8\n", "2: azimuth 400: "),
        "no path": ("0,5\n45\n90,8\n", "2: an azimuth and its path"),
    }
    for name, (text, message) in cases.items():
        done = run_with_paths(program, text, "--contour", "1", "-F", "csv")
        check_equal(done.returncode, 1, "exit status with %s" % name)
        check(message in done.stderr, "%s: %r does not say %r" % (name, done.stderr, message))
        written = list(csv.DictReader(io.StringIO(done.stdout)))
        check_equal([r["azimuth_deg"] for r in written], ["0", "90"], "the good lines with %s" % name)


def test_the_contours_exhibit_draws_each_contour(program):
    """--plot contours writes one SVG document naming each contour and the grounds."""
    with tempfile.TemporaryDirectory() as directory:
        name = os.path.join(directory, "paths.csv")
        with open(name, "w") as f:
            f.write("".join("%d,%s\n" % (a, "10:20,5:30,15" if a < 180 else "sea:30,8") for a in range(0, 360, 15)))
        svg = os.path.join(directory, "c.svg")
        done = run(program, "--plot", "contours", "-f", "1000kHz", "--field-1km", "100", "--paths", name,
                   "--contour", "2,0.5", "--label", "WXYZ", "-o", svg)
        check_equal(done.returncode, 0, "exit status (%s)" % done.stderr)
        document = ElementTree.parse(svg).getroot()
        text = " ".join("".join(t.itertext()) for t in document.iter("{http://www.w3.org/2000/svg}text"))
        for wanted in ("2 mV/m", "0.5 mV/m", "WXYZ", "each azimuth's path"):
            check(wanted in text, "the exhibit does not say %r" % wanted)


# The rule's three-tower in-line array (73.150(c)), its towers' heights in degrees.
THREE_TOWERS = ("tower,field_ratio,phase,spacing,orientation,height,top_loading,upper_height,upper_top_loading\n"
                "1,1.0,-128.5,0,0,120,,,\n2,1.89,0,110,285,120,20,,\n3,1.0,128.5,220,285,120,20,220,15\n")


def test_a_directional_stations_contours_follow_its_pattern(program):
    """Along each azimuth the contour of a directional station is that of a non-directional one
    whose field at 1 km is the pattern's there: the pattern's shape is in the contours."""
    with tempfile.TemporaryDirectory() as directory:
        name = os.path.join(directory, "array.csv")
        with open(name, "w") as f:
            f.write(THREE_TOWERS)
        got = rows(run(program, "--array", name, "-p", "5", "--rms", "685", "-f", "1.0", "--path", "10:20,5",
                       "--contour", "2,0.5", "--azimuth", "0:330:30", "-F", "csv"))
    check_equal(len(got), 12, "one row per azimuth")
    fields = [float(r["field_1km"]) for r in got]
    check(max(fields) / min(fields) > 10, "the pattern's lobes and nulls: %s" % fields)
    for r in (got[0], got[3], got[8]):
        alone = rows(run(program, "-f", "1.0", "--field-1km", r["field_1km"], "--path", "10:20,5",
                         "--contour", "2,0.5", "-F", "csv"))[0]
        for name in ("contour_2_km", "contour_0.5_km"):
            close(r[name], float(alone[name]), 1e-9 * float(alone[name]), "%s at %s degrees" % (name, r["azimuth_deg"]))
    deepest = min(range(len(got)), key=lambda i: fields[i])
    strongest = max(range(len(got)), key=lambda i: fields[i])
    check(float(got[strongest]["contour_0.5_km"]) > 3 * float(got[deepest]["contour_0.5_km"]),
          "the main lobe's contour lies far beyond the null's")


def test_azimuths_of_a_non_directional_station_are_one_contour(program):
    """Without an array every azimuth over one ground gives the rows' one contour; north is one
    azimuth, written 0 or 360."""
    got = rows(run(program, "-f", "1.0", "--field-1km", "300", "--sea", "--contour", "1",
                   "--azimuth", "0,45,360", "-F", "csv"))
    check_equal([r["azimuth_deg"] for r in got], ["0", "45"], "the azimuths, north once")
    alone = rows(run(program, "-f", "1.0", "--field-1km", "300", "--sea", "--contour", "1", "-F", "csv"))[0]
    for r in got:
        close(r["contour_1_km"], float(alone["contour_1_km"]), 1e-9 * float(alone["contour_1_km"]), "the contour")
    done = run(program, "-f", "1.0", "--contour", "1", "--azimuth", "0:90:45")
    check_equal(done.returncode, 2, "contours without a ground")
    check("the contours need a ground" in done.stderr, done.stderr)


def pattern_fields(program, array, bearings):
    """The three-tower array's standard pattern at the bearings, as the contours' rows give it."""
    got = rows(run(program, "--array", array, "-p", "5", "--rms", "685", "-f", "1.0", "--conductivity", "5",
                   "--contour", "1", "--azimuth", ", ".join(str(b) for b in bearings), "-F", "csv"))
    return {float(r["azimuth_deg"]): float(r["field_1km"]) for r in got}


def survey_text(program, fields, monitored=()):
    """A survey whose radials measure the given fields at 1 km over 5 mS/m: the points are the
    model's own, so the fit gives back each field."""
    lines = ["radial,bearing,distance,field,monitoring_point"]
    distances = [1.5, 2, 2.5, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25, 30, 40]
    for bearing, field in fields.items():
        points = rows(run(program, "-f", "1.0", "--field-1km", repr(field), "--conductivity", "5",
                          "--distance", ", ".join(map(str, distances)), "-F", "csv"))
        for p in points:
            lines.append("R%g,%g,%s,%s,%s" % (bearing, bearing, p["distance_km"], p["field_at_distance"],
                                              "yes" if bearing in monitored else "no"))
    return "\n".join(lines) + "\n"


def test_the_proof_compares_each_radial_with_the_pattern(program):
    """Every radial measured at a share k of the pattern: each margin is -20 log10 k, and the
    measured pattern is the pattern scaled by k, its RMS k times the pattern's; it passes at
    k = 0.9 and fails at 0.8, under 85 percent. A radial beyond the pattern may take its
    measured field as an augmentation, 120 percent of it where it holds a monitoring point."""
    bearings = [0, 60, 105, 180, 240, 300]
    with tempfile.TemporaryDirectory() as directory:
        array = os.path.join(directory, "array.csv")
        with open(array, "w") as f:
            f.write(THREE_TOWERS)
        pattern = pattern_fields(program, array, bearings)
        for share, passes in ((0.9, "true"), (0.8, "false")):
            survey = os.path.join(directory, "survey.csv")
            with open(survey, "w") as f:
                f.write(survey_text(program, {b: share * e for b, e in pattern.items()}))
            got = rows(run(program, "--survey", survey, "--array", array, "-p", "5", "--rms", "685",
                           "-f", "1.0", "--class", "B", "-F", "csv"))
            radials, effective = got[:-1], got[-1]
            for r in radials:
                close(r["pattern_field"], pattern[float(r["bearing_deg"])], 1e-6 * pattern[float(r["bearing_deg"])],
                      "the pattern at %s" % r["bearing_deg"])
                close(r["margin_db"], -20 * math.log10(share), 0.01, "the margin at %s" % r["bearing_deg"])
                check_equal(r["within_pattern"], "true", "a radial inside the pattern")
                check_equal(r["augmentation_field"], "", "no augmentation for a radial inside")
            close(effective["rms_measured"], share * float(effective["rms_standard"]),
                  0.002 * float(effective["rms_standard"]), "the measured RMS at %g" % share)
            check_equal(effective["rms_ok"], passes, "the RMS verdict at %g" % share)
        # Two radials beyond the pattern, one of them holding a monitoring point.
        beyond = {b: (1.1 if b in (60, 240) else 1.0) * e for b, e in pattern.items()}
        with open(survey, "w") as f:
            f.write(survey_text(program, beyond, monitored=(240,)))
        got = rows(run(program, "--survey", survey, "--array", array, "-p", "5", "--rms", "685", "-f", "1.0",
                       "-F", "csv"))
    by_bearing = {float(r["bearing_deg"]): r for r in got[:-1]}
    for bearing, allowance in ((60, 1.0), (240, 1.2)):
        r = by_bearing[bearing]
        check_equal(r["within_pattern"], "false", "a radial beyond the pattern at %d" % bearing)
        close(r["augmentation_field"], allowance * float(r["field_1km"]), 1e-9 * float(r["field_1km"]),
              "the augmentation at %d" % bearing)
    check_equal(got[-1]["within_pattern"], "false", "the effective row: not every radial within")
    # The column is the proof's: a survey without an array ignores it, as any other column.
    with tempfile.TemporaryDirectory() as directory:
        survey = os.path.join(directory, "survey.csv")
        with open(survey, "w") as f:
            f.write(survey_text(program, beyond).replace(",no\n", ",MP1\n"))
        plain = run(program, "--survey", survey, "-f", "1.0", "-F", "csv")
        check_equal(plain.returncode, 0, "a survey without an array (%s)" % plain.stderr)
        array = os.path.join(directory, "array.csv")
        with open(array, "w") as f:
            f.write(THREE_TOWERS)
        proof = run(program, "--survey", survey, "--array", array, "-p", "5", "-f", "1.0", "-F", "csv")
    check_equal(proof.returncode, 1, "a proof whose monitoring_point cells are not yes or no")
    check("monitoring_point 'MP1': not yes or no" in proof.stderr, proof.stderr)


def test_the_surveys_exhibit_with_an_array_draws_each_radial_on_the_pattern(program):
    """--plot survey with --array: the pattern's page with each radial's measured field at its
    bearing, filled within the pattern and hollow beyond it, labelled with its radial."""
    bearings = [0, 60, 105, 180, 240, 300]
    with tempfile.TemporaryDirectory() as directory:
        array = os.path.join(directory, "array.csv")
        with open(array, "w") as f:
            f.write(THREE_TOWERS)
        pattern = pattern_fields(program, array, bearings)
        survey = os.path.join(directory, "survey.csv")
        with open(survey, "w") as f:
            f.write(survey_text(program, {b: (1.2 if b == 60 else 0.9) * e for b, e in pattern.items()}))
        svg = os.path.join(directory, "proof.svg")
        done = run(program, "--survey", survey, "--array", array, "-p", "5", "--rms", "685", "-f", "1.0",
                   "--plot", "survey", "-o", svg)
        check_equal(done.returncode, 0, "exit status (%s)" % done.stderr)
        root = ElementTree.parse(svg).getroot()
    ns = "{http://www.w3.org/2000/svg}"
    group = [g for g in root.iter(ns + "g") if g.get("id") == "measured"]
    check_equal(len(group), 1, "one group of measured fields")
    marks = [c.get("class") for c in group[0].iter(ns + "circle")]
    check_equal(sorted(marks), sorted(["beyond"] + ["within"] * 5), "the radials' marks")
    labels = sorted("".join(t.itertext()) for t in group[0].iter(ns + "text"))
    check_equal(labels, sorted("R%d" % b for b in bearings), "the radials' labels")


def test_what_the_contours_and_the_proof_refuse(program):
    """Usage errors, each naming what is wrong, and no rows."""
    with tempfile.TemporaryDirectory() as directory:
        array = os.path.join(directory, "array.csv")
        with open(array, "w") as f:
            f.write(THREE_TOWERS)
        one_radial = os.path.join(directory, "one.csv")
        with open(one_radial, "w") as f:
            f.write("distance,field\n" + "".join("%g,%g\n" % (d, 150 / d) for d in (1.5, 2, 3, 4, 5, 6, 8)))
        cases = {
            "a radial without a bearing": (["--survey", one_radial, "--array", array, "-p", "5", "-f", "1.0"],
                                           "radial 1 has no bearing"),
            "azimuths beside the proof": (["--survey", one_radial, "--array", array, "-f", "1.0", "--azimuth", "10"],
                                          "--azimuth with --survey"),
            "a tower's height beside an array": (["--array", array, "-f", "1.0", "-H", "100m", "--contour", "1",
                                                  "--conductivity", "4"], "--height is the one tower's"),
            "a range of grounds": (["-f", "1.0", "--contour", "1", "--azimuth", "0, 90", "--conductivity", "1:5:1"],
                                   "--conductivity 1:5:1: a range; the contours are of one station"),
            "a distance beside the contours": (["--contour", "1", "--azimuth", "0", "--sea", "--distance", "10"],
                                               "--distance goes with the ground wave's rows"),
        }
        for name, (args, message) in cases.items():
            done = run(program, *args)
            check_equal(done.returncode, 2, "exit status of %s (%s)" % (name, done.stderr))
            check(message in done.stderr, "%s: %r does not say %r" % (name, done.stderr, message))
            check_equal(done.stdout, "", "standard output of %s" % name)


if __name__ == "__main__":
    run_tests(globals())
