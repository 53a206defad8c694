#!/bin/bash
# Two devices with data folders of their own share one store account: the coin doubler bought with real money on the
# first comes back on the second when its player restores purchases in the settings, and the coins bought beside it do
# not.
set -euo pipefail

bash "$(dirname "$0")/../../lib/shared_store_account.sh" shop_restore
