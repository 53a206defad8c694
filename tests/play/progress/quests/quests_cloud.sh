#!/bin/bash
# Two devices with data folders of their own share one backend: the second, which never had a quest season,
# connects the same account and takes over the season that the first played, with its points and its claim.
set -euo pipefail
lib=$(cd "$(dirname "$0")/../.." && pwd)/lib
exec bash "$lib/two_devices.sh" "$lib/quests_cloud_first.drive" "$lib/quests_cloud_second.drive"
