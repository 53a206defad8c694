#!/bin/bash
# A played game survives seeds of random input without a crash, a logged error or a screen that stays locked.
# MONKEY_SEEDS and MONKEY_INPUTS make it shorter or longer. Every language that the monkey may pick has its texts. An
# unlink of a provider that the backend no longer counts as linked, and a link of a second account of a provider that
# the player's account already links, are logged as errors by design, and random taps among sign-ins, account switches
# and unlinks can get there.
source "$(dirname "$0")/lib/played.sh"

seeds=${MONKEY_SEEDS:-20}
inputs=${MONKEY_INPUTS:-5000}
for seed in $(seq "$seeds"); do
    cp -r "$played" "$work/$seed"
    printf '%s\n' "allow-error DisconnectProvider ProviderNotLinkedException" \
        "allow-error ConnectProvider ProviderAlreadyLinkedException" \
        "include $lib/../../lib/boot.drive" "monkey $inputs" > "$work/$seed.drive"
    ./drive --seed "$seed" --data-dir "$work/$seed" "$work/$seed.drive" > "$work/$seed.log" 2>&1 ||
        { tail -40 "$work/$seed.log" >&2; fail "seed $seed of $inputs inputs"; }
    saved_state "$work/$seed" > /dev/null || fail "no start after seed $seed"
    rm -rf "$work/$seed"
    echo "seed $seed: $inputs inputs"
    grep '^monkey ' "$work/$seed.log" || true
done
# What all the seeds reached together.
sed -n 's/^monkey reached [0-9]* places: //p' "$work"/*.log | tr ' ' '\n' | sort -u | paste -sd ' ' |
    awk '{ print "monkey reached " NF " places over all seeds: " $0 }'
