#!/bin/bash
# collections_shapes.sh at the screen shapes and in the languages that ./check leaves out.
exec bash "$(dirname "$0")/../collections_shapes.sh" others
