#!/bin/bash
# A challenge's own screens (the windows that announce it and show it done, its city's menu, the revive offer and the
# end of its run) in English, German (the longest texts) and Japanese (another typeface, and lines that break between
# any two characters), each on a phone's screen, a squat tablet's and a tall, narrow one's.
# Alone it plays German on the narrow screen; with "others", as its twin in slow/ runs it, the other eight.
set -euo pipefail

source "$(dirname "$0")/../lib/shapes.sh"

sweep_views "${1:-one}" challenge_city_views "the challenge's screens"
