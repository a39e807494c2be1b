#!/usr/bin/env bash
# Runs numeryx-cli --eval for every row of a golden file and compares stdout and exit code.
# Rows: options, line, expected stdout, expected exit code, separated by tabs; "-" stands for
# no options, a line "(none)" for no --eval at all, and the output "(usage)" for a usage error
# (nothing on stdout, a message on stderr).
# usage: run_eval_golden.sh CLI GOLDEN_FILE
set -uo pipefail
cli=$1
golden=$2
rows=0
failures=0
while IFS= read -r row; do
  [[ -z "$row" || "$row" == \#* ]] && continue
  # Split at every tab: read would merge neighbouring tabs and lose an empty field.
  mapfile -t fields < <(printf '%s\n' "$row" | tr '\t' '\n')
  options=${fields[0]} line=${fields[1]} expected=${fields[2]} code=${fields[3]}
  rows=$((rows + 1))
  args=()
  [[ "$options" != "-" ]] && read -r -a args <<<"$options"
  [[ "$line" != "(none)" ]] && args+=(--eval "$line")
  actual=$("$cli" "${args[@]}" 2>/tmp/numeryx-eval-stderr.$$)
  status=$?
  errors=$(cat /tmp/numeryx-eval-stderr.$$)
  if [[ "$expected" == "(usage)" ]]; then
    [[ -z "$actual" && -n "$errors" ]] && ok=1 || ok=0
  else
    [[ "$actual" == "$expected" ]] && ok=1 || ok=0
  fi
  if [[ $ok == 0 || "$status" != "$code" ]]; then
    echo "FAIL: $options | $line: got '$actual' (exit $status), want '$expected' (exit $code)"
    failures=$((failures + 1))
  fi
done <"$golden"
rm -f /tmp/numeryx-eval-stderr.$$
if ((failures > 0)); then
  echo "$failures of $rows rows failed in $golden"
  exit 1
fi
echo "$rows rows match $golden"
