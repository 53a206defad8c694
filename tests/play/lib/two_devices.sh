#!/bin/bash
# Plays the first script on one device and then the second on another, each with a data folder of its own, both
# against one local backend that this starts for them: two_devices.sh FIRST.drive SECOND.drive
set -euo pipefail
source "$(dirname "$0")/clock.sh"

work=$(mktemp -d)
server=
trap '[[ -z $server ]] || kill "$server"; rm -rf "$work"' EXIT

./server --port 0 --clock "$clock" --data-dir "$work/backend" --content-dir content > "$work/server.log" 2>&1 &
server=$!
for _ in $(seq 100); do
    grep -q 'Listening on' "$work/server.log" && break
    sleep 0.1
done
port=$(sed -n 's/.*Listening on 127.0.0.1:\([0-9]*\).*/\1/p' "$work/server.log")
[[ -n $port ]] || { cat "$work/server.log" >&2; echo 'FAILED: the backend did not start' >&2; exit 1; }

device=0
for script in "$@"; do
    device=$((device + 1))
    mkdir -p "$work/$device/data/settings"
    echo "{ \"Port\": $port }" > "$work/$device/data/settings/local_backend.json"
    ./drive --clock "$clock" --data-dir "$work/$device" "$script"
done
