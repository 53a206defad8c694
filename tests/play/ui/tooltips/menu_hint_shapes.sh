#!/bin/bash
# The multiplier's tip and the settings' hint keep clear of each other, of the mail button and of the free prize's card,
# in English, German and Japanese, on a phone's screen, a squat tablet's and a tall one's. Alone it plays German on the
# narrow screen; with "others", as its twin in slow/ runs it, the other eight.
set -euo pipefail

source "$(dirname "$0")/../../lib/shapes.sh"

sweep_views "${1:-one}" menu_hint_views "the multiplier's tip beside the settings' hint" menu_hint
