#!/bin/bash
# Runs one test-lab scenario as the test lab does: the game with no window, a scenario number and a results file. It
# passes when the game quits by itself with success, and its results name the scenario and hold no failure.
# Usage: testlab.sh GAME SCENARIO_NUMBER SCENARIO_KEY
set -euo pipefail
game=$1
number=$2
key=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
results=$data/results.json

status=0
"$game" --data-dir "$data/game" --test-lab "$number" --test-lab-results "$results" || status=$?
if [[ ! -s $results ]]; then
    echo "no results were written" >&2
    exit 1
fi
python3 - "$results" "$key" "$status" <<'PY'
import json, sys
path, key, status = sys.argv[1], sys.argv[2], int(sys.argv[3])
results = json.load(open(path))
failures = []
if results.get("name") != key:
    failures.append(f"the results name {results.get('name')!r}, not {key!r}")
if "innerException" in results:
    failures.append("the scenario failed: " + results["innerException"])
if status != 0:
    failures.append(f"the game quit with status {status}")
if not any(entry["key"].endswith("_bootstrap_time") for entry in results.get("data", [])):
    failures.append("the results hold no boot time")
if failures:
    sys.exit("\n".join(failures))
print(f"{key}: passed, {len(results.get('data', []))} entries")
PY
