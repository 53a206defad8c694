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
