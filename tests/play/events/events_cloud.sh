#!/bin/bash
# Two devices with data folders of their own share one backend: the second, connecting the same account, takes over
# the calendar day and the season's tier that the first claimed.
set -euo pipefail
lib=$(cd "$(dirname "$0")/.." && pwd)/lib
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$lib/clock.sh"
# Today's tile of the week's calendar is that of the clock's weekday (Monday the first).
sed "s/TODAY_TILE/day$(date -u -d "$clock" +%u)/; s|include boot.drive|include $lib/boot.drive|; s|include connect_gifts.drive|include $lib/connect_gifts.drive|" \
    "$lib/events_cloud_first.drive" > "$work/first.drive"
bash "$lib/two_devices.sh" "$work/first.drive" "$lib/events_cloud_second.drive"
