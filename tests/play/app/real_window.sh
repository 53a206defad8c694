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
# The game keeps a local copy of its analytics events: the consent flow notes there each question as its screen opens,
# and each answer as it is stored.
noted() { grep -q "$1" "$work/data/cache/sdk_analytics.log" 2> /dev/null; }

# The picture in the window, as a digest: it stands still when two of them, a while apart, are the same.
picture() {
    local header_size row_size colors
    header_size=$(header 0) row_size=$(header 48) colors=$(header 76)
    dd if="$work/Xvfb_screen0" iflag=skip_bytes,count_bytes skip=$((header_size + colors * 12)) \
        count=$((${size#*x} * row_size)) status=none | md5sum
}
# stands_still SECONDS
stands_still() {
    local before
    before=$(picture)
    sleep "$1"
    [[ $(picture) == "$before" ]]
}
moves() { ! stands_still 0.2; }
changed_from() { [[ $(picture) != "$1" ]]; }
# clicks_until X Y WHAT DONE: clicks there until the command DONE holds. The game takes one click in 15 frames, and
# none in the gap between two screens, so a slow machine drops some: a click is made again when it has changed nothing
# for 3 seconds, or when the picture has come to rest and DONE does not hold yet.
clicks_until() {
    local x=$1 y=$2 what=$3 done=$4 before deadline=$((SECONDS + patience_seconds))
    until "$done"; do
        kill -0 "$game" && ((SECONDS < deadline)) || fail "$what"
        before=$(picture)
        xdotool mousemove "$x" "$y" click 1
        if within 3 either "$done" changed_from "$before"; then eventually "$what" either "$done" stands_still 0.6; fi
    done
}
# either DONE COMMAND...: DONE holds, or else the command does.
either() { "$1" || "${@:2}"; }
# The consent flow stores the age as soon as it takes it, and notes the answer once it is stored.
age_stored() { test -f "$work/data/data/BRANTEL.Consent.ConsentDataKey"; }
consent_asked() { noted '^data_req type=data_consent$'; }
consent_given() { noted '^data_resp type=data_consent resp=True '; }
# within SECONDS COMMAND...
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
# Many colours across the window, as a drawn scene has and a blank or flat screen has not.
is_drawn() {
    local x y
    for ((y = 40; y < ${size#*x}; y += 80)); do
        for ((x = 20; x < ${size%x*}; x += 40)); do
            pixel "$x" "$y"
        done
    done | sort -u | wc -l | { read -r count && ((count >= 12)); }
}
drawn_in_place() { place_window && is_drawn; }
pixel() {
    local header_size row_size colors
    header_size=$(header 0) row_size=$(header 48) colors=$(header 76)
    screen_word $((header_size + colors * 12 + $2 * row_size + $1 * 4)) x4 little
}
find_window() { window=$(xdotool search --onlyvisible --name 'Vovezur Skelvers'); }

# start_game [SCENE]: the game itself when no scene is named.
start_game() {
    : > "$work/log"
    ./vovezur --data-dir "$work/data" --size $size ${1:+--scene "$1"} 2> "$work/log" &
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
    # A first start has no identity yet, and says so as an error by design; any other error fails.
    if grep -E '^\[(error|exception)\]' "$work/log" |
        grep -qv 'InitializeLocalAndRefreshIfNeeded IdentityNotAvailableException'; then
        fail 'the game logged an error'
    fi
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

# The game itself, as a new player starts it: the consent, the first run's menu, and the first lessons of its run, which
# stands still until the player makes the move: an arrow key to jump, a swipe of the mouse to roll.
rm -rf "$work/data"
read -r -d '' -a points < <(printf '%s\n' 'wait-state consent.asking age' 'locate ageSlider/arrowRightButton' \
    'locate ageSlider/handleRect' 'tap ageSlider/arrowRightButton' 'drag ageSlider/handleRect 2000 0' 'wait-text 65+' \
    'locate ageOkButton' 'tap ageOkButton' 'wait-state consent.asking handling' 'locate handlingOkButton' \
    'tap handlingOkButton' 'wait-state consent.asking consent' 'locate acceptButton' 'tap acceptButton' \
    'wait-view ui_main_menu_ftue_view' 'locate playButton' | ./drive --size $size -) || true
((${#points[@]} == 12)) || fail "the driver did not locate the buttons: ${points[*]}"
# A slow machine can show the loading screen at rest for a while, so each answer waits until its question is noted and
# its screen has come to rest. The drag takes the age to the top.
start_game
eventually 'the consent did not ask' drawn_in_place
eventually 'the age was not asked' noted '^data_req type=age_gate$'
eventually 'the age screen did not come to rest' stands_still 0.4
xdotool mousemove "${points[0]}" "${points[1]}" click 1
xdotool mousemove "${points[2]}" "${points[3]}" mousedown 1 sleep 0.1 mousemove $((points[2] + 100)) "${points[3]}" \
    sleep 0.1 mousemove $((points[2] + 300)) "${points[3]}" sleep 0.1 mouseup 1
eventually 'the age did not settle' stands_still 0.4
clicks_until "${points[4]}" "${points[5]}" 'the age was not taken' age_stored
eventually 'the age was not noted as 65' noted '^data_resp type=age_gate resp=65 '
clicks_until "${points[6]}" "${points[7]}" 'the data handling was not taken' consent_asked
eventually 'the consent screen did not come to rest' stands_still 0.4
clicks_until "${points[8]}" "${points[9]}" 'the consent was not taken' consent_given
eventually 'the first menu is not drawn' is_drawn
# The first menu never stands still, so a click that a slow machine takes in the middle of its opening, and drops,
# shows only as a run that never comes to rest; the click is then repeated.
sleep 1
for ((tries = 0; tries < 4; tries++)); do
    before=$(picture)
    xdotool mousemove "${points[10]}" "${points[11]}" click 1
    eventually 'the play button did not start the run' changed_from "$before"
    within 40 stands_still 1 && break
done
eventually 'the run did not wait for a jump' stands_still 1
xdotool key Up
eventually 'the arrow key did not jump' moves
eventually 'the run did not wait for a roll' stands_still 1
is_drawn || fail 'the run is not drawn'
xdotool mousemove 180 250 mousedown 1 sleep 0.05 mousemove 180 320 sleep 0.05 mousemove 180 400 sleep 0.05 mouseup 1
eventually 'the mouse did not roll' moves
stop_game
