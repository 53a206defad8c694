#!/bin/bash
# Every script relies on the driver to fail when it should, and to say where.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# fails_with MESSAGE LINE...
fails_with() {
    local message=$1 output
    shift
    printf '%s\n' "$@" > "$work/script"
    if output=$(./drive "$work/script" 2>&1); then fail "passed: $*"; fi
    [[ $output == *"$message"* ]] || fail "no '$message' in: $output"
}

fails_with 'script:3: dance: no such command' '# comment' '' 'dance'
fails_with 'too many arguments' 'wait-limit 1 2'
fails_with 'go round in a circle' 'include script'
fails_with 'never came' 'expect-error boom'
fails_with 'script:1: load-scene nowhere' 'load-scene nowhere'
fails_with 'after 0.1 s, the view is not open' 'wait-limit 0.1' 'wait-view Nowhere'
fails_with 'script:2: expect-state frame > 1: frame is 1' 'restart' 'expect-state frame > 1'
fails_with 'it is hidden' 'load-scene input_check' 'wait-limit 0' 'tap tapLamp'
fails_with 'covered by screen/tapLamp' 'load-scene input_check' 'wait-limit 0' 'tap button' 'tap covered'

# A restart keeps the clock, the network and the place in the input, and starts the frames over.
output=$(./drive --clock 2030-05-06T07:08:09Z - <<'SCRIPT'
network off
advance-clock 3600
frames 60
focus off
expect-state device.focused false
restart
expect-state frame 1
expect-state device.online false
state
SCRIPT
)
[[ $output == *'"clock":"2030-05-06T08:08:10"'* ]] || fail "after the restart: $output"

# Equal arguments give an equal game, down to the particles.
for name in first second; do
    printf '%s\n' 'load-scene showcase' 'key left' 'tap roundButton' 'frames 20' "screenshot $work/$name.png" |
        ./drive --size 180x320 -
done
cmp "$work/first.png" "$work/second.png" || fail 'two equal runs drew different pictures'
