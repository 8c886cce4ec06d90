#!/usr/bin/env bash
# Compiles each case of a file: case 0 must build, and every case from 1 to the last must fail on the rule that the
# file names, so that a case that fails for another reason (a typo, a missing header) does not pass for a refusal.
# Usage: refused.sh FILE LAST RULE COMPILER FLAGS...
set -uo pipefail
file=$1 last=$2 rule=$3
shift 3
faults=0
for case in $(seq 0 "$last"); do
    output=$("$@" -fsyntax-only -DCASE="$case" "$file" 2>&1)
    built=$?
    if [ "$case" -eq 0 ] && [ $built -ne 0 ]; then
        echo "case 0 must build:"
        echo "$output" | head -40
        faults=$((faults + 1))
    elif [ "$case" -ne 0 ] && [ $built -eq 0 ]; then
        echo "case $case builds, and must not"
        faults=$((faults + 1))
    elif [ "$case" -ne 0 ] && ! grep -q "$rule" <<<"$output"; then
        echo "case $case fails, but not on $rule:"
        echo "$output" | grep -m5 "error"
        faults=$((faults + 1))
    fi
done
[ $faults -eq 0 ] && echo "case 0 builds; cases 1 to $last are refused by $rule"
exit $((faults > 0))
