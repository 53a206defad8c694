#!/bin/bash
# Two devices with data folders of their own share one backend: the second connects the same account and takes over
# the first one's claimed item and paid meter tier, which it cannot claim again.
set -euo pipefail
lib=$(cd "$(dirname "$0")/.." && pwd)/lib
exec bash "$lib/two_devices.sh" "$lib/collections_cloud_first.drive" "$lib/collections_cloud_second.drive"
