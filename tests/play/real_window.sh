#!/bin/bash
# Plays the real program in a real window of a virtual X server, with real mouse and key events.
set -euo pipefail

if [[ ${1:-} != --inside ]]; then
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -nolisten tcp' bash "$0" --inside
fi

readonly patience_seconds=120
export SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$work"' EXIT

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

logged() { grep -q "$1" "$work/log"; }
find_window() { window=$(xdotool search --onlyvisible --name 'Vovezur Skelvers'); }

# refuses MESSAGE COMMAND...
refuses() {
    local message=$1 output
    shift
    if output=$(timeout "$patience_seconds" "$@" 2>&1); then fail "started: $*"; fi
    [[ $output == *"$message"* ]] || fail "no '$message' in: $output"
}

read -r button_x button_y < <(printf 'load-scene showcase\nframes 60\nlocate BUTTON\n' | ./drive --size 360x640 -)

./vovezur --data-dir "$work/data" --size 360x640 --scene showcase 2> "$work/log" &
game=$!
eventually 'no window' find_window
eventually 'no scene' logged 'Showcase: started'
xdotool windowfocus --sync "$window"

xdotool key Left
eventually 'the arrow key did not swipe' logged 'Showcase: lane -1'
xdotool mousemove --window "$window" 100 320 mousedown 1 mousemove --window "$window" 260 320 mouseup 1
eventually 'the mouse did not swipe' logged 'Showcase: lane 0'
xdotool mousemove --window "$window" "$button_x" "$button_y" click 1
eventually 'the click did not open the popup' logged 'Showcase: popup opened'
xdotool key Escape
eventually 'Escape did not close the popup' logged 'Showcase: popup closed'

refuses 'Another copy' ./vovezur --data-dir "$work/data"
refuses 'no display' env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER \
    ./vovezur --data-dir "$work/other"
refuses 'needs OpenGL ES 3.0' env __EGL_VENDOR_LIBRARY_FILENAMES=/nowhere ./vovezur --data-dir "$work/other"

kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
((status == 0)) || fail "the game ended with status $status"
if logged '^\[\(error\|exception\)\]'; then fail 'the game logged an error'; fi
