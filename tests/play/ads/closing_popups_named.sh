#!/bin/bash
# wait-view-closing-popups closes only the popups that its step names, each once, and says which it closed: photo
# mode's first visit opens its welcome over the way, which passes when the step names it, and fails the script, naming
# the popup, when it does not.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play=$(cd "$(dirname "$0")/.." && pwd)

way() {
    printf '%s\n' "include $play/lib/boot.drive" photo-mode-visited "photo-mode-shortcut orlo.gala" \
        "wait-state scene.current PhotoMode" "wait-state scene.loading false" \
        "wait-view-closing-popups ui_photo_mode_character_interaction_view $1"
}

way ui_photo_mode_info_popup_view | ./drive - > "$work/named.log" 2>&1 ||
    { tail -20 "$work/named.log" >&2; echo 'FAILED: the named welcome was not closed' >&2; exit 1; }
grep -q '^closed ui_photo_mode_info_popup_view on the way to ui_photo_mode_character_interaction_view$' "$work/named.log" ||
    { echo 'FAILED: the closed welcome was not named in the output' >&2; exit 1; }

if way ui_new_season_hunt_popup_view | ./drive - > "$work/unnamed.log" 2>&1; then
    echo 'FAILED: a welcome that the step does not name was closed unseen' >&2
    exit 1
fi
grep -q 'the popup ui_photo_mode_info_popup_view opened, which this step does not expect' "$work/unnamed.log" ||
    { tail -20 "$work/unnamed.log" >&2; echo 'FAILED: the failure did not name the popup' >&2; exit 1; }
