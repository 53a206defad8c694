#!/bin/bash
# The menu's left and right rails and the row above the way into a run, on a day of a festival and of a daily event and
# late on that day, in English, German and Japanese, on a phone's screen, a squat tablet's and a tall, narrow one's.
# Alone it plays the narrow screen in German; with "others", as its twin in slow/ runs it, the other eight shapes and
# languages; with "languages", as slow/menu_rails_languages.sh runs it, every language that the game offers on the
# phone's screen, where the rails have the least room.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts=$(cd "$(dirname "$0")/../.." && pwd)/lib
translations=$(cd "$(dirname "$0")/../../../.." && pwd)/content/localization/translations
source "$scripts/shapes.sh"

# play SCRIPT CLOCK SIZE LANGUAGE WHAT
play() {
    printf '%s\n' "locale $4" "include $scripts/$1" > "$work/check.drive"
    ./drive --clock "$2" --size "$3" "$work/check.drive" > "$work/check.log" 2>&1 ||
        { tail -20 "$work/check.log" >&2; echo "FAILED: $5 at $3 in $4" >&2; exit 1; }
}

# check SIZE LANGUAGE
check() {
    play menu_rails.drive 2026-01-06T12:00:00Z "$1" "$2" "the menu's rails"
    cp /tmp/menu_rails.png "/tmp/menu_rails_${1}_$2.png"
    play menu_rails_late.drive 2026-01-06T22:30:00Z "$1" "$2" "the menu's rails late in the day"
    cp /tmp/menu_rails_late.png "/tmp/menu_rails_late_${1}_$2.png"
}

if [[ "${1:-}" == languages ]]; then
    check 540x960 en
    for table in "$translations"/game.*.strings.json; do
        language=${table#"$translations"/game.}
        check 540x960 "${language%.strings.json}"
    done
else
    each_shape "${1:-one}" check
fi
