#!/bin/bash
# A new player whose game is killed while a screen of the consent flow waits starts again at the first screen whose
# answer was not kept, passes the rest of the flow and reaches the menu with the answers given.
set -euo pipefail

lib=$(cd "$(dirname "$0")/../../lib" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The screen that waits when the game is killed, what was answered before it (lines parted by ";"), and the screen
# that the next start asks first: the age is kept as soon as it is given, the notice is never kept.
cases=(
    'age||age'
    "handling|include $lib/consent_age.drive|handling"
    "consent|include $lib/consent_age.drive;tap handlingOkButton|handling"
)
for case in "${cases[@]}"; do
    IFS='|' read -r waiting answered first <<< "$case"
    data=$work/$waiting
    {
        [[ -z $answered ]] || tr ';' '\n' <<< "$answered"
        printf '%s\n' "wait-state consent.asking $waiting" 'remember frame' 'wait-limit 36000' 'wait-state frame < 0'
    } > "$work/killed.drive"
    ./drive --data-dir "$data" "$work/killed.drive" > "$work/killed.log" 2>&1 &
    game=$!
    # The driver notes the frame once the screen waits; the game is killed right after.
    for _ in $(seq 600); do
        [[ -e $data/data/driver_notes.json ]] && break
        kill -0 "$game" 2> /dev/null || { tail -20 "$work/killed.log" >&2; fail "$waiting: the game ended by itself"; }
        sleep 0.05
    done
    [[ -e $data/data/driver_notes.json ]] || fail "$waiting: the screen never waited"
    kill -KILL "$game"
    wait "$game" 2> /dev/null || true

    printf '%s\n' "wait-state consent.asking $first" "include $lib/boot.drive" 'expect-state consent.age 65' \
        'expect-state consent.answer true' 'expect-state consent.asking ""' > "$work/next.drive"
    ./drive --data-dir "$data" "$work/next.drive" > "$work/next.log" 2>&1 ||
        { tail -20 "$work/next.log" >&2; fail "killed at $waiting: the next start does not pass the flow"; }
    echo "killed at $waiting: the next start asked $first first and reached the menu"
done
