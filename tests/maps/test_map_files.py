#!/usr/bin/env python3
"""The map files as a GIS reads them.

map_sample writes the GeoJSON and KML of four stations: KABC with two contours, a directional
KDIR, 3DZ whose contour crosses the antimeridian, and an Arctic station whose contour goes round
the north pole, its label holding markup characters and a Latin-1 byte. Python's json and XML
parsers read both files: every ring closed, counterclockwise and inside -180..180, every Point
longitude first, the properties as written, the KML's coordinates the GeoJSON's. Where GDAL's
ogrinfo is installed it reads both too and finds every feature, and every geometry valid.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SITES = {  # station: (lon, lat), as map_sample gives them
    "KABC": (-118.2437, 34.0522),
    "KDIR": (-96.8, 32.78),
    "3DZ": (178.45, -18.1),
    'K&B "Arctic" Caf\u00e9': (-156.79, 71.29),
}
CONTOURS = {"KABC": [2, 0.5], "KDIR": [0.5], "3DZ": [0.5], 'K&B "Arctic" Caf\u00e9': [0.1]}
KML = "{http://www.opengis.net/kml/2.2}"

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def signed_area2(ring):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(ring, ring[1:]))


def check_ring(ring, where):
    check(len(ring) >= 4, "%s: a ring of %d positions" % (where, len(ring)))
    check(ring[0] == ring[-1], "%s: ring not closed" % where)
    check(signed_area2(ring) > 0, "%s: ring not counterclockwise" % where)
    check(all(len(p) == 2 and -180 <= p[0] <= 180 and -90 <= p[1] <= 90 for p in ring),
          "%s: a position outside the earth's degrees" % where)


def polygons_of(geometry):
    if geometry["type"] == "Polygon":
        return [geometry["coordinates"]]
    check(geometry["type"] == "MultiPolygon", "geometry type %s" % geometry["type"])
    return geometry["coordinates"]


def read_geojson(path):
    with open(path, encoding="utf-8") as f:
        collection = json.load(f)
    check(collection["type"] == "FeatureCollection", "not a FeatureCollection")
    features = collection["features"]
    check(len(features) == 9, "%d features" % len(features))
    rings = {}  # (station, contour value): its rings
    for feature in features:
        check(feature["type"] == "Feature", "not a Feature")
        props, geometry = feature["properties"], feature["geometry"]
        station = props["station"]
        check(station in SITES, "unknown station %r" % station)
        if geometry["type"] == "Point":
            check(tuple(geometry["coordinates"]) == SITES[station],
                  "%s: Point %r, not longitude first at its site" % (station, geometry["coordinates"]))
            check(re.fullmatch(r"\d+-\d\d-\d\d\.\d\d[NS],\d+-\d\d-\d\d\.\d\d[EW]", props["site"]),
                  "%s: site %r" % (station, props["site"]))
            continue
        check(props["method"] == "groundwave", "%s: method %r" % (station, props.get("method")))
        check(isinstance(props["freq_mhz"], float), "%s: freq_mhz %r" % (station, props["freq_mhz"]))
        key = (station, props["contour_mv_m"])
        rings[key] = []
        for polygon in polygons_of(geometry):
            check(len(polygon) == 1, "%s: a polygon with holes" % station)
            check_ring(polygon[0], "%s %s mV/m" % key)
            rings[key].append(polygon[0])
    for station, values in CONTOURS.items():
        for value in values:
            check((station, value) in rings, "%s: no %s mV/m contour" % (station, value))

    fiji = rings.get(("3DZ", 0.5), [])
    check(len(fiji) == 2, "the contour across the antimeridian in %d pieces" % len(fiji))
    lons = [p[0] for ring in fiji for p in ring]
    check(lons and min(lons) == -180 and max(lons) == 180, "3DZ not cut at the antimeridian")
    arctic = rings.get(('K&B "Arctic" Caf\u00e9', 0.1), [])
    check(arctic and max(p[1] for ring in arctic for p in ring) == 90,
          "the contour round the north pole does not reach it")
    kabc = rings.get(("KABC", 0.5), [[]])[0]
    check(len(kabc) == 361, "KABC's 0.5 mV/m contour has %d positions, not 360 and the closing one" % len(kabc))
    check(kabc and kabc[0][0] == SITES["KABC"][0] and kabc[0][1] > SITES["KABC"][1],
          "KABC's ring does not begin due north of its site")
    return rings


def coordinates_of(element):
    return [[float(v) for v in position.split(",")] for position in element.text.split()]


def read_kml(path, geojson_rings):
    root = ET.parse(path).getroot()
    check(root.tag == KML + "kml", "root %s" % root.tag)
    document = root.find(KML + "Document")
    styles = {s.get("id") for s in document.findall(KML + "Style")}
    placemarks = document.findall(".//" + KML + "Placemark")
    check(len(placemarks) == 9, "%d placemarks" % len(placemarks))
    for placemark in placemarks:
        data = {d.get("name"): d.find(KML + "value").text
                for d in placemark.findall(KML + "ExtendedData/" + KML + "Data")}
        station = data.get("station")
        check(station in SITES, "unknown station %r" % station)
        style = placemark.find(KML + "styleUrl").text
        check(style.startswith("#") and style[1:] in styles, "%s: style %s not defined" % (station, style))
        point = placemark.find(KML + "Point")
        if point is not None:
            lonlat = coordinates_of(point.find(KML + "coordinates"))
            check(lonlat == [list(SITES[station])], "%s: Point %r" % (station, lonlat))
            continue
        rings = [coordinates_of(c) for c in placemark.iter(KML + "coordinates")]
        for ring in rings:
            check_ring(ring, "KML %s" % station)
        key = (station, float(data["contour_mv_m"]))
        check(rings == geojson_rings.get(key), "KML %s %s mV/m: not the GeoJSON's coordinates" % key)
        check(placemark.find(KML + "name").text == "%s %s mV/m" % (station, data["contour_mv_m"]),
              "%s: placemark name" % station)


def run(args):
    return subprocess.run(args, capture_output=True, text=True, check=True).stdout


def read_with_ogrinfo(geojson, kml):
    ogrinfo = shutil.which("ogrinfo")
    if not ogrinfo:
        print("ogrinfo (Debian gdal-bin) is not installed: the files are not read by GDAL")
        return
    summary = run([ogrinfo, "-ro", "-al", "-so", geojson])
    check("Feature Count: 9" in summary, "ogrinfo finds no 9 features in the GeoJSON:\n" + summary)
    check("EPSG\",4326" in summary, "ogrinfo's GeoJSON is not on WGS 84")
    counts = [int(n) for n in re.findall(r"Feature Count: (\d+)", run([ogrinfo, "-ro", "-al", "-so", kml]))]
    check(sum(counts) == 9, "ogrinfo finds %r features in the KML" % counts)
    try:
        valid = run([ogrinfo, "-ro", "-q", "-dialect", "SQLite", "-sql",
                     "SELECT ST_IsValid(geometry) AS valid FROM contours", geojson])
    except subprocess.CalledProcessError:
        print("this GDAL's SQLite dialect has no ST_IsValid: validity not checked")
        return
    verdicts = re.findall(r"valid \(Integer\) = (\d)", valid)
    check(verdicts == ["1"] * 9, "GDAL's validity of the GeoJSON's geometries: %r" % verdicts)


def main():
    sample = sys.argv[1]
    with tempfile.TemporaryDirectory() as directory:
        subprocess.run([sample, directory], check=True)
        geojson = os.path.join(directory, "contours.geojson")
        kml = os.path.join(directory, "contours.kml")
        rings = read_geojson(geojson)
        read_kml(kml, rings)
        read_with_ogrinfo(geojson, kml)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
