#!/bin/bash
# shop_season_shapes.sh at the screen shapes and in the languages that ./check leaves out.
exec bash "$(dirname "$0")/../shop_season_shapes.sh" others
