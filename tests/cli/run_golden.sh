#!/usr/bin/env bash
# Feeds the input column of a golden file to numeryx-cli and compares every output line.
# usage: run_golden.sh CLI GOLDEN_FILE [CLI OPTIONS...]
set -euo pipefail
cli=$1
golden=$2
shift 2

inputs=$(grep -v '^#' "$golden" | cut -f1)
expected=$(grep -v '^#' "$golden" | cut -f2)
actual=$(printf '%s\n' "$inputs" | "$cli" "$@")

if [[ "$actual" != "$expected" ]]; then
  diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") || true
  echo "golden mismatch in $golden"
  exit 1
fi
echo "$(printf '%s\n' "$expected" | wc -l) lines match $golden"
