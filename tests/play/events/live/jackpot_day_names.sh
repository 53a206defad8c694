#!/bin/bash
# The jackpot day's names in English, German and Japanese, on a phone's screen and a tall, narrow one: the menu's tile,
# the popup's two boxes and the shop's boxes that its button leads to each keep a readable size. At that size the long
# Japanese name is wider than its card, and a run of katakana is never broken, so it can only break at the middle dot
# between its words.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts=$(cd "$(dirname "$0")/../.." && pwd)/lib

declare -A days=([en]="Jackpot Tuesday" [de]="Jackpot-Dienstag" [ja]="ジャックポット火曜日")
declare -A names=([en]="Mystery Box|Super Mystery Box" [de]="Wunderkiste|Super-Wunderkiste"
                  [ja]="ミステリーボックス|スーパー・ミステリーボックス")
for size in 540x960 480x1080; do
    for language in en de ja; do
        IFS='|' read -ra shown <<< "${names[$language]}"
        { printf '%s\n' "locale $language" "include $scripts/boot.drive" "wait-view ui_main_menu_view" \
              "expect-readable ${days[$language]}" "tap daily" \
              "wait-view ui_daily_event_popup_view" "frames 30" "check-view"
          printf 'expect-readable %s\n' "${shown[@]}"
          printf '%s\n' "tap shopButton" "wait-view ui_store_view" "frames 30" "expect-readable ${shown[1]}"; } > "$work/check.drive"
        ./drive --clock 2026-01-06T12:00:00Z --size "$size" "$work/check.drive" > "$work/check.log" 2>&1 ||
            { tail -20 "$work/check.log" >&2; echo "FAILED: the jackpot day's names at $size in $language" >&2; exit 1; }
    done
done
