#!/bin/bash
# The track is fair: a bot that looks ahead and plays by swipes lives through five minutes of a run on at least 18 of
# 20 seeds.
set -uo pipefail

seeds=20
needed=18
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script=$(cd "$(dirname "$0")/.." && pwd)/lib/bot_run.drive

seq "$seeds" | xargs -P 4 -I{} sh -c "./drive --seed {} '$script' > '$work/{}.log' 2>&1 && touch '$work/{}.passed'"
survived=$(find "$work" -name '*.passed' | wc -l)
for seed in $(seq "$seeds"); do
    [[ -e $work/$seed.passed ]] || echo "seed $seed: $(grep -m1 -E 'autoplay:|FAILED|failed' "$work/$seed.log")"
done
echo "the bot survived five minutes on $survived of $seeds seeds"
(( survived >= needed ))
