# Sourced by the slow tests: a work folder that goes away at the end, a played game in "$played", and the saved
# state that a start reads from a data folder.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# saved_state FOLDER: the profile's saved keys after a start on that data folder, as one line of JSON. The start may log
# the errors that contain one of the texts in the array "allowed".
allowed=()
# Several may run at once.
saved_state() {
    local script log
    script=$(mktemp -p "$work" saved.XXXX.drive)
    log=$(mktemp -p "$work" saved.XXXX.log)
    { for text in "${allowed[@]}"; do echo "allow-error $text"; done; echo "include $lib/saved.drive"; } > "$script"
    # A start that waits on a file is a failure, not a test that never ends.
    timeout 120 ./drive --data-dir "$1" "$script" > "$log" 2>&1 || { cat "$log" >&2; return 1; }
    grep '^{' "$log" | jq -cS '{profile, wallet, highScore, settings}'
}

played=$work/played
./drive --data-dir "$played" "$lib/played.drive" > "$work/played.log" 2>&1 ||
    { cat "$work/played.log" >&2; fail 'the played game did not play'; }
