#!/bin/bash
# Measures the include circle of the game's modules: the largest set of modules each of which reaches every other
# through #include lines, and the pairs of modules that include each other directly. A module is a folder that the
# build makes one (src/X, src/runner/X, src/meta/X and server); the platform, the libraries, the JSON layer and the
# foundation lie below the game and are left out. A second count takes the main menu (src/ui/menu), which shows the
# features, apart from the interface's kit, the rest of src/ui. With --list it also names the modules of the circle
# and the pairs.
#
#     tests/include_circle.sh [--list] [ROOT]
set -euo pipefail
root=$(dirname "$0")/..
list=false
for argument in "$@"; do
    case $argument in
        --list) list=true ;;
        *) root=$argument ;;
    esac
done
cd "$root"

# Counts with the modules of the build, or with the menu apart from the kit when SPLIT is true.
measure() {
    local split=$1 label=$2
    local below=" platform libs json core runner meta "
    local modules=(server) folder
    $split && modules+=(ui/menu)
    for folder in src/*/ src/runner/*/ src/meta/*/; do
        folder=${folder%/}
        [[ $below == *" ${folder#src/} "* ]] && continue
        modules+=("${folder#src/}")
    done

    # "FILE INCLUDED" for each include of a path with a folder, written with quotes or brackets.
    grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]+/' src server --include='*.h' --include='*.cpp' |
        sed -E 's/^([^:]+):[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]+)[">].*/\1 \2/' |
        awk -v list="$list" -v split_="$split" -v label="$label" -v moduleList="${modules[*]}" '
        BEGIN {
            count = split(moduleList, names, " ")
            # In order of their names, so that the lists read the same from run to run.
            for (i = 2; i <= count; i++)
                for (j = i; j > 1 && names[j - 1] > names[j]; j--) {
                    swap = names[j]; names[j] = names[j - 1]; names[j - 1] = swap
                }
            for (i = 1; i <= count; i++) index_[names[i]] = i
        }
        # The module of a path below src/ or server/, or 0 for one below the game or outside the tree.
        function module(path, parts) {
            sub(/^src\//, "", path)
            split(path, parts, "/")
            if (parts[1] == "runner" || parts[1] == "meta" || (split_ == "true" && parts[1] == "ui" && parts[2] == "menu"))
                parts[1] = parts[1] "/" parts[2]
            return (parts[1] in index_) ? index_[parts[1]] : 0
        }
        {
            from = module($1)
            to = module($2)
            if (from && to && from != to) reach[from, to] = 1
        }
        END {
            for (i = 1; i <= count; i++)
                for (j = 1; j <= count; j++)
                    closure[i, j] = ((i, j) in reach)
            for (k = 1; k <= count; k++)
                for (i = 1; i <= count; i++)
                    if (closure[i, k])
                        for (j = 1; j <= count; j++)
                            if (closure[k, j]) closure[i, j] = 1
            best = 0
            for (i = 1; i <= count; i++) {
                size = 1
                for (j = 1; j <= count; j++)
                    if (j != i && closure[i, j] && closure[j, i]) size++
                if (size > best) { best = size; centre = i }
            }
            if (best < 2) best = 0
            circle = ""
            for (j = 1; j <= count; j++)
                if (best && (j == centre || (closure[centre, j] && closure[j, centre]))) circle = circle " " names[j]
            pairs = 0
            pairList = ""
            for (i = 1; i <= count; i++)
                for (j = i + 1; j <= count; j++)
                    if (((i, j) in reach) && ((j, i) in reach)) {
                        pairs++
                        pairList = pairList "\n  " names[i] " <> " names[j]
                    }
            printf "%s: %d of %d modules in the circle, %d mutual pairs\n", label, best, count, pairs
            if (list == "true") printf "circle:%s\npairs:%s\n", circle, pairList
        }'
}

measure false "the build's modules"
measure true "the kit apart from the menu"
