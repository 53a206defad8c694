#!/bin/bash
# Two devices with data folders of their own share one backend: the second, connecting the same account, takes over
# the calendar's missed day that the first paid for, and the score of the run that it played in the city it travelled
# to on the world tour.
set -euo pipefail
lib=$(cd "$(dirname "$0")/.." && pwd)/lib
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$lib/clock.sh"
# The week's calendar starts on Monday, so a player who first comes by on a Monday has no missed day yet: that device
# looks a day ahead to pay for Monday's gift, and comes back to today before it signs in.
ahead='frames 1'
back='frames 1'
if [[ $(date -u -d "$clock" +%u) == 1 ]]; then
    ahead='advance-clock 86400'
    back='advance-clock -86400'
fi
sed "s/^LOOK_AHEAD$/$ahead/; s/^COME_BACK$/$back/; s|include boot.drive|include $lib/boot.drive|; s|include connect_gifts.drive|include $lib/connect_gifts.drive|" \
    "$lib/missed_day_tour_cloud_first.drive" > "$work/first.drive"
sed "s|include boot.drive|include $lib/boot.drive|" "$lib/missed_day_tour_cloud_second.drive" > "$work/second.drive"
bash "$lib/two_devices.sh" "$work/first.drive" "$work/second.drive"
