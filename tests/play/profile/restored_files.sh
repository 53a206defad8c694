#!/bin/bash
# A played game whose wallet file is turned into a folder, and then replaced by another model's file, still reaches
# its menu with every coin and key, and its state says from where it restored the wallet. A start with nothing damaged
# restores nothing.
set -euo pipefail

scripts=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}
# start NAME: starts the game on the data folder and prints its state once the profile rests.
start() {
    printf '%s\n' "include $scripts/lib/boot.drive" 'wait-state runnerState MainMenu' 'wait-state profile.saving false' \
        'state' > "$work/start.drive"
    ./drive --data-dir "$work/data" "$work/start.drive" > "$work/$1.log" 2>&1 || { cat "$work/$1.log" >&2; fail "$1"; }
    grep '^{' "$work/$1.log" | jq -cS '{wallet, restored}'
}

start played > /dev/null
profile=$work/data/data/profile
whole=$(start whole)
[[ $(jq -c .restored <<< "$whole") == '{}' ]] || fail "a whole profile restored $(jq -c .restored <<< "$whole")"

rm "$profile/wallet.json"
mkdir "$profile/wallet.json"
folder=$(start folder)
[[ $(jq -c .wallet <<< "$folder") == $(jq -c .wallet <<< "$whole") ]] || fail "a folder cost the wallet: $folder"
[[ $(jq -r .restored.wallet <<< "$folder") == 'its previous copy' ]] || fail "the folder's start said $folder"
grep -q "The wallet model's file is not a file; it is restored from its previous copy" "$work/folder.log" ||
    fail 'no warning named the wallet'
[[ -d $profile/wallet.json.unread-1 ]] || fail 'the folder was not set aside'

cp "$profile/user_stats.json" "$profile/wallet.json"
foreign=$(start foreign)
[[ $(jq -c .wallet <<< "$foreign") == $(jq -c .wallet <<< "$whole") ]] || fail "a stranger cost the wallet: $foreign"
grep -q "The wallet model's file holds the model \"stats\"" "$work/foreign.log" || fail 'no warning named the stranger'
echo "restored: $(jq -c .wallet <<< "$foreign")"
