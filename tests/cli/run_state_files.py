#!/usr/bin/env python3
"""numeryx-cli --state with files it did not write: files of other programs, folders and
unwritable paths are refused or reported without losing anything, and hostile state files
load what is valid within seconds. A store of format 1 (the checked-in fixture) loads; one of a
newer format is refused and left as it is.
usage: run_state_files.py CLI FORMAT1_FIXTURE
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

failures = []


def run(cli, state, keys="", timeout=60):
    return subprocess.run([cli, "--state", state, "--keys", keys], capture_output=True,
                          timeout=timeout)


def expect(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def refused(cli, folder):
    """Existing files that are not ours: exit 2, a message naming the file, the file as it was."""
    foreign = {
        "desktop.ini": b"[Desktop Entry]\nName=Notes\n",
        "notes.txt": b"shopping: milk, bread\n",
        "garbage.bin": bytes(range(256)) * 64,
        "calc_only_in_a_value.ini": b"[General]\nname=calc_angle\n",
        "calc_key_in_a_group.ini": b"[other]\ncalc_angle=rad\n",
    }
    for name, content in foreign.items():
        path = os.path.join(folder, name)
        with open(path, "wb") as f:
            f.write(content)
        result = run(cli, path, "1 enter")
        expect(result.returncode == 2, f"{name}: exit {result.returncode}, not 2")
        expect(path.encode() in result.stderr and b"not a state file" in result.stderr,
               f"{name}: message {result.stderr!r}")
        with open(path, "rb") as f:
            expect(f.read() == content, f"{name}: changed")


def unusable_paths(cli, folder):
    """A folder, and a path below a file: a message and exit 1 or 2; the good store survives."""
    good = os.path.join(folder, "good.ini")
    run(cli, good, "4 + 5 enter")
    with open(good, "rb") as f:
        before = f.read()
    os.mkdir(os.path.join(folder, "a folder"))
    for path in [os.path.join(folder, "a folder"), os.path.join(good, "state.ini")]:
        result = run(cli, path, "1 enter")
        expect(result.returncode in (1, 2), f"{path}: exit {result.returncode}")
        expect(b"numeryx-cli: " in result.stderr, f"{path}: no message")
    expect(os.path.isdir(os.path.join(folder, "a folder")), "the folder went away")
    with open(good, "rb") as f:
        expect(f.read() == before, "the good store changed")


def hostile(cli, folder):
    """Our keys with hostile values: what is valid loads, lists are capped, nothing hangs."""
    path = os.path.join(folder, "hostile.ini")
    with open(path, "w", encoding="utf-8", errors="surrogatepass") as f:
        f.write("[General]\ncalc_angle=rad\n")
        # Quoted as the store writes texts with commas.
        f.write('calc_list1="[' + ",".join(["7"] * 1_000_000) + ']"\n')
        f.write("calc_list2=" + "[" * 1_000_000 + "]" * 1_000_000 + "\n")
        f.write('calc_history=[{"input":"\\ud800","result":"1"}]\n')
        f.write("calc_func_f=\ud800\udc00\udc00\n")
        f.write("calc_vars=" + "[" * 80_000_000 + "\n")
    expect(os.path.getsize(path) > 80_000_000, "the hostile file is too small")
    result = run(cli, path)
    expect(result.returncode == 0, f"hostile file: exit {result.returncode} {result.stderr!r}")
    if result.returncode == 0:
        state = json.loads(result.stdout)
        expect(state["modes"]["angle"] == "rad", "hostile file: the angle mode did not load")
        expect(state["lists"][0] == [7.0] * 50, "hostile file: L1 is not capped at 50 numbers")
        expect(state["lists"][1] == [], "hostile file: L2 is not empty")
    with open(path, "wb") as f:
        f.write(b"calc_angle=grad\n" + os.urandom(1 << 20) + b"\ncalc_base=hex\n")
    result = run(cli, path)
    expect(result.returncode == 0, f"binary file: exit {result.returncode} {result.stderr!r}")


def formats(cli, folder, fixture):
    """The format-1 fixture loads and is written back as format 1; a newer format is refused
    with a message, before any key and whatever the keys, and the file stays byte for byte."""
    path = os.path.join(folder, "format1.ini")
    shutil.copyfile(fixture, path)
    result = run(cli, path, "2nd mode")
    expect(result.returncode == 0, f"format 1: exit {result.returncode} {result.stderr!r}")
    if result.returncode == 0:
        state = json.loads(result.stdout)
        expect(state["modes"]["angle"] == "rad", "format 1: the angle mode did not load")
        expect(state["modes"]["theme"] == "original", "format 1: the theme did not load")
        expect(state["vars"]["x"] == 7.0, "format 1: x did not load")
        expect(state["history"][0] == {"input": "2+4", "result": "6"},
               f"format 1: history {state['history'][:1]}")
        expect(state["lists"][0] == [4.0, 5.0], "format 1: L1 did not load")
        expect(state["storedOp"] == "+2", "format 1: the stored operation did not load")
    with open(path, "rb") as f:
        expect(b"calc_format=1" in f.read(), "format 1: not written back as format 1")

    newer = os.path.join(folder, "format2.ini")
    with open(fixture, "rb") as f:
        content = f.read().replace(b"calc_format=1", b"calc_format=2")
    with open(newer, "wb") as f:
        f.write(content)
    for keys in ["", "1 + 1 enter", "2nd 0 2 enter"]:
        result = run(cli, newer, keys)
        expect(result.returncode == 2, f"format 2, keys {keys!r}: exit {result.returncode}")
        expect(newer.encode() in result.stderr and b"newer version" in result.stderr,
               f"format 2: message {result.stderr!r}")
        with open(newer, "rb") as f:
            expect(f.read() == content, f"format 2, keys {keys!r}: the file changed")


def main():
    cli = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        refused(cli, folder)
        unusable_paths(cli, folder)
        hostile(cli, folder)
        formats(cli, folder, sys.argv[2])
    if failures:
        print(len(failures), "failures")
        return 1
    print("foreign, unusable and hostile state files are handled")
    return 0


if __name__ == "__main__":
    sys.exit(main())
