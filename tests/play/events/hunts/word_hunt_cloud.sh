#!/bin/bash
# Two devices with data folders of their own share one backend: the second, connecting the same account, takes over
# the letters of the day's word that the first picked up in a run, and its streak.
set -euo pipefail
lib=$(cd "$(dirname "$0")/../.." && pwd)/lib
exec bash "$lib/two_devices.sh" "$lib/word_hunt_cloud_first.drive" "$lib/word_hunt_cloud_second.drive"
