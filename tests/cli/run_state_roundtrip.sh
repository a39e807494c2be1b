#!/usr/bin/env bash
# numeryx-cli --state: what one run leaves in the file, the next run starts from.
# usage: run_state_roundtrip.sh CLI
set -uo pipefail
cli=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
state=$folder/state.ini
failures=0

fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

# Prints the output lines of a key run without indentation and trailing comma.
state_lines() {
  "$cli" --state "$state" --keys "" | sed -e 's/^ *//' -e 's/,$//'
}

expect_line() {
  grep -qxF -- "$2" <<<"$1" || fail "$3: no line $2"
}

"$cli" --state "$state" --keys "2 + 3 enter" >/dev/null || fail "first run: exit $?"
[[ -f "$state" ]] || fail "no state file after the first run"
lines=$(state_lines)
expect_line "$lines" '"input": "2+3"' "second run"
expect_line "$lines" '"result": "5"' "second run"

# A failed evaluation still saves, here the mode given with it; a later run keeps that mode
# unless it gives another.
"$cli" --state "$state" --angle rad --eval "1/0" >/dev/null
[[ $? == 1 ]] || fail "--eval 1/0 did not exit 1"
expect_line "$(state_lines)" '"angle": "rad"' "after the failed evaluation"
"$cli" --state "$state" --angle grad --keys "" >/dev/null
expect_line "$(state_lines)" '"angle": "grad"' "after --angle grad"

# A reset forgets every stored entry: the next run starts from the reset state, with the
# modes kept.
"$cli" --state "$state" --keys "7 sto raw:varcycle enter 2nd 0 2 enter" >/dev/null
lines=$(state_lines)
expect_line "$lines" '"history": []' "after the reset"
expect_line "$lines" '"x": 0.0' "after the reset"
expect_line "$lines" '"angle": "grad"' "after the reset"

# A state that cannot be written is an error, not a silent loss.
touch "$folder/file"
errors=$("$cli" --state "$folder/file/state.ini" --keys "1" 2>&1 >/dev/null)
status=$?
[[ $status == 1 ]] || fail "unwritable state: exit $status"
[[ "$errors" == *"cannot write the state"* ]] || fail "unwritable state: no message"

if ((failures > 0)); then
  echo "$failures failures"
  exit 1
fi
echo "the state round trip works"
