# Sourced by the bot's survival tests. survives SCRIPT SEEDS NEEDED WHAT: plays the driver script on seeds 1 to SEEDS,
# four at a time, names each seed that did not live through it, and fails unless at least NEEDED did.
set -uo pipefail

survives() {
    local script=$1 seeds=$2 needed=$3 what=$4 survived seed
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    seq "$seeds" | xargs -P 4 -I{} sh -c "./drive --seed {} '$script' > '$work/{}.log' 2>&1 && touch '$work/{}.passed'"
    survived=$(find "$work" -name '*.passed' | wc -l)
    for seed in $(seq "$seeds"); do
        [[ -e $work/$seed.passed ]] || echo "seed $seed: $(grep -m1 -E 'autoplay:|FAILED|failed' "$work/$seed.log")"
    done
    echo "the bot survived $what on $survived of $seeds seeds"
    ((survived >= needed))
}
