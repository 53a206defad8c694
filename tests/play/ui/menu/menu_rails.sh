#!/bin/bash
# The menu's left and right rails and the row above the way into a run, on a day of a festival and of a daily event,
# in English, German and Japanese, on a phone's screen, a squat tablet's and a tall, narrow one's. Alone it plays the
# narrow screen in German; with "others", as its twin in slow/ runs it, the other eight shapes and languages.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts=$(cd "$(dirname "$0")/../.." && pwd)/lib
source "$scripts/shapes.sh"

# check SIZE LANGUAGE
check() {
    local size=$1 language=$2
    printf '%s\n' "locale $language" "include $scripts/menu_rails.drive" > "$work/check.drive"
    ./drive --clock 2026-01-06T12:00:00Z --size "$size" "$work/check.drive" > "$work/check.log" 2>&1 ||
        { tail -20 "$work/check.log" >&2; echo "FAILED: the menu's rails at $size in $language" >&2; exit 1; }
    cp /tmp/menu_rails.png "/tmp/menu_rails_${size}_$language.png"
}
each_shape "${1:-one}" check
