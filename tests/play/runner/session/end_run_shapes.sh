#!/bin/bash
# The end of a run, with its invitation to sign in, in English, German (the longest texts) and Japanese (another
# typeface, and lines that break between any two characters), on a phone's screen, a squat tablet's and a tall one's.
# Alone it plays German on the narrow screen; with "others", as its twin in slow/ runs it, the other eight.
set -euo pipefail

source "$(dirname "$0")/../../lib/shapes.sh"

sweep_views "${1:-one}" end_run_views "the end of a run" end_run
