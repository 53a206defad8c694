#!/bin/bash
# The layers below the game include nothing of it, so that no circle can start there: the platform knows only
# itself; the libraries and the JSON layer know the platform and each other; the foundation knows those.
# The interface's kit, all of src/ui but the main menu that shows the features, is a layer of its own above those: it
# knows them and itself, hears of the game through what the game raises and registers with it, and calls the game's
# managers and clocks through the interfaces that the game fills at start; it includes nothing of the game, nor the
# menu, which may. An include is a project's when its first folder is one of src/, whether it is written with quotes or
# brackets.
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root/src"

mapfile -t project < <(find . -mindepth 1 -maxdepth 1 -type d -printf '%f\n')
status=0
# Each include of a project's folder in LAYER (but below EXCLUDED, when that is not "-") that TEST refuses.
scan() {
    local layer=$1 excluded=$2 test=$3
    shift 3
    local files
    files=$(find "$layer" -name '*.h' -o -name '*.cpp' | wc -l)
    ((files > 0)) || { echo "layers: $layer holds no sources" >&2; exit 1; }
    [[ $excluded == - || -d $excluded ]] || { echo "layers: $excluded is no folder" >&2; exit 1; }
    while IFS=: read -r file line text; do
        [[ $excluded != - && $file == "$excluded"/* ]] && continue
        local folder
        folder=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^/">]+).*/\1/' <<< "$text")
        [[ " ${project[*]} " == *" $folder "* ]] || continue
        if ! "$test" "$folder" "$@"; then
            echo "src/$file:$line: the $layer layer includes $folder: $text" >&2
            status=1
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^/">]+/' "$layer" --include='*.h' --include='*.cpp')
}
among() {
    local folder=$1
    shift
    [[ " $* " == *" $folder "* ]]
}
# LAYER includes only the folders named.
check() {
    local layer=$1
    shift
    scan "$layer" - among "$@"
}

check platform platform
check libs platform libs json
check json platform libs json
check core platform libs json core
scan ui ui/menu among platform libs json core ui
# The menu is a folder of the kit's own, so its includes are told apart by their path.
while IFS=: read -r file line text; do
    [[ $file == ui/menu/* ]] && continue
    echo "src/$file:$line: the kit includes the main menu: $text" >&2
    status=1
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]ui/menu/' ui --include='*.h' --include='*.cpp')
# The mutators' factory knows no game mode: each mode registers its mutator beside itself (MutatorClass), by the name
# that its templates write. A link popup's opening lives in its feature too, which the kit's own check above holds.
while IFS=: read -r file line text; do
    echo "src/$file:$line: the mutators' factory includes a game mode: $text" >&2
    status=1
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]runner/modes/' runner/powers/mutators \
    --include='*.h' --include='*.cpp')
# The badges' manager decides for no feature: each feature declares its badge rules beside itself (BadgeRule), and the
# manager runs them by name. Of the features it knows only the inventory's badges for one item, which its named
# operations take, and the profile's top-run model, whose changes it watches.
badge_manager=(messaging/notifications/badge_rule.h messaging/notifications/badge_rule.cpp
    messaging/notifications/in_game_notifications_manager.h messaging/notifications/in_game_notifications_manager.cpp
    messaging/notifications/in_game_notifications_rules.cpp)
badge_known=" meta/inventory/inventory_badges.h meta/progress/top_run/top_run_model.h "
for file in "${badge_manager[@]}"; do
    [[ -f $file ]] || { echo "layers: no badge manager file src/$file" >&2; exit 1; }
    while IFS=: read -r line text; do
        target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]+).*/\1/' <<< "$text")
        case $target in
            meta/* | ads/* | identity/* | privacy/* | runner/* | presentation/* | messaging/*)
                [[ $target == messaging/notifications/* || $badge_known == *" $target "* ]] && continue
                echo "src/$file:$line: the badges' manager includes a feature: $text" >&2
                status=1
                ;;
        esac
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$file")
done
exit $status
