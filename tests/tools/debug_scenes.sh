#!/bin/bash
# Plays the scripts of the developer builds' test scenes, animation previewer and debug settings with the driver. The
# settings scripts run over data folders whose debug game settings skip the tutorial, or inject test content, as a
# developer's own copy of them would.
# Usage: debug_scenes.sh SOURCE_DIR DRIVE
set -euo pipefail
source=$1
drive=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# The scripts include the driver's own library.
cd "$source/tests/play"
"$drive" "$source/tests/tools/debug_scenes.drive"
"$drive" "$source/tests/tools/previewer.drive"

mkdir -p "$data/data/settings"
cat >"$data/data/settings/debug_game_settings.json" <<'JSON'
{ "TutorialState": "Skip" }
JSON
"$drive" --data-dir "$data" "$source/tests/tools/debug_settings.drive"

# Test content: a promotion of one courier and one board, with the crew's lists narrowed to it, one kind at a time.
content_settings() {
    rm -rf "$data/data"
    mkdir -p "$data/data/settings"
    cat >"$data/data/settings/debug_game_settings.json" <<JSON
{ "InjectedPromotionCharacters": ["orlo_default"], "InjectedPromotionBoards": ["board_comet"],
  "ShowOnlyInjectedCharacters": $1, "ShowOnlyInjectedBoards": $2 }
JSON
}
content_settings true false
"$drive" --data-dir "$data" "$source/tests/tools/debug_content_couriers.drive"
content_settings false true
"$drive" --data-dir "$data" "$source/tests/tools/debug_content_boards.drive"
