#!/usr/bin/env bash
# A monkey's printed run, plain and hostile, plays again as it stands, to the screen on which the run ended.
set -euo pipefail
drive=$1
opening=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for hostile in "" --hostile; do
    # shellcheck disable=SC2086
    "$drive" --lang en --monkey 3 --steps 300 $hostile "$opening" >"$scratch/run.script"
    grep -q '^# reached [0-9]* of [0-9]* screens$' "$scratch/run.script"
    grep -q '^scene ' "$scratch/run.script"
    "$drive" --lang en "$scratch/run.script" >/dev/null
done
