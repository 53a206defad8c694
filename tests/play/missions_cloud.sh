#!/bin/bash
# Two devices with data folders of their own share one backend: the second, connecting the same account, takes over
# the missions that the first played: the skipped mission and where the sets stand. Its own first visit is not merged.
set -euo pipefail

work=$(mktemp -d)
server=
trap '[[ -z $server ]] || kill "$server"; rm -rf "$work"' EXIT
scripts=$(cd "$(dirname "$0")" && pwd)/lib

./server --port 0 --data-dir "$work/backend" --content-dir content > "$work/server.log" 2>&1 &
server=$!
for _ in $(seq 100); do
    grep -q 'Listening on' "$work/server.log" && break
    sleep 0.1
done
port=$(sed -n 's/.*Listening on 127.0.0.1:\([0-9]*\).*/\1/p' "$work/server.log")
[[ -n $port ]] || { cat "$work/server.log" >&2; echo 'FAILED: the backend did not start' >&2; exit 1; }

# The backend keeps real time, and judges the sign-in tickets by it.
now=$(date -u +%Y-%m-%dT%H:%M:%SZ)
for device in first second; do
    mkdir -p "$work/$device/data/settings"
    echo "{ \"Port\": $port }" > "$work/$device/data/settings/local_backend.json"
    ./drive --clock "$now" --data-dir "$work/$device" "$scripts/missions_cloud_${device}.drive"
done
