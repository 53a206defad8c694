#!/bin/bash
# Two devices with data folders of their own share one store account: the coin doubler bought with real money on the
# first comes back on the second when its player restores purchases in the settings, and the coins bought beside it do
# not.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts=$(cd "$(dirname "$0")/../.." && pwd)/lib

for device in first second; do
    mkdir -p "$work/$device/data/settings"
    # A settings file is read whole: the store's own catalogue comes along with the shared account's folder.
    jq --arg folder "$work/store_account" '.folder = $folder' content/settings/debug_iap_settings.json \
        > "$work/$device/data/settings/debug_iap_settings.json"
    ./drive --data-dir "$work/$device" "$scripts/shop_restore_${device}_device.drive"
done
