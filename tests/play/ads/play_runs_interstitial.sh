#!/bin/bash
# The driver's play-runs leaves each run back to the menu as a player does, also when an interstitial comes up over the
# menu on the way: the played game, started again an hour later, gets one after its first run, which play-runs waits
# out and closes before it starts the next.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play=$(cd "$(dirname "$0")/.." && pwd)

./drive --data-dir "$work/game" "$play/lib/played.drive" > "$work/played.log" 2>&1 ||
    { tail -20 "$work/played.log" >&2; echo 'FAILED: the played game did not play' >&2; exit 1; }
./drive --clock 2025-01-15T13:00:00Z --data-dir "$work/game" - > "$work/runs.log" 2>&1 <<DRIVE ||
include $play/lib/boot.drive
wait-view ui_main_menu_view
play-runs 2 40
expect-state ads.impressions >= 1
expect-state ads.onScreen null
expect-state views.top ui_main_menu_view
DRIVE
    { tail -20 "$work/runs.log" >&2; echo 'FAILED: the runs did not come back to the menu' >&2; exit 1; }
echo 'two runs back to the menu, past an interstitial'
