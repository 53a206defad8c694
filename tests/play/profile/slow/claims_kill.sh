#!/bin/bash
# A new player is killed at random moments while claiming the depot's parcel (750 coins, 3 keys) and redeeming a promo
# code (2500 coins, 5 keys), and starts again: the start settles what a kill cut short, and a redeem of the code asks
# for what may be left. The parcel is paid when the backend no longer lists it, the code always by then; the wallet
# must hold exactly what was paid, neither less (lost) nor more (doubled). KILLS and KILL_SEED change the count and
# the moments.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lib=$(cd "$(dirname "$0")/../../lib" && pwd)
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

kills=${KILLS:-100}
RANDOM=${KILL_SEED:-47}
code=https://go.brantel.localhost/open?vovezur_promo_code=WELCOMERUN

printf '%s\n' "include $lib/boot.drive" 'wait-state mail.mails.welcome_parcel.claimable true' 'tap mailButton' \
    'wait-view ui_mailbox_view' 'tap mailEntry#1' 'wait-view ui_mailbox_content_view' 'tap greenAction' \
    'wait-view ui_general_reward_view' 'wait-text 750 Coins' 'frames 60' 'tap singleDisplay' 'wait-text 3 Keys' \
    'frames 60' 'tap singleDisplay' 'wait-view ui_mailbox_view' 'tap okButton' 'wait-view ui_main_menu_view' \
    "link $code" 'wait-view ui_general_reward_view' 'wait-limit 36000' 'wait-state frame < 0' > "$work/claim.drive"
# The code again, as the player would follow the link once more; its answer, a reward or a refusal, is let be.
printf '%s\n' 'allow-error Error redeeming the code' "include $lib/boot.drive" 'wait-state profile.saving false' \
    "link $code" 'frames 900' 'wait-state profile.saving false' 'state' > "$work/settle.drive"

# A new player who has been through the first start, and their own wallet before any claim; each round begins from a
# copy of that folder, backend and all.
printf '%s\n' "include $lib/boot.drive" 'wait-state profile.saving false' 'state' > "$work/fresh.drive"
./drive --data-dir "$work/fresh" "$work/fresh.drive" > "$work/fresh.log" 2>&1 || { cat "$work/fresh.log" >&2; fail 'no fresh start'; }
read -r coins keys < <(grep '^{' "$work/fresh.log" | tail -1 | jq -r '"\(.wallet.Coins) \(.wallet.Keys)"')

parcels=0 lost=0 doubled=0
for kill in $(seq "$kills"); do
    folder=$work/player$kill
    cp -a "$work/fresh" "$folder"
    # From the boot to the code's reward view: the whole claim takes about a second.
    delay=$((RANDOM % 1300 + 100))
    ./drive --seed "$kill" --data-dir "$folder" "$work/claim.drive" > "$work/claim.log" 2>&1 &
    game=$!
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    kill -KILL "$game" 2> /dev/null || { tail -20 "$work/claim.log" >&2; fail "kill $kill: the game ended by itself"; }
    wait "$game" 2> /dev/null || true

    ./drive --seed "$kill" --data-dir "$folder" "$work/settle.drive" > "$work/settle.log" 2>&1 ||
        { tail -30 "$work/settle.log" >&2; fail "kill $kill at $delay ms: the game does not start again"; }
    state=$(grep '^{' "$work/settle.log" | tail -1)
    paid=$(jq '.mail.mails.welcome_parcel == null' <<< "$state")
    expected_coins=$((coins + 2500)) expected_keys=$((keys + 5))
    if [[ $paid == true ]]; then
        parcels=$((parcels + 1))
        expected_coins=$((expected_coins + 750)) expected_keys=$((expected_keys + 3))
    fi
    have_coins=$(jq .wallet.Coins <<< "$state") have_keys=$(jq .wallet.Keys <<< "$state")
    if ((have_coins < expected_coins || have_keys < expected_keys)); then lost=$((lost + 1)); fi
    if ((have_coins > expected_coins || have_keys > expected_keys)); then doubled=$((doubled + 1)); fi
    echo "kill $kill at $delay ms: parcel paid $paid, coins $have_coins of $expected_coins, keys $have_keys of $expected_keys"
    rm -rf "$folder"
done
echo "kills $kills, claims $((kills + parcels)) (parcels $parcels, codes $kills), lost $lost, doubled $doubled"
((lost == 0 && doubled == 0)) || fail "$lost rounds lost and $doubled doubled a reward"
