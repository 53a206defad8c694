#!/bin/bash
# The menu's hint at racing friends on a weekend, when a second offer stands in the offers' column above the free token
# box: the hint still fits below them both, clear of the season's tile, on a phone's screen, a squat tablet's and a
# tall, narrow one's, and its tap leads to racing friends.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(cd "$(dirname "$0")" && pwd)
printf '%s\n' "include $here/menu_social_hint.drive" "expect-apart socialHint promotions/second" \
    "tap socialButton" "wait-view ui_ftue_facebook_view" "expect-text Race your friends" > "$work/check.drive"
for size in 540x960 768x1024 480x1080; do
    ./drive --clock 2025-01-18T12:00:00Z --size "$size" "$work/check.drive" > "$work/check.log" 2>&1 ||
        { tail -20 "$work/check.log" >&2; echo "FAILED: the menu's hint at racing friends at $size" >&2; exit 1; }
done
