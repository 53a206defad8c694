#!/bin/bash
# Photo mode's views in English, German (the longest texts) and Japanese (another typeface, and lines that break
# between any two characters), each on a phone's screen, a squat tablet's and a tall, narrow one's.
# Alone it plays German on the narrow screen; with "others", as its twin in slow/ runs it, the other eight.
set -euo pipefail

source "$(dirname "$0")/../lib/shapes.sh"

sweep_views "${1:-one}" photo_mode_views "photo mode's views"
