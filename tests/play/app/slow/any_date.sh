#!/bin/bash
# The scripts whose game turns on the date, played under nine clocks: each day of one week, a year's last day and a
# leap day. The scripts that share one backend between devices give it their clock (PLAY_CLOCK, lib/clock.sh): the
# calendar's tile of the day, the missed days before it, the week's top-run rivals, the daily challenge and the season.
# The new player's first run meets the goal that the day brings. Every other script plays at the driver's fixed clock.
set -euo pipefail
play=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

clocks=(2027-06-07T12:00:00Z 2027-06-08T12:00:00Z 2027-06-09T12:00:00Z 2027-06-10T12:00:00Z 2027-06-11T12:00:00Z
    2027-06-12T12:00:00Z 2027-06-13T12:00:00Z 2026-12-31T12:00:00Z 2028-02-29T12:00:00Z)
shared=(events/events_cloud.sh events/missed_day_tour_cloud.sh events/hunts/word_hunt_cloud.sh
    profile/cloud/cloud_save.sh progress/top_run/top_run_cloud.sh progress/missions/missions_cloud.sh
    progress/quests/quests_cloud.sh messaging/mailbox/mail_two_players.sh)

# One clock's scripts, one after another; the clocks run side by side, a few at a time.
play_at() {
    local clock=$1 log
    for script in "${shared[@]}" app/new_player.drive; do
        log="$work/$clock-$(basename "$script").log"
        if [[ $script == *.sh ]]; then
            PLAY_CLOCK=$clock bash "$play/$script" > "$log" 2>&1 || { echo "FAILED at $clock: $script"; tail -5 "$log"; }
        else
            ./drive --clock "$clock" "$play/$script" > "$log" 2>&1 || { echo "FAILED at $clock: $script"; tail -5 "$log"; }
        fi
    done
}

for clock in "${clocks[@]}"; do
    play_at "$clock" > "$work/$clock.result" &
    while (($(jobs -rp | wc -l) >= 3)); do
        wait -n
    done
done
wait
failed=0
for clock in "${clocks[@]}"; do
    if [[ -s $work/$clock.result ]]; then
        cat "$work/$clock.result"
        failed=1
    else
        echo "passed at $clock: ${#shared[@]} shared-backend scripts and the new player"
    fi
done
exit $failed
