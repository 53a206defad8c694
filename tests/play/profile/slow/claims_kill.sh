#!/bin/bash
# A player is killed at random moments of a claim and starts again, round after round, each round on a claim of its own
# kind: the depot's parcel from the mailbox (750 coins, 3 keys), a promo code (2500 coins, 5 keys), the collection
# claim of the courier that every player owns (50 collection points) and a pack of 15000 coins bought for real money
# through the store, whose first purchase also brings a courier. The start after a kill settles what the kill cut
# short; the player follows the code's link again, and claims in the main menu what the store charged and the game had
# not given. Then the player must hold exactly what was paid: the parcel when the backend no longer lists it, the code
# always, the points when the collection counts the claim, and a pack for each purchase that the store's account
# charged; less is lost, more is doubled. KILLS, KILL_SEED and JOBS (rounds at once) change the count, the moments and
# the pace.
set -euo pipefail

work=$(mktemp -d)
trap 'kill $(jobs -p) 2> /dev/null || true; rm -rf "$work"' EXIT
lib=$(cd "$(dirname "$0")/../../lib" && pwd)
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

kills=${KILLS:-100}
jobs=${JOBS:-4}
RANDOM=${KILL_SEED:-47}
code=https://go.brantel.localhost/open?vovezur_promo_code=WELCOMERUN
kinds=(mail code collection purchase)

printf '%s\n' "include $lib/boot.drive" 'wait-state mail.mails.welcome_parcel.claimable true' 'tap mailButton' \
    'wait-view ui_mailbox_view' 'tap mailEntry#1' 'wait-view ui_mailbox_content_view' 'tap greenAction' \
    'wait-view ui_general_reward_view' 'wait-text 750 Coins' 'frames 60' 'tap singleDisplay' 'wait-text 3 Keys' \
    'frames 60' 'tap singleDisplay' 'wait-view ui_mailbox_view' 'tap okButton' 'wait-view ui_main_menu_view' \
    > "$work/mail.drive"
printf '%s\n' "include $lib/boot.drive" "link $code" 'wait-view ui_general_reward_view' > "$work/code.drive"
printf '%s\n' "include $lib/boot.drive" 'tap charactersButton' 'wait-view ui_characters_popup_view' \
    'tap collectionsTab' 'frames 30' 'tap crew_classics' 'wait-text Items claimed' 'tap tavrin.default' \
    'wait-state collections.points 50' > "$work/collection.drive"
printf '%s\n' "include $lib/boot.drive" 'tap shopButton' 'wait-view ui_store_view' 'frames 30' \
    'drag storePanel/list 0 -2000' 'frames 60' 'tap widget_currencypack/purchaseButton#4' 'wait-state store.sheet true' \
    'tap confirmButton' 'wait-view ui_general_reward_view' > "$work/purchase.drive"
# The start after a kill, once the profile rests; the code again, as the player would follow the link once more (its
# answer, a reward or a refusal, is let be); the store's deliveries.
settle=("include $lib/boot.drive" 'wait-state profile.saving false')
printf '%s\n' "${settle[@]}" 'state' > "$work/mail.settle"
printf '%s\n' 'allow-error Error redeeming the code' "${settle[@]}" "link $code" 'frames 900' \
    'wait-state profile.saving false' 'state' > "$work/code.settle"
printf '%s\n' "${settle[@]}" 'state' > "$work/collection.settle"
printf '%s\n' "${settle[@]}" 'frames 120' 'state' > "$work/purchase.settle"
# A purchase that the store charged and the game had not yet given waits in the main menu's popup for the player's
# claim; a start after such a kill claims it.
printf '%s\n' "include $lib/boot.drive" 'wait-view ui_deferred_iap_window_popup_view' 'tap claimButton' \
    'wait-view ui_general_reward_view' 'wait-state store.pending 0' 'wait-state profile.saving false' 'state' \
    > "$work/purchase.claim"

# A player who has been through the first start and opened the collections, and their own state before any claim;
# each round begins from a copy of that folder, backend and all.
printf '%s\n' "include $lib/boot.drive" "include $lib/collections_access.drive" 'key escape' \
    'wait-view ui_main_menu_view' 'wait-state profile.saving false' 'state' > "$work/fresh.drive"
./drive --data-dir "$work/fresh" "$work/fresh.drive" > "$work/fresh.log" 2>&1 || { cat "$work/fresh.log" >&2; fail 'no fresh start'; }
fresh=$(grep '^{' "$work/fresh.log" | tail -1)
rm -f "$work/fresh/data/driver_notes.json"
read -r coins keys points < <(jq -r '"\(.wallet.Coins) \(.wallet.Keys) \(.wallet.CollectionPoints)"' <<< "$fresh")

# The claim scripts note the frame once the boot is over; the kill comes after that note.
for kind in "${kinds[@]}"; do
    sed -i '1a remember frame' "$work/$kind.drive"
done
# await_note FOLDER GAME: waits until the game in that folder has noted the end of its boot; fails when it has ended.
await_note() {
    until [[ -e $1/data/driver_notes.json ]]; do
        kill -0 "$2" 2> /dev/null || return 1
        sleep 0.01
    done
}
# claim_milliseconds KIND: how long the claim takes after the boot, to the end of the game, in the slowest of as
# many copies of the fresh player at once as the rounds run, so that the moments of the kills fall within it.
claim_milliseconds() {
    local copy slowest=0 pids=()
    for copy in $(seq "$jobs"); do
        (
            folder=$work/timed$copy
            rm -rf "$folder"
            cp -a "$work/fresh" "$folder"
            ./drive --data-dir "$folder" "$work/$1.drive" > "$folder.log" 2>&1 &
            game=$!
            await_note "$folder" "$game" || true
            start=$EPOCHREALTIME
            wait "$game" || { tail -20 "$folder.log" >&2; exit 1; }
            end=$EPOCHREALTIME
            echo $(((${end/./} - ${start/./}) / 1000)) > "$folder.ms"
        ) &
        pids+=($!)
    done
    for copy in "${pids[@]}"; do
        wait "$copy" || fail "the $1 claim fails without a kill"
    done
    for copy in $(seq "$jobs"); do
        slowest=$(($(cat "$work/timed$copy.ms") > slowest ? $(cat "$work/timed$copy.ms") : slowest))
    done
    echo "$slowest"
}
declare -A window
for kind in "${kinds[@]}"; do
    window[$kind]=$(claim_milliseconds "$kind")
    echo "$kind: the claim and the game's end take ${window[$kind]} ms after the boot"
    printf '%s\n' 'wait-limit 36000' 'wait-state frame < 0' >> "$work/$kind.drive"
done

# round N KIND DELAY: kills a claim of that kind DELAY ms after the boot, starts again, and writes "KIND paid lost doubled".
round() {
    local kill=$1 kind=$2 delay=$3 folder=$work/player$1
    cp -a "$work/fresh" "$folder"
    # Each start draws ids of its own, as a device's starts do: with a seed shared by two starts, a code's claim
    # asked after the first was paid would carry the first's id, and the backend would answer it as the first.
    ./drive --seed $((kill * 3 + 1)) --data-dir "$folder" "$work/$kind.drive" > "$folder.claim.log" 2>&1 &
    local game=$!
    await_note "$folder" "$game" || true
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    if ! kill -KILL "$game" 2> /dev/null; then
        tail -20 "$folder.claim.log" >&2
        echo "kill $kill: the game ended by itself" > "$folder.failed"
        return
    fi
    wait "$game" 2> /dev/null || true
    if ! ./drive --seed $((kill * 3 + 2)) --data-dir "$folder" "$work/$kind.settle" > "$folder.settle.log" 2>&1; then
        tail -30 "$folder.settle.log" >&2
        echo "kill $kill of a $kind claim at $delay ms: the game does not start again" > "$folder.failed"
        return
    fi
    local state have want paid=1 lost=0 doubled=0
    state=$(grep '^{' "$folder.settle.log" | tail -1)
    if [[ $kind == purchase && $(jq '.store.pending + .shop.claimable' <<< "$state") != 0 ]]; then
        if ! ./drive --seed $((kill * 3 + 3)) --data-dir "$folder" "$work/purchase.claim" > "$folder.settle.log" 2>&1; then
            tail -30 "$folder.settle.log" >&2
            echo "kill $kill of a purchase at $delay ms: what the store charged cannot be claimed" > "$folder.failed"
            return
        fi
        state=$(grep '^{' "$folder.settle.log" | tail -1)
    fi
    case $kind in
    mail)
        [[ $(jq '.mail.mails.welcome_parcel == null' <<< "$state") == true ]] || paid=0
        have="$(jq -r '"\(.wallet.Coins) \(.wallet.Keys)"' <<< "$state")"
        want="$((coins + 750 * paid)) $((keys + 3 * paid))"
        ;;
    code)
        have="$(jq -r '"\(.wallet.Coins) \(.wallet.Keys)"' <<< "$state")"
        want="$((coins + 2500)) $((keys + 5))"
        ;;
    collection)
        paid=$(jq '.collections.sets.crew_classics.claimed' <<< "$state")
        have="$(jq -r '"\(.wallet.CollectionPoints) \(.collections.points)"' <<< "$state")"
        want="$((points + 50 * paid)) $((points + 50 * paid))"
        ((paid <= 1)) || doubled=1
        ;;
    purchase)
        # Each purchase takes a transaction number; a consumable leaves the account once the game confirms it.
        local account=$folder/data/store_account/store_account.json
        paid=0
        [[ ! -e $account ]] || paid=$(($(jq .nextTransaction "$account") - 1))
        local courier=0
        [[ $(jq '.crew.characters | index("zuzka") != null' <<< "$state") == false ]] || courier=1
        have="$(jq .wallet.Coins <<< "$state") $courier"
        want="$((coins + 15000 * paid)) $((paid > 0 ? 1 : 0))"
        ;;
    esac
    local -a h=($have) w=($want)
    for i in "${!h[@]}"; do
        ((h[i] >= w[i])) || lost=1
        ((h[i] <= w[i])) || doubled=1
    done
    echo "kill $kill of a $kind claim at $delay ms: paid $paid, holds $have of $want" > "$folder.note"
    echo "$kind $paid $lost $doubled" > "$folder.result"
    rm -rf "$folder"
}

for kill in $(seq "$kills"); do
    kind=${kinds[$(((kill - 1) % ${#kinds[@]}))]}
    round "$kill" "$kind" $((((RANDOM << 15) | RANDOM) % (${window[$kind]} + 1))) &
    while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
done
wait

declare -A rounds claims lost doubled
for kill in $(seq "$kills"); do
    folder=$work/player$kill
    [[ ! -e $folder.failed ]] || fail "$(cat "$folder.failed")"
    cat "$folder.note"
    read -r kind paid l d < "$folder.result"
    rounds[$kind]=$((${rounds[$kind]:-0} + 1))
    claims[$kind]=$((${claims[$kind]:-0} + paid))
    lost[$kind]=$((${lost[$kind]:-0} + l))
    doubled[$kind]=$((${doubled[$kind]:-0} + d))
done
bad=0
for kind in "${kinds[@]}"; do
    echo "$kind: kills ${rounds[$kind]:-0}, paid ${claims[$kind]:-0}, lost ${lost[$kind]:-0}, doubled ${doubled[$kind]:-0}"
    bad=$((bad + ${lost[$kind]:-0} + ${doubled[$kind]:-0}))
done
((bad == 0)) || fail "$bad rounds lost or doubled a reward"
