#!/bin/bash
# Three dates a year apart, each a day of a different daily event, with its own month's festival, season and calendar
# on the menu; the first plays the daily event across midnight and a restart. Then the live events' views in English,
# German and Japanese, on a phone's screen, a squat tablet's and a tall, narrow one's, on a Tuesday and a Wednesday.
# Alone it plays the first date, and the views in German on the narrow screen; with "others", as its twin in slow/ runs
# it, the other two dates and the other eight shapes and languages.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts=$(cd "$(dirname "$0")/../.." && pwd)/lib
source "$scripts/shapes.sh"
which=${1:-one}

play() {
    ./drive --clock "$1" "$scripts/$2" > "$work/play.log" 2>&1 ||
        { tail -20 "$work/play.log" >&2; echo "FAILED: $2 on $1" >&2; exit 1; }
}
if [[ $which == one ]]; then
    play 2026-01-06T12:00:00Z live_events_2026.drive
else
    play 2027-01-07T12:00:00Z live_events_2027.drive
    play 2028-01-05T12:00:00Z live_events_2028.drive
fi

# check SIZE LANGUAGE
check() {
    local size=$1 language=$2 clock
    for clock in 2026-01-06T12:00:00Z 2026-01-07T12:00:00Z; do
        printf '%s\n' "locale $language" "include $scripts/live_events_views.drive" > "$work/check.drive"
        ./drive --clock "$clock" --size "$size" "$work/check.drive" > "$work/check.log" 2>&1 ||
            { tail -20 "$work/check.log" >&2; echo "FAILED: the live events' views on $clock at $size in $language" >&2; exit 1; }
    done
}
each_shape "$which" check
