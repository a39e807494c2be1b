#!/usr/bin/env python3
"""The key reference of numeryx-cli --list-keys, the README and the manual page: one table.

Usage: check_key_reference.py NUMERYX_CLI README.md numeryx-cli.1
"""
import re
import subprocess
import sys


def readme_table(text):
    section = text.split("### Key identifiers", 1)
    if len(section) != 2:
        return None
    block = re.search(r"```\n(.*?)```", section[1], re.S)
    return block.group(1) if block else None


def man_table(text):
    section = text.split(".SH KEY IDENTIFIERS", 1)
    if len(section) != 2:
        return None
    block = re.search(r"^\.nf\n(.*?)^\.fi$", section[1], re.S | re.M)
    if not block:
        return None
    lines = block.group(1).splitlines()
    return "".join(l.removeprefix("\\&").replace("\\-", "-").replace("\\e", "\\") + "\n"
                   for l in lines)


def main():
    cli, readme, man = sys.argv[1:4]
    listed = subprocess.run([cli, "--list-keys"], capture_output=True, text=True,
                            encoding="utf-8", check=True).stdout
    failures = []
    lines = listed.splitlines()
    if len(lines) < 60 or not all(len(l.split()) >= 2 for l in lines[1:]):
        failures.append("--list-keys prints too little or lines without a label:\n" + listed)
    for name, table in (("README.md", readme_table(open(readme, encoding="utf-8").read())),
                        ("numeryx-cli.1", man_table(open(man, encoding="utf-8").read()))):
        if table is None:
            failures.append(f"{name}: no key identifier table")
        elif table != listed:
            diff = [f"  {a!r} | {b!r}" for a, b in zip(table.splitlines(), lines) if a != b]
            failures.append(f"{name}: the table differs from --list-keys (file | cli):\n"
                            + "\n".join(diff[:10] or ["  (line count differs)"]))
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
