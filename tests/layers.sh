#!/bin/bash
# The layers below the game include nothing of it, so that no circle can start there: the platform knows only
# itself; the libraries and the JSON layer know the platform and each other; the foundation knows those.
# An include is a project's when its first folder is one of src/, whether it is written with quotes or brackets.
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root/src"

mapfile -t project < <(find . -mindepth 1 -maxdepth 1 -type d -printf '%f\n')
status=0
check() {
    local layer=$1
    shift
    local allowed=" $* "
    local files
    files=$(find "$layer" -name '*.h' -o -name '*.cpp' | wc -l)
    ((files > 0)) || { echo "layers: $layer holds no sources" >&2; exit 1; }
    while IFS=: read -r file line text; do
        local folder
        folder=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^/">]+).*/\1/' <<< "$text")
        [[ " ${project[*]} " == *" $folder "* ]] || continue
        if [[ $allowed != *" $folder "* ]]; then
            echo "src/$file:$line: the $layer layer includes $folder: $text" >&2
            status=1
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^/">]+/' "$layer" --include='*.h' --include='*.cpp')
}

check platform platform
check libs platform libs json
check json platform libs json
check core platform libs json core
exit $status
