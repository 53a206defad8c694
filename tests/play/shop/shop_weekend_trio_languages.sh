#!/bin/bash
# The store page's gala trio in German, whose texts run longest, and in Japanese, another typeface whose lines break
# between any two characters, on a phone's screen: its outfits are named in that language.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts=$(cd "$(dirname "$0")/.." && pwd)/lib

declare -A outfits=([de]="Premierenabend|Zugabe|Teichprinz" [ja]="初演の夜|アンコール|池の王子")
for language in de ja; do
    IFS='|' read -ra names <<< "${outfits[$language]}"
    { printf '%s\n' "locale $language" "include $scripts/shop_weekend_trio.drive"
      printf 'expect-text %s\n' "${names[@]}"
      printf '%s\n' "screenshot /tmp/shop_weekend_trio_$language.png"; } > "$work/check.drive"
    ./drive "$work/check.drive" > "$work/check.log" 2>&1 ||
        { tail -20 "$work/check.log" >&2; echo "FAILED: the gala trio in $language" >&2; exit 1; }
done
