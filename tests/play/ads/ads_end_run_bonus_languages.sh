#!/bin/bash
# The tag of a video's bonus coins at the run's end, in the languages whose caption is longest: Russian and Spanish take
# two lines, Japanese one that only just fits. Each reads at reading size, clear of the best run below the coins.
set -euo pipefail

source "$(dirname "$0")/../lib/shapes.sh"

for language in ru es ja; do
    play_views end_run_bonus_views "the bonus coins' tag" "" 540x960 "$language"
done
