#!/bin/bash
# Two devices with data folders of their own share one backend: the second, connecting the same account, takes over
# the first one's week in the tournament: its best score and the country asked for.
set -euo pipefail
lib=$(cd "$(dirname "$0")/../.." && pwd)/lib
exec bash "$lib/two_devices.sh" "$lib/top_run_cloud_first.drive" "$lib/top_run_cloud_second.drive"
