#!/bin/bash
# The debug and test tools give free items or another backend, so a release build must have none of them. This checks
# the build at hand and the release configuration:
# - the game's command line offers the tools' options exactly when the build has them;
# - configured as `release`, the build compiles no file of the tools and turns their option off;
# - nothing outside the tools includes their headers, so no game code can reach them but through a registry;
# - no content outside the tools' own names their components, so a release build loads all that it loads.
# Usage: debug_switches.sh SOURCE_DIR GAME on|off
set -euo pipefail
source=$1
game=$2
expected=$3

help=$("$game" --help)
for option in --test-lab --animation-previewer; do
    if grep -q -- "$option" <<<"$help"; then present=on; else present=off; fi
    if [[ $present != "$expected" ]]; then
        echo "the game's --help has $option $present, but this build has its debug tools $expected" >&2
        exit 1
    fi
done

outside=$(grep -rlE '#include "tools/[a-z_]+/' "$source/src" "$source/server" --include='*.cpp' --include='*.h' |
    grep -v "^$source/src/tools/" || true)
if [[ -n $outside ]]; then
    echo "these files include the debug tools' headers: $outside" >&2
    exit 1
fi

# The content is the same in every build, so only the tools' own content, which their code alone loads, may name
# their components; the runner scene's debug system puts its data in place itself.
named=$(grep -rhoE 'DESCRIBE\([A-Za-z0-9_]+\)' "$source"/src/tools/*/ | sed -E 's/DESCRIBE\((.*)\)/\1/' | sort -u |
    while read -r name; do
        grep -rlE "\"$name\"[[:space:]]*:" "$source/content" --include='*.json' | grep -v "^$source/content/tools/" |
            sed "s|^|$name in |" || true
    done)
if [[ -n $named ]]; then
    echo "content that every build loads names the debug tools' components: $named" >&2
    exit 1
fi

build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
(cd "$source" && cmake --preset release -B "$build" >/dev/null)
if ! grep -q '^VOVEZUR_DEBUG_TOOLS:BOOL=\(OFF\|FALSE\)' "$build/CMakeCache.txt"; then
    echo "the release configuration leaves the debug tools on" >&2
    exit 1
fi
compiled=$(python3 -c '
import json, sys
files = [entry["file"] for entry in json.load(open(sys.argv[1]))]
print("\n".join(f for f in files if "/src/tools/" in f and f.count("/", f.index("/src/tools/") + 11) > 0))
' "$build/compile_commands.json")
if [[ -n $compiled ]]; then
    echo "a release build compiles these files of the debug tools: $compiled" >&2
    exit 1
fi
echo "the debug tools are $expected here and absent from release"
