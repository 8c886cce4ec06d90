#!/usr/bin/env bash
# The program tells when it is ready, refuses a port that is taken, and stops cleanly on either signal.
set -euo pipefail
program=$1
data=$(mktemp -d)
trap 'kill "${server:-}" 2>/dev/null || true; rm -rf "$data"' EXIT

for signal in TERM INT; do
    exec {output}< <(exec "$program" --data "$data" --web-port 0 --lang en)
    server=$!
    read -r -u "$output" word _ _ host _ _ game_port
    [ "$word" = ready: ]

    for taken in "--web-port ${host##*:}" "--web-port 0 --game-port $game_port"; do
        # shellcheck disable=SC2086
        if complaint=$("$program" --data "$data" $taken 2>&1); then exit 1; fi
        [[ $complaint == *"cannot be opened"* ]]
    done

    kill -s "$signal" "$server"
    wait "$server"
done
[ -f "$data/accounts/veteran.save" ]
