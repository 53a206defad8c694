#!/bin/bash
# Plays lib/NAME_first_device.drive and then lib/NAME_second_device.drive on two devices with data folders of their
# own that share one store account: shared_store_account.sh NAME
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

for device in first second; do
    mkdir -p "$work/$device/data/settings"
    # A settings file is read whole: the store's own catalogue comes along with the shared account's folder.
    jq --arg folder "$work/store_account" '.folder = $folder' content/settings/debug_iap_settings.json \
        > "$work/$device/data/settings/debug_iap_settings.json"
    ./drive --data-dir "$work/$device" "$scripts/${1}_${device}_device.drive"
done
