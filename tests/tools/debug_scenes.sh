#!/bin/bash
# Plays the scripts of the developer builds' test scenes and debug settings with the driver. The settings script runs
# over a data folder whose debug game settings skip the tutorial, as a developer's own copy of them would.
# Usage: debug_scenes.sh SOURCE_DIR DRIVE
set -euo pipefail
source=$1
drive=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# The scripts include the driver's own library.
cd "$source/tests/play"
"$drive" "$source/tests/tools/debug_scenes.drive"

mkdir -p "$data/data/settings"
cat >"$data/data/settings/debug_game_settings.json" <<'JSON'
{ "TutorialState": "Skip" }
JSON
"$drive" --data-dir "$data" "$source/tests/tools/debug_settings.drive"
