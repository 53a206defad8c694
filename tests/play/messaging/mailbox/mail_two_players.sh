#!/bin/bash
# Two players with data folders of their own share one backend. The parcel that every player gets waits for each of
# them: the first claims it; the second still finds it, until connecting the first one's account on that device, which
# finds it claimed, and pays nothing again.
set -euo pipefail
lib=$(cd "$(dirname "$0")/../.." && pwd)/lib
exec bash "$lib/two_devices.sh" "$lib/mail_first_player.drive" "$lib/mail_second_player.drive"
