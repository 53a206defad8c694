#!/bin/bash
# photo_capture_shapes.sh at the screen shapes and in the languages that ./check leaves out.
exec bash "$(dirname "$0")/../photo_capture_shapes.sh" others
