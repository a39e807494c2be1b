#!/usr/bin/env python3
"""Types NIST StRD data sets into the data editor through numeryx-cli's keys, runs a regression
through the STAT-REG menu and compares the results rows with the certified values rounded to
the ten significant digits the display shows.
usage: run_nist_keys.py CLI DATA_DIR
"""
import json
import re
import subprocess
import sys
from decimal import Decimal, ROUND_HALF_EVEN

# data set, menu item, certified parameter per result label
CASES = [
    ("Norris.dat", "4", {"a": "B1", "b": "B0"}),
    ("Pontius.dat", "7", {"a": "B2", "b": "B1", "c": "B0"}),
    ("NoInt1.dat", "5", {"a": "B1"}),
]


def read(path):
    lines = open(path).read().splitlines()
    start = max(i for i, line in enumerate(lines) if re.match(r"\s*Data:\s+y\s+x", line))
    pairs = [line.split() for line in lines[start + 1:] if line.strip()]
    certified = {}
    for line in lines:
        match = re.match(r"\s*(B\d)\s+(\S+)\s+\S+", line)
        if match and match.group(1) not in certified:
            certified[match.group(1)] = match.group(2)
    return pairs, certified


def typed(number):
    return ["neg" if c == "-" else c for c in number] + ["enter"]


def rounded(text):
    value = Decimal(text.replace("E", "e"))
    return float(f"{value:.9e}")


def main():
    cli, data = sys.argv[1], sys.argv[2]
    failures = 0
    for name, item, expected in CASES:
        pairs, certified = read(f"{data}/{name}")
        keys = ["data"]
        for _, x in pairs:
            keys += typed(x)
        keys.append("right")
        for y, _ in pairs:
            keys += typed(y)
        keys += ["2nd", "mode", "2nd", "data", item, "down", "down", "down", "down", "enter"]
        out = json.loads(subprocess.run([cli, "--keys", " ".join(keys)], capture_output=True,
                                        text=True, check=True).stdout)
        rows = {row["label"]: row["value"] for row in out["stat"]["results"][1:]}
        if out["view"] != "statResults" or out["lists"][0] == [] or len(out["lists"][1]) != len(pairs):
            print(f"{name}: view {out['view']}, error {out['error']}")
            failures += 1
            continue
        for label, parameter in expected.items():
            shown = rows.get(label)
            want = rounded(certified[parameter])
            if shown is None or float(shown.replace("E", "e")) != want:
                print(f"{name}: {label} shows {shown}, certified {parameter} {certified[parameter]}")
                failures += 1
            else:
                print(f"{name}: {label} = {shown} ({parameter} {certified[parameter]})")
    sys.exit(1 if failures else 0)


main()
