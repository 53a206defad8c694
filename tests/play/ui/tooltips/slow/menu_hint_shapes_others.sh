#!/bin/bash
# menu_hint_shapes.sh at the screen shapes and in the languages that ./check leaves out.
exec bash "$(dirname "$0")/../menu_hint_shapes.sh" others
