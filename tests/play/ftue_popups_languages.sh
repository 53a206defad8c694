#!/bin/bash
# The first-time popups in English, German (the longest texts) and Japanese (another typeface, and lines that break
# between any two characters).
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts=$(cd "$(dirname "$0")" && pwd)/lib

for language in en de ja; do
    printf '%s\n' "locale $language" "include $scripts/ftue_popups_views.drive" > "$work/check.drive"
    (cd "$work" && "$OLDPWD/drive" "$work/check.drive") > "$work/check.log" 2>&1 ||
        { tail -20 "$work/check.log" >&2; echo "FAILED: the first-time popups in $language" >&2; exit 1; }
    if [[ -n ${FTUE_SHOTS:-} ]]; then
        for shot in "$work"/ftue_*.png; do cp "$shot" "$FTUE_SHOTS/${language}_$(basename "$shot")"; done
    fi
done
