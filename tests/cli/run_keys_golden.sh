#!/usr/bin/env bash
# Runs numeryx-cli --keys for every row of a golden file and looks for the expected members
# in its JSON output.
# Rows: options ("-" for none), key sequence, expected lines of the output separated by " ; "
# (each compared without indentation and trailing comma), separated by tabs.
# usage: run_keys_golden.sh CLI GOLDEN_FILE
set -uo pipefail
cli=$1
golden=$2
rows=0
failures=0
while IFS= read -r row; do
  [[ -z "$row" || "$row" == \#* ]] && continue
  mapfile -t fields < <(printf '%s\n' "$row" | tr '\t' '\n')
  options=${fields[0]} keys=${fields[1]} expected=${fields[2]}
  rows=$((rows + 1))
  args=()
  [[ "$options" != "-" ]] && read -r -a args <<<"$options"
  output=$("$cli" "${args[@]}" --keys "$keys")
  status=$?
  lines=$(printf '%s\n' "$output" | sed -e 's/^ *//' -e 's/,$//')
  if [[ $status != 0 ]]; then
    echo "FAIL: $keys: exit $status"
    failures=$((failures + 1))
    continue
  fi
  while IFS= read -r fragment; do
    if ! grep -qxF -- "$fragment" <<<"$lines"; then
      echo "FAIL: $options | $keys: no line $fragment"
      failures=$((failures + 1))
    fi
  done < <(printf '%s\n' "$expected" | sed 's/ ; /\n/g')
done <"$golden"
if ((failures > 0)); then
  echo "$failures failures in $rows rows of $golden"
  exit 1
fi
echo "$rows rows match $golden"
