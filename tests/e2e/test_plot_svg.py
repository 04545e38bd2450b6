"""varnok --plot: the SVG parsed with Python's xml module. Every point of every curve, mapped back
through the plot's ticks, is the command line's own reading at that argument (its CSV sweep);
the station's point is where its numbers say; the document refers to nothing outside itself and
tells its lines apart without colour. -o replaces a file whole, and a directory, a missing
directory or a failing write is a clear error that leaves no file behind."""
import csv
import io
import os
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Failure, check, check_equal, run_tests  # noqa: E402

NS = "{http://www.w3.org/2000/svg}"
# Coordinates are written to a thousandth of a user unit: less than 0.001 mV/m or m, and under
# a millionth of a wavelength or a megahertz, once mapped back.
TOLERANCE = {"fig8": (1e-6, 0.001), "fig7": (1e-6, 0.001)}
STATIONS = [("1.0", "0.25wl", "1.0"), ("0.74", "120m", "4"), ("0.76", "0.427wl", "1"), ("1.7", "0.05wl", "50"),
            ("0.54", "0.625wl", "0.01"), ("1.2", "0.625wl", "1"), ("1.15", "0.625wl", "1")]


def varnok(program, *args, **kw):
    return subprocess.run([program, *args], capture_output=True, **kw)


def csv_rows(program, *args):
    done = varnok(program, *args, "-F", "csv", text=True)
    check_equal(done.returncode, 0, "status of the sweep " + " ".join(args))
    return list(csv.DictReader(io.StringIO(done.stdout)))


def plot(program, chart, freq, height, power):
    done = varnok(program, "--plot", chart, "-f", freq, "-H", height, "-p", power)
    check_equal(done.returncode, 0, "status of --plot %s: %r" % (chart, done.stderr))
    check_equal(done.stderr, b"", "standard error of --plot")
    return done.stdout


class Mapping:
    """Chart values of user coordinates, from the ticks' positions and their labels."""

    def __init__(self, root):
        def ticks(cls, coord):
            found = []
            for g in root.iter(NS + "g"):
                if g.get("class") == cls:
                    line, text = g.find(NS + "line"), g.find(NS + "text")
                    found.append((float(line.get(coord)), float(text.text)))
            check(len(found) >= 2, "ticks of class %s" % cls)
            return min(found), max(found)
        (self.x0, self.vx0), (self.x1, self.vx1) = ticks("x-tick", "x1")
        ys = ticks("y-tick", "y1")
        (self.y0, self.vy0), (self.y1, self.vy1) = ys

    def x(self, px):
        return self.vx0 + (px - self.x0) / (self.x1 - self.x0) * (self.vx1 - self.vx0)

    def y(self, py):
        return self.vy0 + (py - self.y0) / (self.y1 - self.y0) * (self.vy1 - self.vy0)


def points_of(polyline):
    return [tuple(map(float, p.split(","))) for p in polyline.get("points").split()]


def check_standalone(data):
    """Valid XML with a viewBox, and nothing that loads or runs anything."""
    text = data.decode("utf-8")
    root = ET.fromstring(data)
    check_equal(root.tag, NS + "svg", "root element")
    check(len(root.get("viewBox", "").split()) == 4, "a viewBox")
    check("<?xml-stylesheet" not in text and "<!DOCTYPE" not in text and "<!ENTITY" not in text,
          "no stylesheet, doctype or entity")
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        check(tag not in ("script", "image", "foreignObject", "use", "a", "iframe", "style", "feImage"),
              "no %s element" % tag)
        for name, value in el.attrib.items():
            check("href" not in name, "no %s attribute" % name)
            check(not name.replace(NS, "").startswith("on"), "no event handler %s" % name)
            check("url(" not in value or value.replace(" ", "").startswith("url(#"), "no url(): %s" % value)
            check("://" not in value, "no address in %s=%r" % (name, value))
    return root


def station_point(root, mapping):
    station = [g for g in root.iter(NS + "g") if g.get("id") == "station"]
    check_equal(len(station), 1, "station groups")
    circle = station[0].find(NS + "circle")
    return mapping.x(float(circle.get("cx"))), mapping.y(float(circle.get("cy")))


def check_layout(root, what):
    """The legend inside the plot area, the station's ring and label clear of it, and the label
    (at the writer's own generous width for its bold text) inside the plot area too."""
    def rect(el):
        x, y = float(el.get("x")), float(el.get("y"))
        return x, y, x + float(el.get("width")), y + float(el.get("height"))

    def overlap(a, b):
        return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]

    area = rect(next(r for r in root.iter(NS + "rect") if r.get("id") == "plot-area"))
    legend = rect(next(g for g in root.iter(NS + "g") if g.get("id") == "legend").find(NS + "rect"))
    check(area[0] <= legend[0] and legend[2] <= area[2] and area[1] <= legend[1] and legend[3] <= area[3],
          "%s: the legend %s inside the plot area %s" % (what, legend, area))
    station = next(g for g in root.iter(NS + "g") if g.get("id") == "station")
    circle = station.find(NS + "circle")
    cx, cy, r = (float(circle.get(k)) for k in ("cx", "cy", "r"))
    check(not overlap((cx - r, cy - r, cx + r, cy + r), legend), "%s: the station's ring off the legend" % what)
    label = station.findall(NS + "text")[-1]
    tx, ty, width = float(label.get("x")), float(label.get("y")), 8.0 * len(label.text)
    anchor = label.get("text-anchor")
    left = tx - width if anchor == "end" else tx - width / 2 if anchor == "middle" else tx
    box = (left, ty - 13, left + width, ty)
    check(not overlap(box, legend), "%s: the station's label %s off the legend %s" % (what, box, legend))
    check(area[0] <= box[0] and box[2] <= area[2] and area[1] <= box[1] and box[3] <= area[3],
          "%s: the station's label %s inside the plot area" % (what, box))


def test_figure_8_curve_is_the_readers(program):
    readings = {float(r["height_wl"]): float(r["field_1kw_1km"])
                for r in csv_rows(program, "-H", "0.05:0.625:0.0005wl")}
    for freq, height, power in STATIONS:
        data = plot(program, "fig8", freq, height, power)
        root = check_standalone(data)
        check_layout(root, "Figure 8 at %s, %s" % (freq, height))
        mapping = Mapping(root)
        lines = [p for p in root.iter(NS + "polyline")]
        check_equal([p.get("id") for p in lines], ["figure-8"], "Figure 8's curves")
        station = csv_rows(program, "-f", freq, "-H", height, "-p", power)[0]
        wl, field = float(station["height_wl"]), float(station["field_1kw_1km"])
        dx, dy = TOLERANCE["fig8"]
        points = points_of(lines[0])
        check(len(points) >= 500, "at least 500 points: %d" % len(points))
        xs = [mapping.x(px) for px, _ in points]
        check(all(a < b for a, b in zip(xs, xs[1:])), "the points run left to right")
        for px, py in points:
            x, v = mapping.x(px), mapping.y(py)
            near = min(readings, key=lambda h: abs(h - x))
            expected = readings[near] if abs(near - x) < 1e-6 else field if abs(wl - x) < dx else None
            if expected is None:
                raise Failure("a point at %.6f wl, neither a sample nor the station" % x)
            check(abs(v - expected) <= dy, "at %.4f wl: %.4f on the curve, %.4f read" % (x, v, expected))
        sx, sy = station_point(root, mapping)
        check(abs(sx - wl) <= dx and abs(sy - field) <= dy,
              "station at (%.5f, %.4f), its numbers (%.5f, %.4f)" % (sx, sy, wl, field))
        caption = "".join(t.text or "" for t in root.iter(NS + "text") if t.get("id") == "caption")
        for number in ("%.3f wl" % wl, "%.2f m" % float(station["height_m"]), "%.2f mV/m at 1 km for 1 kW" % field,
                       "%.2f mV/m at %.3f kW" % (float(station["field_1km"]), float(station["power_kw"]))):
            check(number in caption, "%r in the caption %r" % (number, caption))


def test_figure_7_curves_are_the_evaluations(program):
    rows = csv_rows(program, "-f", "0.54:1.70:0.001")
    minimums = {cls: {float(r["freq_mhz"]): float(r[cls + "_min_height_m"]) for r in rows}
                for cls in ("a", "bd", "c")}
    check_equal(minimums["a"][0.74], 152.0, "the class A hold in the command line's rows")
    for freq, height, power in STATIONS:
        root = check_standalone(plot(program, "fig7", freq, height, power))
        check_layout(root, "Figure 7 at %s, %s" % (freq, height))
        mapping = Mapping(root)
        lines = {p.get("id"): p for p in root.iter(NS + "polyline")}
        check_equal(sorted(lines), ["class-a", "class-bd", "class-c"], "Figure 7's curves")
        dashes = {p.get("stroke-dasharray") for p in lines.values()}
        check_equal(len(dashes), 3, "three dash patterns, for a black-and-white print")
        dx, dy = TOLERANCE["fig7"]
        for cls, curve in (("a", "class-a"), ("bd", "class-bd"), ("c", "class-c")):
            points = points_of(lines[curve])
            check(len(points) >= 500, "at least 500 points")
            for px, py in points:
                f, v = mapping.x(px), mapping.y(py)
                near = min(minimums[cls], key=lambda g: abs(g - f))
                check(abs(near - f) < 1e-6, "a point at %.6f MHz, not a sample" % f)
                check(abs(v - minimums[cls][near]) <= dy,
                      "class %s at %.3f MHz: %.4f drawn, %.4f evaluated" % (cls, f, v, minimums[cls][near]))
        station = csv_rows(program, "-f", freq, "-H", height, "-p", power)[0]
        sx, sy = station_point(root, mapping)
        f, m = float(station["freq_mhz"]), float(station["height_m"])
        check(abs(sx - f) <= dx and abs(sy - m) <= dy,
              "station at (%.4f, %.3f), its numbers (%.4f, %.3f)" % (sx, sy, f, m))


def test_output_file(program):
    work = tempfile.mkdtemp(prefix="varnok-plot-")
    try:
        target = os.path.join(work, "fig8.svg")
        with open(target, "w") as f:
            f.write("an older file")
        done = varnok(program, "--plot", "fig8", "-o", target)
        check_equal((done.returncode, done.stdout, done.stderr), (0, b"", b""), "status and output with -o")
        with open(target, "rb") as f:
            check_equal(f.read(), plot(program, "fig8", "1.0", "0.25wl", "1.0"), "-o holds what stdout gets")
        check_equal(sorted(os.listdir(work)), ["fig8.svg"], "files after the write")

        os.mkdir(os.path.join(work, "dir"))
        cases = [
            (os.path.join(work, "dir"), 1, "is a directory"),
            (os.path.join(work, "none", "x.svg"), 1, "No such file or directory"),
        ]
        for path, status, message in cases:
            done = varnok(program, "--plot", "fig7", "-o", path, text=True)
            check_equal(done.returncode, status, "status for -o " + path)
            check(done.stderr.startswith("varnok: " + path + ": ") and message in done.stderr,
                  "one clear line: %r" % done.stderr)
            check_equal(done.stderr.count("\n"), 1, "one line")
            check_equal(sorted(os.listdir(work)), ["dir", "fig8.svg"], "files after -o " + path)
        check_equal(os.listdir(os.path.join(work, "dir")), [], "the directory untouched")

        def small_files():  # a write that fails part way, as on a full disk
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (4096, 4096))
        done = subprocess.run([program, "--plot", "fig7", "-o", target], capture_output=True, text=True,
                              preexec_fn=small_files)
        check_equal(done.returncode, 1, "status of a failing write")
        check("cannot write" in done.stderr, "message of a failing write: %r" % done.stderr)
        with open(target, "rb") as f:
            check_equal(f.read(), plot(program, "fig8", "1.0", "0.25wl", "1.0"), "the old file kept whole")
        check_equal(sorted(os.listdir(work)), ["dir", "fig8.svg"], "no temporary file left")

        # The same limit with SIGXFSZ at its default, as under a shell's ulimit -f: still the
        # message and status 1, not death by the signal with the temporary file left behind.
        done = subprocess.run([program, "--plot", "fig7", "-o", target], capture_output=True, text=True,
                              preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (4096, 4096)))
        check_equal((done.returncode, "cannot write" in done.stderr), (1, True),
                    "a file size limit with SIGXFSZ at its default: %r" % done.stderr)
        check_equal(sorted(os.listdir(work)), ["dir", "fig8.svg"], "no temporary file left by the limit")
    finally:
        shutil.rmtree(work)


def test_usage_errors(program):
    cases = [
        (["--plot", "fig8", "-f", "0.54:1.70:0.01"], "--freq 0.54:1.70:0.01: a range"),
        (["--plot", "fig7", "-H", "0.1:0.2:0.05wl"], "--height 0.1:0.2:0.05wl: a range"),
        (["--plot", "fig9"], "--plot fig9"),
        (["--plot", "fig8", "-H", "0.7wl"], "--height 0.7wl"),
        (["-o", "x.svg"], "needs --plot"),
    ]
    for args, message in cases:
        done = varnok(program, *args, text=True)
        check_equal((done.returncode, done.stdout), (2, ""), "status and output of " + " ".join(args))
        check(done.stderr.startswith("varnok: ") and message in done.stderr, "message: %r" % done.stderr)


if __name__ == "__main__":
    run_tests(globals())
