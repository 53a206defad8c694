#!/bin/bash
# A player who comes from an older build (one JSON file) or from the earlier edition (a binary save) finds their coins,
# keys, couriers, boards and high score in the game, plays a run, and is not imported again at the next start. The
# same saves cut short or filled with noise are refused with a report, and the game starts with a new profile.
set -euo pipefail

scripts=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}
# start NAME FOLDER [LINES...]: boots on the folder, runs the lines in the main menu, and prints the state at the end.
# The lines of $before come ahead of the boot.
before=''
start() {
    local name=$1 folder=$2
    shift 2
    {
        [[ -z $before ]] || printf '%s\n' "$before"
        printf '%s\n' "include $scripts/lib/boot.drive" 'wait-state runnerState MainMenu' \
            'wait-state profile.saving false' "$@" 'state'
    } > "$work/$name.drive"
    ./drive --data-dir "$folder" "$work/$name.drive" > "$work/$name.log" 2>&1 || { cat "$work/$name.log" >&2; fail "$name"; }
    grep '^{' "$work/$name.log" | tail -1 | jq -cS '{coins: .wallet.Coins, keys: .wallet.Keys, highScore, runCoins,
        characters: .crew.characters, boards: .crew.boards, character: .crew.character}'
}
# fixture FORMAT FOLDER DAMAGE: lays the older save where that format was kept.
fixture() {
    case $1 in
        legacy) ./older_save_writer legacy "$2/data/Hollin/local_storage.json" "$3" ;;
        ostrik) ./older_save_writer ostrik "$2/data/ostrik/Save/cloud" "$3" ;;
    esac
}

fresh=$(start fresh "$work/fresh")
for format in legacy ostrik; do
    folder=$work/$format
    fixture $format "$folder" whole
    imported=$(start "$format-imported" "$folder")
    case $format in
        legacy) expected='{"boards":["default","kite"],"character":"mibbet","characters":["tavrin","mibbet"],"coins":4321,"highScore":98765,"keys":17}' ;;
        ostrik) expected='{"boards":["default"],"character":"tavrin","characters":["tavrin"],"coins":2500,"highScore":54321,"keys":30}' ;;
    esac
    [[ $(jq -c 'del(.runCoins)' <<< "$imported") == "$expected" ]] || fail "$format imported as $imported"
    [[ $(cat "$folder/data/profile/profile_flag.json") == From* ]] || fail "$format wrote no marker"

    played=$(start "$format-played" "$folder" 'tap playButton' 'wait-state runnerState Playing' 'autoplay 20' \
        'expect-state runnerState Playing')
    run=$(jq .runCoins <<< "$played")
    ((run > 0)) || fail "the run on the $format profile collected no coins: $played"
    # The coins of the run that was left are given at the next start; an import again would take them away.
    again=$(start "$format-again" "$folder")
    (($(jq .coins <<< "$again") == $(jq .coins <<< "$expected") + run)) || fail "$format was imported again: $again"
    [[ $(jq -c 'del(.coins, .highScore, .runCoins)' <<< "$again") == "$(jq -c 'del(.coins, .highScore)' <<< "$expected")" ]] ||
        fail "$format changed: $again"
    echo "$format: $imported, then $run coins in a run: $again"

    for damage in cut noise; do
        folder=$work/$format-$damage
        fixture $format "$folder" $damage
        case $format in
            # The consent flow reads the same file for the consent given then, and says so when it cannot.
            legacy) before=$'expect-error Last Exception Stack: InvalidDataException: The legacy profile file holds no profile\nallow-error consent_resolver' ;;
            ostrik) before='expect-error Last Exception Stack: InvalidDataException: ' ;;
        esac
        refused=$(start "$format-$damage" "$folder")
        before=''
        [[ $refused == "$fresh" ]] || fail "$format $damage started as $refused, not as $fresh"
        [[ $(cat "$folder/data/profile/profile_flag.json") == FromDefault ]] || fail "$format $damage was imported"
    done
done
