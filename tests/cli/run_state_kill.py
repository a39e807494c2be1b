#!/usr/bin/env python3
"""numeryx-cli --state killed at random moments, saving included: the file always loads and
holds the state before the killed run or the state after it, never anything else.
usage: run_state_kill.py CLI [RUNS]
"""
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time


def newest_input(cli, state):
    try:
        # A run takes well under a second: one that waits for a lock left by the killed run
        # would freeze the window at its next start just as long.
        result = subprocess.run([cli, "--state", state, "--keys", ""], capture_output=True,
                                timeout=10)
    except subprocess.TimeoutExpired:
        return None, "the next run hung"
    if result.returncode != 0:
        return None, result.stderr.decode(errors="replace")
    history = json.loads(result.stdout)["history"]
    return (history[0]["input"] if history else ""), ""


def main():
    cli = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    rng = random.Random(19)
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        state = os.path.join(folder, "state.ini")
        subprocess.run([cli, "--state", state, "--keys", "1 enter"], check=True,
                       capture_output=True)
        # How long a whole run takes, so that the kills spread over all of it.
        start = time.monotonic()
        subprocess.run([cli, "--state", state, "--keys", "1 enter"], check=True,
                       capture_output=True)
        span = time.monotonic() - start
        old, killed = "1", 0
        for run in range(runs):
            new = str(run + 2)
            process = subprocess.Popen([cli, "--state", state, "--keys", f"{new} enter"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(rng.uniform(0, 1.2 * span))
            if process.poll() is None:
                process.send_signal(signal.SIGKILL)
                killed += 1
            process.wait()
            loaded, error = newest_input(cli, state)
            if loaded not in (old, new):
                failures += 1
                print(f"FAIL: run {run}: newest entry {loaded!r}, not {old!r} or {new!r} {error}")
            old = loaded if loaded is not None else old
    print(f"{runs} runs, {killed} killed before their end, {failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
