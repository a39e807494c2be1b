#!/usr/bin/env python3
"""Starts the window twice on one store: the second start ends at once with status 0 and the
first keeps running; after the first is killed, its socket does not block the next start."""
import os
import socket
import subprocess
import sys
import tempfile
import time

numeryx = sys.argv[1]
failures = []


def wait_until(condition, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.05)
    return False


def answers(path):
    probe = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        probe.connect(path)
        return True
    except OSError:
        return False
    finally:
        probe.close()


with tempfile.TemporaryDirectory() as root:
    runtime = os.path.join(root, "run")
    os.mkdir(runtime, 0o700)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime,
               XDG_CONFIG_HOME=os.path.join(root, "config"))

    def sockets():
        return [os.path.join(runtime, n) for n in os.listdir(runtime) if n.startswith("numeryx-")]

    def second_start():
        run = subprocess.run([numeryx], env=env, capture_output=True, text=True, timeout=30)
        if run.returncode != 0 or "already open" not in run.stderr:
            failures.append(f"second start: status {run.returncode}, stderr {run.stderr!r}")

    first = subprocess.Popen([numeryx], env=env, stderr=subprocess.DEVNULL)
    try:
        if not wait_until(lambda: sockets() and answers(sockets()[0])):
            failures.append("the first window never listened")
        else:
            second_start()
            if first.poll() is not None:
                failures.append(f"the first window ended with {first.returncode}")
    finally:
        first.kill()
        first.wait()

    stale = sockets()
    if len(stale) != 1 or answers(stale[0]):
        failures.append(f"expected one dead socket after the kill, found {stale}")
    third = subprocess.Popen([numeryx], env=env, stderr=subprocess.DEVNULL)
    try:
        if not wait_until(lambda: answers(stale[0]) if stale else False):
            failures.append(f"the start after a kill did not take the socket over "
                            f"(status {third.poll()})")
        else:
            second_start()
    finally:
        third.kill()
        third.wait()

for failure in failures:
    print(failure)
print(f"{0 if failures else 1} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
