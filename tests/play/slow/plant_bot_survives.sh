#!/bin/bash
# The plant invasion's track is fair: the bot lives through two minutes of it, vine curtains and falling wagons
# included, on at least 9 of 10 seeds.
set -uo pipefail

seeds=10
needed=9
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script=$(cd "$(dirname "$0")/.." && pwd)/lib/plant_bot_run.drive

seq "$seeds" | xargs -P 4 -I{} sh -c "./drive --seed {} '$script' > '$work/{}.log' 2>&1 && touch '$work/{}.passed'"
survived=$(find "$work" -name '*.passed' | wc -l)
for seed in $(seq "$seeds"); do
    [[ -e $work/$seed.passed ]] || echo "seed $seed: $(grep -m1 -E 'autoplay:|FAILED|failed' "$work/$seed.log")"
done
echo "the bot survived two minutes of the plant invasion on $survived of $seeds seeds"
(( survived >= needed ))
