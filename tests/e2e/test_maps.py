"""Maps as a GIS reads them: the GeoJSON of a station's contours is an RFC 7946 FeatureCollection
whose rings are closed, counterclockwise and longitude first round the site, the KML parses as XML
with a Placemark for each contour and the site, and where GDAL's ogrinfo is installed (Debian's
gdal-bin) it reads both as QGIS would, at the right place."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import check, check_equal, run_each  # noqa: E402
from test_cli import run  # noqa: E402

SITE = "40-06-00N,89-12-00W"  # 40.1, -89.2
LAT, LON = 40.1, -89.2
STATION = ["-f", "1.0", "-p", "5", "-H", "0.25wl", "--conductivity", "6", "--contour", "2,0.5",
           "--site", SITE, "--label", "WMAP"]
KML = "{http://www.opengis.net/kml/2.2}"


def twice_signed_area(ring):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(ring, ring[1:]))


def test_geojson_rings_are_closed_counterclockwise_and_round_the_site(program):
    done = run(program, *STATION, "-F", "geojson")
    check_equal(done.returncode, 0, "exit status: " + done.stderr)
    collection = json.loads(done.stdout)
    check_equal(collection["type"], "FeatureCollection", "the document")
    polygons = [f for f in collection["features"] if f["geometry"]["type"] == "Polygon"]
    points = [f for f in collection["features"] if f["geometry"]["type"] == "Point"]
    check_equal(sorted(f["properties"]["contour_mv_m"] for f in polygons), [0.5, 2], "the contours")
    check_equal(points[0]["geometry"]["coordinates"], [LON, LAT], "the site, longitude first")
    for f in polygons:
        check_equal(f["properties"]["station"], "WMAP", "the label")
        ring = f["geometry"]["coordinates"][0]
        check_equal(ring[0], ring[-1], "a closed ring")
        check(twice_signed_area(ring) > 0, "a counterclockwise ring")
        check(all(abs(lon - LON) < 3 and abs(lat - LAT) < 3 for lon, lat in ring),
              "every vertex near the site, longitude first")


def test_kml_parses_with_a_placemark_per_contour_and_the_site(program):
    done = run(program, *STATION, "-F", "kml")
    check_equal(done.returncode, 0, "exit status: " + done.stderr)
    root = ElementTree.fromstring(done.stdout.encode())
    placemarks = root.findall(".//" + KML + "Placemark")
    check_equal(len(placemarks), 3, "two contours and the site")
    coordinates = root.find(".//" + KML + "Point/" + KML + "coordinates").text.strip()
    lon, lat = (float(v) for v in coordinates.split(",")[:2])
    check(abs(lon - LON) < 1e-9 and abs(lat - LAT) < 1e-9, "the site as lon,lat: " + coordinates)


def test_ogrinfo_reads_both_at_the_site(program):
    ogrinfo = shutil.which("ogrinfo")
    if ogrinfo is None:
        print("SKIP  ogrinfo is not installed (Debian's gdal-bin): the maps were not read by GDAL")
        return
    with tempfile.TemporaryDirectory() as directory:
        for form in ("geojson", "kml"):
            path = os.path.join(directory, "map." + form)
            with open(path, "w") as f:
                f.write(run(program, *STATION, "-F", form).stdout)
            done = subprocess.run([ogrinfo, "-ro", "-al", "-so", path], capture_output=True, text=True,
                                  timeout=60)
            check_equal(done.returncode, 0, "ogrinfo of the %s: %s" % (form, done.stderr))
            check("Feature Count: 3" in done.stdout, "ogrinfo counts the features of the " + form)
            extent = re.search(r"Extent: \(([-0-9.]+), ([-0-9.]+)\) - \(([-0-9.]+), ([-0-9.]+)\)", done.stdout)
            check(extent, "ogrinfo gives the extent of the " + form)
            west, south, east, north = (float(v) for v in extent.groups())
            check(west < LON < east and south < LAT < north, "the %s's extent holds the site" % form)
            # The 0.5 mV/m contour of 5 kW over 6 mS/m is some 90 km out: under a degree of latitude.
            check(0.5 < north - LAT < 1.0, "the %s reaches %.3f degrees north" % (form, north - LAT))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print("usage: %s PATH_TO_VARNOK" % sys.argv[0])
        sys.exit(2)
    sys.exit(1 if run_each(globals(), os.path.abspath(sys.argv[1])) else 0)
