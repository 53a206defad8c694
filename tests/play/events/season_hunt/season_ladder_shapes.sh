#!/bin/bash
# lib/season_ladder_wide.drive on a squat tablet's screen, whose canvas is wider than a phone's: the ladder's tiers
# stand in the middle at a phone's width.
set -euo pipefail

script="$(dirname "$0")/../../lib/season_ladder_wide.drive"
if ! ./drive --size 768x1024 "$script" > /tmp/season_ladder_wide.log 2>&1; then
    tail -20 /tmp/season_ladder_wide.log >&2
    echo "FAILED: the season's ladder at 768x1024" >&2
    exit 1
fi
