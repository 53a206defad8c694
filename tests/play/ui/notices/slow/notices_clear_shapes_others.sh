#!/bin/bash
# notices_clear_shapes.sh at the screen shapes and in the languages that ./check leaves out.
exec bash "$(dirname "$0")/../notices_clear_shapes.sh" others
