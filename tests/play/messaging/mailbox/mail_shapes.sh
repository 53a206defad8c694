#!/bin/bash
# The mailbox and the cross-promotion in English, German (the longest texts) and Japanese (another typeface, and lines
# that break between any two characters), each on a phone's screen, a squat tablet's and a tall, narrow one's.
# Alone it plays German on the narrow screen; with "others", as its twin in slow/ runs it, the other eight.
set -euo pipefail

source "$(dirname "$0")/../../lib/shapes.sh"

# check SIZE LANGUAGE
check() {
    local views
    for views in mail_views crosspromo_views; do play_views "$views" "$views" "$views" "$1" "$2"; done
}
each_shape "${1:-one}" check
