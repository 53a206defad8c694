#!/bin/bash
# end_run_shapes.sh at the screen shapes and in the languages that ./check leaves out.
exec bash "$(dirname "$0")/../end_run_shapes.sh" others
