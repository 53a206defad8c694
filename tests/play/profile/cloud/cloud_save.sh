#!/bin/bash
# Two devices with data folders of their own share one backend: connecting the same account in the settings of the
# second brings the cloud save of the first.
set -euo pipefail
lib=$(cd "$(dirname "$0")/../.." && pwd)/lib
exec bash "$lib/two_devices.sh" "$lib/cloud_first_device.drive" "$lib/cloud_second_device.drive"
