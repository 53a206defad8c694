# Sourced by the scripts that check a feature's views in English, German (the longest texts) and Japanese (another
# typeface, and lines that break between any two characters), each on a phone's screen, a squat tablet's and a tall,
# narrow one's. Nine games take long under the sanitizers, so ./check plays one of them, German on the narrow screen,
# where a text overflows first, and the script's twin in a slow/ folder plays the other eight with ./check --full.

# each_shape one|others COMMAND...: runs the command once for each screen size and language to play, with those two
# added to its arguments.
each_shape() {
    local which=$1 size language
    shift
    case $which in
    one | others) ;;
    *) echo "each_shape takes one or others, not $which" >&2; exit 2 ;;
    esac
    for size in 540x960 768x1024 480x1080; do
        for language in en de ja; do
            if [[ "$size $language" == "480x1080 de" ]]; then
                [[ $which == one ]] || continue
            else
                [[ $which == others ]] || continue
            fi
            "$@" "$size" "$language"
        done
    done
}

shapes_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# play_views VIEWS WHAT SHOT SIZE LANGUAGE: plays lib/VIEWS.drive in the language on a screen of the size, from the
# folder that holds ./drive. A SHOT that is not empty also saves the screen at /tmp/SHOT_SIZE_LANGUAGE.png. A failure
# shows the end of the log, says that WHAT failed and ends the script.
play_views() {
    local views=$1 what=$2 shot=$3 size=$4 language=$5 work
    work=$(mktemp -d)
    {
        printf '%s\n' "locale $language" "include $shapes_lib/$views.drive"
        if [[ -n $shot ]]; then printf '%s\n' "screenshot /tmp/${shot}_${size}_${language}.png"; fi
    } > "$work/check.drive"
    if ! ./drive --size "$size" "$work/check.drive" > "$work/check.log" 2>&1; then
        tail -20 "$work/check.log" >&2
        rm -rf "$work"
        echo "FAILED: $what at $size in $language" >&2
        exit 1
    fi
    rm -rf "$work"
}

# sweep_views one|others VIEWS WHAT [SHOT]: play_views at each screen size and language to play.
sweep_views() {
    each_shape "$1" play_views "$2" "$3" "${4:-}"
}
