#!/usr/bin/env python3
"""Writes a synthetic extract of the FCC's AM station records at full size, in the layout varnok
reads (pipes, '|^|' after the last field, CR LF, Windows-1252, no header line): about 4,500 AM
stations with some 10,000 current modes of operation and 5,000 archived ones, their towers and
augmentations, beside 15,000 facilities of other services in the facility table, as the real
table holds every service. Fixed seed: the same files every time.

    python3 bench/make_records.py DIR
"""
import math
import os
import random
import sys

FACILITY = 30
APPLICATION = 25
ENG = 15
ANT_SYS = 39
TOWERS = 25
AUGS = 6


def record(count, cells):
    """A line of a table of count columns, cells a dict of 1-based column to text."""
    fields = [""] * count
    for column, text in cells.items():
        fields[column - 1] = str(text)
    return "|".join(fields) + "|^|\r\n"


def tenths(seconds):
    """Seconds cut to the tenth below, so that none is written as 60.0."""
    return math.floor(seconds * 10) / 10


def main(directory):
    os.makedirs(directory, exist_ok=True)
    rng = random.Random(36)
    files = {name: open(os.path.join(directory, name + ".dat"), "w", encoding="cp1252", newline="")
             for name in ("facility", "application", "am_eng_data", "am_ant_sys", "am_towers", "am_augs")}
    towns = ["ESPAÑOLA", "COEUR D’ALENE", "SPRINGFIELD", "SAN JOSÉ", "FAIRVIEW", "GREENVILLE"]
    ant_sys_id = 1
    application_id = 1
    modes = 0
    for facility in range(1, 4501):
        call = "K" + "".join(chr(65 + (facility // 26 ** i) % 26) for i in range(3))
        freq = 540 + 10 * rng.randrange(117)
        files["facility"].write(record(FACILITY, {1: rng.choice(towns), 2: "NM", 6: call, 10: freq,
                                                  11: "AM", 15: facility, 30: "03/15/2021"}))
        lat, lon = rng.uniform(25, 48), rng.uniform(70, 124)
        station_class = rng.choice("ABBBCD")
        hours = ["D"] if station_class == "D" else rng.choice([["U"], ["D", "N"], ["D", "N", "C"], ["D", "N", "C"], ["D", "N", "C"]])
        # The licence, and for a third of the stations an archived application before it.
        for archived in ([True, False] if facility % 3 == 0 else [False]):
            files["application"].write(record(APPLICATION, {1: "BL%08d" % application_id, 2: "AM",
                                                           3: application_id, 4: facility, 25: "03/15/2021"}))
            files["am_eng_data"].write(record(ENG, {2: application_id, 3: "U", 5: facility,
                                                   7: station_class, 15: "03/15/2021"}))
            for letter in hours if not archived else hours[:2]:
                directional = rng.random() < 0.45
                towers = rng.randint(2, 6) if directional else 1
                augs = rng.randint(1, 3) if directional and rng.random() < 0.15 else 0
                power = rng.choice([0.25, 0.5, 1, 2.5, 5, 10, 50])
                rms = round(rng.uniform(250, 400) * (math.sqrt(power) if directional else 1.0), 2)
                q = max(10 * math.sqrt(max(power, 1)), 0.025 * rms * 1.4)
                cells = {1: ("DA" if directional else "ND") + letter, 2: ant_sys_id, 3: application_id,
                         4: augs, 12: letter, 13: int(lat), 14: "N", 15: int(lat * 60) % 60,
                         16: "%.1f" % tenths(lat * 3600 % 60), 17: int(lon), 18: "W", 19: int(lon * 60) % 60,
                         20: "%.1f" % tenths(lon * 3600 % 60), 23: power, 26: rms, 27: towers,
                         28: "A" if archived else "C", 35: "Y" if directional else "N", 39: "03/15/2021"}
                if directional:
                    cells[25] = round(1.05 * math.sqrt(rms * rms + q * q), 2)
                files["am_ant_sys"].write(record(ANT_SYS, cells))
                spacing = rng.choice([90, 110, 180])
                for n in range(1, towers + 1):
                    top = rng.random() < 0.1
                    t = {1: ant_sys_id, 3: rng.choice([90, 120, 150, 190]), 4: round(rng.uniform(0.5, 2), 3),
                         9: 285 if n > 1 else 0, 10: round(rng.uniform(-180, 180), 1),
                         12: spacing * (n - 1), 13: 1 if top else 0, 18: n, 25: "03/15/2021"}
                    if top:
                        t[14], t[15] = 120, 20
                    files["am_towers"].write(record(TOWERS, t))
                for a in range(augs):
                    files["am_augs"].write(record(AUGS, {1: ant_sys_id, 2: a + 1, 3: 40 + 110 * a,
                                                         4: round(rms * 1.2, 1), 5: 30, 6: "03/15/2021"}))
                ant_sys_id += 1
                modes += 0 if archived else 1
            application_id += 1
    for other in range(4501, 19501):
        files["facility"].write(record(FACILITY, {1: "SPRINGFIELD", 2: "IL", 6: "W%03dFM" % (other % 1000),
                                                  10: "%.1f" % rng.uniform(88, 108), 11: "FM", 15: other,
                                                  30: "03/15/2021"}))
    for f in files.values():
        f.close()
    print("%s: 4500 AM stations, %d current modes, %d antenna systems" % (directory, modes, ant_sys_id - 1))


if __name__ == "__main__":
    main(sys.argv[1])
