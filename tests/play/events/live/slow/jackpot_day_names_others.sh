#!/bin/bash
# The jackpot days' names on the shapes and in the languages that jackpot_day_names.sh leaves to ./check --full.
exec bash "$(dirname "$0")/../jackpot_day_names.sh" others
