#!/bin/bash
# The bundles' descriptions in German and Japanese name the outfit and the courier as the cards below them do: an
# outfit in that language, a courier by the name that stays the same in every language.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts=$(cd "$(dirname "$0")/../.." && pwd)/lib

declare -A says=([de]="Mibbet kommt in deine Crew|Orlos Gala-Outfit" [ja]="Mibbetがクルーに加わる|Orloのガラ衣装")
declare -A never=([de]="gala outfit|Work Clothes" [ja]="ミベット|オルロ")
for language in de ja; do
    IFS='|' read -ra explorer <<< "${says[$language]}"
    IFS='|' read -ra absent <<< "${never[$language]}"
    { printf '%s\n' "locale $language" "include $scripts/boot.drive" \
          "open-view ui_promotion_bundle_with_highlight_popup_view" \
          "wait-view ui_promotion_bundle_with_highlight_popup_view" "expect-text ${explorer[0]}"
      printf 'expect-no-text %s\n' "${absent[@]}"
      printf '%s\n' "tap closeButton" "wait-view ui_main_menu_view" "open-view ui_two_bundles_popup_view" \
          "wait-view ui_two_bundles_popup_view" "expect-text ${explorer[1]}"
      printf 'expect-no-text %s\n' "${absent[@]}"; } > "$work/check.drive"
    ./drive "$work/check.drive" > "$work/check.log" 2>&1 ||
        { tail -20 "$work/check.log" >&2; echo "FAILED: the bundles' names in $language" >&2; exit 1; }
done
