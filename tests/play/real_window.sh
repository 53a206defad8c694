#!/bin/bash
# Plays the real program in a real window of a virtual X server, with real mouse and key events, and reads the results
# off that server's screen.
set -euo pipefail

if (($# == 0)); then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -nolisten tcp -noreset -fbdir $work" bash "$0" "$work"
    exit
fi

readonly work=$1 patience_seconds=120 size=360x640
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# With no session bus to talk to, the D-Bus library that SDL loads leaks a buffer.
echo 'leak:libdbus-1' > "$work/known_leaks"
export LSAN_OPTIONS=suppressions=$work/known_leaks
game=
trap '[[ -z $game ]] || kill -KILL "$game"' EXIT

fail() {
    echo "FAILED: $*" >&2
    cat "$work/log" >&2
    exit 1
}

# eventually WHAT COMMAND...
eventually() {
    local what=$1 deadline=$((SECONDS + patience_seconds))
    shift
    until "$@"; do
        kill -0 "$game" && ((SECONDS < deadline)) || fail "$what"
        sleep 0.1
    done
}

# refuses MESSAGE COMMAND...
refuses() {
    local message=$1 output
    shift
    if output=$(timeout "$patience_seconds" "$@" 2>&1); then fail "started: $*"; fi
    [[ $output == *"$message"* ]] || fail "no '$message' in: $output"
}

# The screen is an XWD file: a big-endian header, a colour table, and the rows.
screen_word() { od -An -t "$2" --endian="$3" -j "$1" -N 4 "$work/Xvfb_screen0" | tr -d ' '; }
header() { screen_word "$1" u4 big; }

# shows X Y RRGGBB
shows() {
    local header_size row_size colors
    header_size=$(header 0) row_size=$(header 48) colors=$(header 76)
    [[ $(screen_word $((header_size + colors * 12 + $2 * row_size + $1 * 4)) x4 little) == ??$3 ]]
}

logged() { grep -q "$1" "$work/log"; }
find_window() { window=$(xdotool search --onlyvisible --name 'Vovezur Skelvers'); }

start_game() {
    : > "$work/log"
    ./vovezur --data-dir "$work/data" --size $size --scene "$1" 2> "$work/log" &
    game=$!
    eventually 'no window opened' find_window
}

# SDL centres the window once more just after showing it, so a move holds only when the game is under way.
place_window() { xdotool windowmove "$window" 0 0 windowfocus --sync "$window"; }
first_frame() { find_window && place_window && shows 180 80 ff0000; }

stop_game() {
    local status=0
    kill -TERM "$game"
    wait "$game" || status=$?
    game=
    ((status == 0)) || fail "the game ended with status $status"
    if grep -qE '^\[(error|exception)\]' "$work/log"; then fail 'the game logged an error'; fi
}

submit_text() { xdotool key h i Return && shows 270 600 0000ff; }

start_game input_check
eventually 'nothing was drawn' first_frame
xdotool mousemove 180 80 click 1
eventually 'the click was lost' shows 90 600 00ff00
xdotool mousemove 180 320 click 1
eventually 'the keys were lost' submit_text
xdotool windowsize "$window" 720 400
eventually 'the picture did not follow the size' shows 700 380 0000ff

refuses 'Another copy' ./vovezur --data-dir "$work/data"
refuses 'no display' env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
    ./vovezur --data-dir "$work/other"
refuses 'needs OpenGL ES 3.0' env __EGL_VENDOR_LIBRARY_FILENAMES=/nowhere ./vovezur --data-dir "$work/other"
stop_game

read -r button_x button_y < <(printf 'load-scene showcase\nlocate roundButton\n' | ./drive --size $size -)
start_game showcase
eventually 'the showcase did not start' logged 'Showcase: started'
place_window
xdotool key Left
eventually 'the arrow key did not swipe' logged 'Showcase: lane -1'
xdotool mousemove 100 320 mousedown 1 mousemove 260 320 mouseup 1
eventually 'the mouse did not swipe' logged 'Showcase: lane 0'
xdotool mousemove "$button_x" "$button_y" click 1
eventually 'the click did not open the popup' logged 'Showcase: popup opened'
xdotool key Escape
eventually 'Escape did not close the popup' logged 'Showcase: popup closed'
stop_game
