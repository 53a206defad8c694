#!/bin/bash
# crew_shapes.sh at the screen shapes and in the languages that ./check leaves out.
exec bash "$(dirname "$0")/../crew_shapes.sh" others
