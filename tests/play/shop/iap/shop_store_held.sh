#!/bin/bash
# Two devices with data folders of their own share one store account: the welcome parcel bought with real money on the
# first is bought again by taps on the second, whose new profile lacks it. The store answers that it holds it already:
# no payment is asked for, the courier and the board come, and the coins and keys, paid out on the first device, do not.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts=$(cd "$(dirname "$0")/../.." && pwd)/lib

for device in first second; do
    mkdir -p "$work/$device/data/settings"
    jq --arg folder "$work/store_account" '.folder = $folder' content/settings/debug_iap_settings.json \
        > "$work/$device/data/settings/debug_iap_settings.json"
    ./drive --data-dir "$work/$device" "$scripts/shop_store_held_${device}_device.drive"
done
