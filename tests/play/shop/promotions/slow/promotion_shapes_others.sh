#!/bin/bash
# promotion_shapes.sh at the screen shapes and in the languages that ./check leaves out.
exec bash "$(dirname "$0")/../promotion_shapes.sh" others
