#!/bin/bash
# A notice over the shop, its Boosts page, the missions and a run's end keeps clear of their titles, back button, tabs,
# headers and the run's result, in English, German and Japanese, on a phone's screen, a squat tablet's and a tall one's.
# Alone it plays German on the narrow screen; with "others", as its twin in slow/ runs it, the other eight.
set -euo pipefail

source "$(dirname "$0")/../../lib/shapes.sh"

sweep_views "${1:-one}" notices_clear_views "a notice clear of a screen's header" notices_clear
