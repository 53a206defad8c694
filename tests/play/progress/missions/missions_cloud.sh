#!/bin/bash
# Two devices with data folders of their own share one backend: the second, connecting the same account, takes over
# the missions that the first played: the skipped mission and where the sets stand. Its own first visit is not merged.
set -euo pipefail
lib=$(cd "$(dirname "$0")/../.." && pwd)/lib
exec bash "$lib/two_devices.sh" "$lib/missions_cloud_first.drive" "$lib/missions_cloud_second.drive"
