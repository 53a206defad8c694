#!/bin/bash
# The main menu's New Year: on the last evening of 2022 fireworks burst over the menu, a few at a time, and a snowball is
# thrown across it and grows; on any other day the menu has neither the bursts nor any left over from the night.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play=$(cd "$(dirname "$0")/../.." && pwd)

./drive --clock 2022-12-31T20:00:00Z - > "$work/eve.log" 2>&1 <<DRIVE ||
include $play/lib/boot.drive
wait-view ui_main_menu_view
expect-state menuEffects.fireworks.active true
wait-state menuEffects.fireworks.bursting >= 1
wait-state menuEffects.fireworks.bursting >= 2
wait-state menuEffects.snowball.scale >= 2.3
${NEW_YEAR_SHOT:+screenshot $NEW_YEAR_SHOT}
DRIVE
    { tail -20 "$work/eve.log" >&2; echo 'FAILED: no fireworks over the menu on New Year'"'"'s Eve' >&2; exit 1; }

./drive - > "$work/day.log" 2>&1 <<DRIVE ||
include $play/lib/boot.drive
wait-view ui_main_menu_view
frames 120
expect-state menuEffects.fireworks.active false
expect-state menuEffects.fireworks.bursting 0
DRIVE
    { tail -20 "$work/day.log" >&2; echo 'FAILED: fireworks over the menu on an ordinary day' >&2; exit 1; }
echo 'fireworks over the menu on New Year'"'"'s Eve only'
