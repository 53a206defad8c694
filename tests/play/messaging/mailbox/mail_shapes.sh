#!/bin/bash
# The mailbox and the cross-promotion in English, German (the longest texts) and Japanese (another typeface, and lines
# that break between any two characters), each on a phone's screen, a squat tablet's and a tall, narrow one's.
# Alone it plays German on the narrow screen; with "others", as its twin in slow/ runs it, the other eight.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts=$(cd "$(dirname "$0")/../.." && pwd)/lib
source "$scripts/shapes.sh"

# check SIZE LANGUAGE
check() {
    local size=$1 language=$2
    for views in mail_views crosspromo_views; do
        printf '%s\n' "locale $language" "include $scripts/$views.drive" \
            "screenshot /tmp/${views}_${size}_${language}.png" > "$work/check.drive"
        ./drive --size "$size" "$work/check.drive" > "$work/check.log" 2>&1 ||
            { tail -20 "$work/check.log" >&2; echo "FAILED: $views at $size in $language" >&2; exit 1; }
    done
}
each_shape "${1:-one}" check
