#!/bin/bash
# Two devices with data folders of their own share one store account: the welcome parcel bought with real money on the
# first is bought again by taps on the second, whose new profile lacks it. The store answers that it holds it already:
# no payment is asked for, the courier and the board come, and the coins and keys, paid out on the first device, do not.
set -euo pipefail

bash "$(dirname "$0")/../../lib/shared_store_account.sh" shop_store_held
