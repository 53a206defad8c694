#!/bin/bash
# live_events.sh on the dates, at the screen shapes and in the languages that ./check leaves out.
exec bash "$(dirname "$0")/../live_events.sh" others
