#!/bin/bash
# photo_mode_shapes.sh at the screen shapes and in the languages that ./check leaves out.
exec bash "$(dirname "$0")/../photo_mode_shapes.sh" others
