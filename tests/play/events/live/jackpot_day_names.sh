#!/bin/bash
# The jackpot days' names in English, German and Japanese, on a phone's screen, a squat tablet's and a tall, narrow
# one's: the popup's two boxes and the shop's boxes that its button leads to each keep a readable size.
# At that size the long Japanese name is wider than its card, and a run of katakana is never broken, so it can only
# break where its words meet: at the middle dot, or at the zero-width space that the strings put between them. Each of
# the two jackpot days promises its own jackpot. Alone it plays the narrow screen in German; with "others", as its twin
# in slow/ runs it, the other eight shapes and languages.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts=$(cd "$(dirname "$0")/../.." && pwd)/lib
source "$scripts/shapes.sh"

declare -A names=([en]="Mystery Box|Super Mystery Box" [de]="Wunderkiste|Super-Wunderkiste"
                  [ja]="ミステリーボックス|スーパー・ミステリーボックス")
declare -A promises=([en]="far bigger coin jackpot|a bigger coin jackpot" [de]="viel größeren|einen größeren Münz")

# play NAME CLOCK SIZE LANGUAGE: plays the script written to $work/check.drive on that day.
play() {
    ./drive --clock "$2" --size "$3" "$work/check.drive" > "$work/check.log" 2>&1 ||
        { tail -20 "$work/check.log" >&2; echo "FAILED: $1 at $3 in $4" >&2; exit 1; }
}

# check SIZE LANGUAGE
check() {
    local size=$1 language=$2 shown tuesday friday
    IFS='|' read -ra shown <<< "${names[$language]}"
    { printf '%s\n' "locale $language" "include $scripts/boot.drive" "wait-view ui_main_menu_view" \
          "open-view ui_daily_event_popup_view" \
          "wait-view ui_daily_event_popup_view" "frames 30" "check-view"
      printf 'expect-readable %s\n' "${shown[@]}"
      printf '%s\n' "tap shopButton" "wait-view ui_store_view" "frames 30" "expect-readable ${shown[1]}"; } > "$work/check.drive"
    play "the jackpot day's names" 2026-01-06T12:00:00Z "$size" "$language"
    [[ -n "${promises[$language]:-}" ]] || return 0
    IFS='|' read -r tuesday friday <<< "${promises[$language]}"
    printf '%s\n' "locale $language" "include $scripts/boot.drive" "wait-view ui_main_menu_view" "open-view ui_daily_event_popup_view" \
        "wait-view ui_daily_event_popup_view" "frames 30" "check-view" "expect-text $friday" \
        "expect-no-text $tuesday" > "$work/check.drive"
    play "the second jackpot day's promise" 2026-01-09T12:00:00Z "$size" "$language"
}
each_shape "${1:-one}" check
