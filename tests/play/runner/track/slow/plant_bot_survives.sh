#!/bin/bash
# The plant invasion's track is fair: the bot lives through two minutes of it, vine curtains and falling wagons
# included, on at least 9 of 10 seeds.
source "$(dirname "$0")/../../../lib/bot_seeds.sh"
survives "$(cd "$(dirname "$0")/../../.." && pwd)/lib/plant_bot_run.drive" 10 9 "two minutes of the plant invasion"
