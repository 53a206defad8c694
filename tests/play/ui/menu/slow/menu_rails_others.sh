#!/bin/bash
# The menu's rails on the shapes and in the languages that menu_rails.sh leaves to ./check --full.
exec bash "$(dirname "$0")/../menu_rails.sh" others
