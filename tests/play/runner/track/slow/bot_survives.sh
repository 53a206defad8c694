#!/bin/bash
# The track is fair: a bot that looks ahead and plays by swipes lives through five minutes of a run on at least 18 of
# 20 seeds.
source "$(dirname "$0")/../../../lib/bot_seeds.sh"
survives "$(cd "$(dirname "$0")/../../.." && pwd)/lib/bot_run.drive" 20 18 "five minutes"
