#!/bin/bash
# The game killed at random moments of play starts again and keeps what it had saved: the runs, sessions and high
# score never go back, and a clean start after the kill reads the very state that the first start after it found.
# KILLS and KILL_SEED change the count and the moments.
source "$(dirname "$0")/../../lib/played.sh"

kills=${KILLS:-50}
RANDOM=${KILL_SEED:-12}
before=$(saved_state "$played") || fail 'no start on the played game'

# at_least AFTER BEFORE KEY: a count that a kill may not take back.
at_least() {
    local after before
    after=$(jq ".$3" <<< "$1")
    before=$(jq ".$3" <<< "$2")
    ((after >= before)) || fail "kill $kill at $delay ms: $3 went from $before to $after"
}

# The monkey may meet the errors that random play meets by design.
printf '%s\n' 'allow-error Failed to load assets - Fallback to english' "include $lib/monkey_errors.drive" "include $lib/boot.drive" \
    'monkey 1000000' > "$work/play.drive"
for kill in $(seq "$kills"); do
    # From the first frames of the boot to deep in a run or a menu.
    delay=$((RANDOM % 6000 + 50))
    ./drive --seed "$kill" --data-dir "$played" "$work/play.drive" > "$work/play.log" 2>&1 &
    game=$!
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    kill -KILL "$game" 2> /dev/null || { tail -20 "$work/play.log" >&2; fail "kill $kill: the game ended by itself"; }
    wait "$game" 2> /dev/null || true

    after=$(saved_state "$played") || fail "kill $kill at $delay ms: the game does not start again"
    again=$(saved_state "$played") || fail "kill $kill at $delay ms: the second start failed"
    for key in profile.runs profile.highScore highScore; do
        at_least "$after" "$before" "$key"
    done
    at_least "$after" "$before" profile.sessions
    # The start itself counts a session, but nothing else.
    [[ $(jq -c 'del(.profile.sessions)' <<< "$again") == $(jq -c 'del(.profile.sessions)' <<< "$after") ]] ||
        fail "kill $kill at $delay ms: a clean start changed the state from $after to $again"
    before=$again
    echo "kill $kill at $delay ms: $(jq -c '{runs: .profile.runs, highScore, coins: .wallet.Coins}' <<< "$after")"
done
