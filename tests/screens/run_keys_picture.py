#!/usr/bin/env python3
"""numeryx --keys-picture: writes a PNG at twice the picture's size or an SVG by the file's
extension, and refuses an unknown key or extension with status 2, a message and no file."""
import os
import struct
import subprocess
import sys
import tempfile

numeryx = sys.argv[1]
failures = []
# Seven keys in one row: 2 · 14 + 7 · 56 + 6 · 10 wide, 2 · 14 + 52 high, in logical pixels.
KEYS = "2 frac 3 right + 1 enter"
WIDTH, HEIGHT = 480, 80


def run(*args):
    return subprocess.run([numeryx, *args], capture_output=True, text=True, timeout=60,
                          env=dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime))


with tempfile.TemporaryDirectory() as root:
    runtime = os.path.join(root, "run")
    os.mkdir(runtime, 0o700)

    png = os.path.join(root, "keys.png")
    done = run("--keys-picture", png, "--keys", KEYS, "--theme", "original")
    if done.returncode != 0:
        failures.append(f"PNG: exit {done.returncode}: {done.stderr}")
    else:
        with open(png, "rb") as f:
            head = f.read(24)
        size = struct.unpack(">II", head[16:24]) if head[:8] == b"\x89PNG\r\n\x1a\n" else None
        if size != (2 * WIDTH, 2 * HEIGHT):
            failures.append(f"PNG: size {size}, expected {(2 * WIDTH, 2 * HEIGHT)}")

    svg = os.path.join(root, "keys.SVG")
    done = run("--keys-picture", svg, "--keys", KEYS)
    if done.returncode != 0:
        failures.append(f"SVG: exit {done.returncode}: {done.stderr}")
    else:
        text = open(svg, encoding="utf-8").read()
        if "<svg" not in text or f'viewBox="0 0 {WIDTH} {HEIGHT}"' not in text:
            failures.append("SVG: no <svg> of the picture's size: " + text[:300])

    for args, message in (
            (("--keys-picture", os.path.join(root, "unknown.png"), "--keys", "7 nokey"),
             'no key answers to "nokey"'),
            (("--keys-picture", os.path.join(root, "keys.gif"), "--keys", "7"),
             "writes a .png or an .svg file"),
            (("--keys-picture", os.path.join(root, "nokeys.png")), "--keys-picture needs --keys")):
        done = run(*args)
        if done.returncode != 2 or message not in done.stderr:
            failures.append(f"{args}: exit {done.returncode}, stderr {done.stderr!r}")
        if os.path.exists(args[1]):
            failures.append(f"{args}: wrote {args[1]}")

for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
