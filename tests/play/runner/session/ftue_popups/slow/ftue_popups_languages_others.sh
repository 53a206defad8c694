#!/bin/bash
# ftue_popups_languages.sh at the screen shapes and in the languages that ./check leaves out.
exec bash "$(dirname "$0")/../ftue_popups_languages.sh" others
