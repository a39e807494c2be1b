#!/usr/bin/env python3
"""Runs numeryx-cli --keys for every row of a golden file and compares members of its JSON
output by path, so that an expected input line can never be matched by a history entry.

Rows: options ("-" for none), key sequence, and expectations separated by " ; ", each
`PATH = VALUE` with PATH such as `input`, `vars.ans` or `history[0].input` and VALUE in JSON.
usage: run_keys_golden.py CLI GOLDEN_FILE
"""
import json
import re
import subprocess
import sys

MISSING = object()


def member(node, path):
    for name, index in re.findall(r"([^.\[\]]+)|\[(\d+)\]", path):
        if index:
            if not isinstance(node, list) or int(index) >= len(node):
                return MISSING
            node = node[int(index)]
        else:
            if not isinstance(node, dict) or name not in node:
                return MISSING
            node = node[name]
    return node


def same(actual, expected):
    # JSON true is not 1, and 7 is not "7".
    if isinstance(expected, bool) or isinstance(actual, bool):
        return actual is expected
    if isinstance(expected, (int, float)) and isinstance(actual, (int, float)):
        return actual == expected
    return type(actual) is type(expected) and actual == expected


def main():
    cli, golden = sys.argv[1], sys.argv[2]
    rows = failures = 0
    with open(golden, encoding="utf-8") as lines:
        for row in lines:
            row = row.rstrip("\n")
            if not row or row.startswith("#"):
                continue
            options, keys, expected = row.split("\t")
            rows += 1
            args = [] if options == "-" else options.split()
            run = subprocess.run([cli, *args, "--keys", keys], capture_output=True, text=True)
            if run.returncode != 0:
                print(f"FAIL: {keys}: exit {run.returncode}: {run.stderr.strip()}")
                failures += 1
                continue
            state = json.loads(run.stdout)
            for expectation in expected.split(" ; "):
                path, value = (part.strip() for part in expectation.split(" = ", 1))
                actual = member(state, path)
                if actual is MISSING or not same(actual, json.loads(value)):
                    shown = "missing" if actual is MISSING else json.dumps(actual, ensure_ascii=False)
                    print(f"FAIL: {options} | {keys}: {path} is {shown}, expected {value}")
                    failures += 1
    if failures:
        print(f"{failures} failures in {rows} rows of {golden}")
        return 1
    print(f"{rows} rows match {golden}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
