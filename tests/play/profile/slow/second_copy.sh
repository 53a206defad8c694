#!/bin/bash
# A second copy of the game on a data folder that the first is using refuses to start, and leaves the first's data
# whole: the first goes on to save, and a later start finds what it saved.
source "$(dirname "$0")/../../lib/played.sh"

mkfifo "$work/first.in"
./drive --data-dir "$played" - < "$work/first.in" > "$work/first.log" 2>&1 &
first=$!
exec 3> "$work/first.in"
trap 'exec 3>&-; kill "$first" 2> /dev/null || true; rm -rf "$work"' EXIT
printf '%s\n' "include $lib/boot.drive" 'wait-state profile.saving false' 'state' >&3
for _ in $(seq 300); do
    grep -q '^{' "$work/first.log" && break
    kill -0 "$first" 2> /dev/null || { cat "$work/first.log" >&2; fail 'the first copy ended'; }
    sleep 0.1
done
before=$(grep '^{' "$work/first.log" | jq -cS '{profile, wallet, highScore, settings}')
[[ -n $before ]] || fail 'the first copy did not boot'
listing=$(cd "$played" && find . -type f | sort)

if ./drive --data-dir "$played" "$lib/saved.drive" > "$work/second.log" 2>&1; then
    fail 'a second copy started on a data folder in use'
fi
grep -q 'Another copy of the game is using' "$work/second.log" || { cat "$work/second.log" >&2; fail 'no refusal'; }
[[ $(cd "$played" && find . -type f | sort) == "$listing" ]] ||
    fail 'the second copy made files in the data folder'

# The first plays on and saves, then quits.
printf '%s\n' 'tap playButton' 'wait-state runnerState Playing' 'wait-state runnerState MainMenu' \
    'wait-state profile.saving false' 'state' >&3
exec 3>&-
wait "$first" || { tail -20 "$work/first.log" >&2; fail 'the first copy failed after the second tried'; }
saved=$(grep '^{' "$work/first.log" | tail -1 | jq -cS '{profile, wallet, highScore, settings}')
after=$(saved_state "$played") || fail 'no start after the first copy quit'
[[ $(jq -c 'del(.profile.sessions)' <<< "$after") == $(jq -c 'del(.profile.sessions)' <<< "$saved") ]] ||
    fail "the first saved $saved, and a later start found $after"
[[ $(jq .profile.runs <<< "$saved") -gt $(jq .profile.runs <<< "$before") ]] || fail 'the first copy played no run'
echo "refused; the first copy saved $(jq -c '.profile' <<< "$saved")"
