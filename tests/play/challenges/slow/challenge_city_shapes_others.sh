#!/bin/bash
# challenge_city_shapes.sh at the screen shapes and in the languages that ./check leaves out.
exec bash "$(dirname "$0")/../challenge_city_shapes.sh" others
