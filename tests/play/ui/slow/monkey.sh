#!/bin/bash
# Seeds of random input reach every view that a player can reach, without a crash, a logged error or a screen that
# stays locked. MONKEY_SEEDS and MONKEY_INPUTS make it shorter or longer, MONKEY_JOBS runs that many seeds at once.
#
# The seeds play different players: one who starts the game for the first time (the consent, the tutorial and the
# first-time popups), the played game of lib/played.sh, that game come back to on the next morning ("$tour" of
# lib/far.sh), and the game played further on of lib/far.sh (a dozen runs, the raised multiplier, photo mode's first
# visit and the world tour's challenges). A seed's inputs come in sessions: between two the player
# quits the game and starts it again, sometimes hours or days later. It remembers from one session to the next which
# controls it has tried and where they led, so that later sessions go further in.
#
# monkey_views.txt beside this script lists every authored view: "reached" ones must come up in some seed; the others
# say why not. The test fails on a view that the list lacks, and on one that it says is reached and was not.
#
# Every language that the monkey may pick has its texts. An unlink of a provider that the backend no longer counts as
# linked, and a link of a second account of a provider that the player's account already links, are logged as errors
# by design, and random taps among sign-ins, account switches and unlinks can get there. So is a link or an unlink whose
# identity token runs out on its way, when the game is put away for days while the request is out; it refreshes the
# token for the next try. And 30 s after the monkey asks for the deletion of the player's data, the backend finishes
# it and ends the session: the request that meets that first has its refresh token refused, which is logged as an
# error by design, and the game takes it as the deletion's end and registers a new account. A sign-in that the provider
# refuses, as it does when the monkey gives no account's secret or a wrong one, is logged as the provider's error by
# design, and so is a second photo-mode check asked for while the first one runs.
source "$(dirname "$0")/../../lib/played.sh"
source "$lib/far.sh"

seeds=${MONKEY_SEEDS:-20}
inputs=${MONKEY_INPUTS:-5000}
# A seed's game takes a core, and up to about a gigabyte in the sanitizers' build: as many at once as both allow.
memory=$(awk '/^MemAvailable:/ { print int($2 / 1048576) }' /proc/meminfo)
parallel=${MONKEY_JOBS:-$(($(nproc) < memory ? $(nproc) : memory))}
((parallel >= 1)) || parallel=1
table=$(cd "$(dirname "$0")" && pwd)/monkey_views.txt

# device SEED: what that seed's phone is like, said again at each start. Most are plain; some have little room left, some
# cannot show the room through the camera, and some are on a family account whose purchases wait for a parent (the
# monkey approves them while the game is away).
device() {
    case $(($1 % 5)) in
    0) echo "store defer" ;;
    1) echo "free-space 100" ;;
    3) echo "ar-device unsupported" ;;
    esac
}

# script SEED: the commands of that seed's sessions.
script() {
    RANDOM=$1
    local left=$inputs session first=1
    while ((left > 0)); do
        session=$((inputs / 25 + RANDOM % (inputs / 5 + 1)))
        ((session > left || left - session < inputs / 25)) && session=$left
        left=$((left - session))
        # Now and then a session starts where the phone has no network, and the next finds it back. Offline, the
        # services that the menu asks log their failures, with the status that the device gives them: by its number, or
        # by its name where the challenge groups' log writes it so; and an upload of the profile, held back since the
        # cloud's copy cannot be fetched to be merged first, is logged as a failed remote write.
        if ((!first && RANDOM % 8 == 0)); then
            printf '%s\n' "network off" "allow-error Status Code: 502" "allow-error Status Code: 503" \
                "allow-error Status Code: BadGateway" "allow-error Status Code: ServiceUnavailable" \
                "allow-error Write Remotely Failed - CloudCopyNotMergedException"
        else
            echo "network on"
        fi
        first=0
        device "$1"
        # Some sessions find an ad network that lets its ads be closed before their end, or that has none to give; the
        # banner's load logs that as an error.
        case $((session % 6)) in
        0) echo "ads early-close" ;;
        1) printf '%s\n' "ads nofill" "allow-error Banner Ad load fail: 509" \
            "allow-error Banner load failed with error: 509" ;;
        esac
        printf '%s\n' "include $lib/monkey_errors.drive" "monkey $session $work/$1.memory"
        if ((left > 0)); then
            echo restart
            # Back at once, a few hours later, after a night, or a few days later.
            case $((RANDOM % 4)) in
            1) echo "advance-clock $((3600 + RANDOM % (4 * 3600)))" ;;
            2) echo "advance-clock $((8 * 3600 + RANDOM % (6 * 3600)))" ;;
            3) echo "advance-clock $((86400 + RANDOM % (3 * 86400)))" ;;
            esac
        fi
    done
}

# game SEED: which player that seed plays: "new", "played", "tour" or "far". The played game comes back as "tour" to the
# seeds whose first session is from 17 January on, a day after that game's advert of the hurdle rally: their first
# advert is the vine rush's, and the next the time trial's.
game() {
    if (($1 % 4 == 2)); then
        echo new
    elif (($1 % 4 == 3 || $1 % 8 == 5)); then
        echo far
    elif (($1 * 3 % 17 >= 2)); then
        echo tour
    else
        echo played
    fi
}

# clock SEED: when that seed's first session starts, from the day that the played game was played on to the month's
# end, so that the seeds between them meet every weekday, the offers of the weekend and of the month's last days, and
# the end of a month's season. The seeds of the further-played game come back to it on the next day or the one after,
# while its challenges run: the rally whose goals are all claimed, the time trial's goals to claim, and the prizes of
# the day before that the world tour shows as missed. Their sessions then go on into the month, as the others' do.
clock() {
    if [[ $(game "$1") == far ]]; then
        date -u -d "2025-01-16 00:30 UTC + $(($1 * 7 % 36)) hours" +%Y-%m-%dT%H:%M:%SZ
    else
        date -u -d "2025-01-15 12:00 UTC + $(($1 * 3 % 17)) days + $(($1 * 7 % 12)) hours" +%Y-%m-%dT%H:%M:%SZ
    fi
}

play_seed() {
    local seed=$1
    case $(game "$seed") in
    new) mkdir "$work/$seed" ;;
    far) cp -r "$far" "$work/$seed" ;;
    tour) cp -r "$tour" "$work/$seed" ;;
    played) cp -r "$played" "$work/$seed" ;;
    esac
    script "$seed" > "$work/$seed.drive"
    # Each session is a process of its own, started when the one before has ended, as the driver's restart would, but
    # without a chain of waiting processes that each keep their memory: the clock goes on from where the last one
    # left it.
    local session=0 sessions at
    sessions=$(awk -v base="$work/$seed.session." '/^restart$/ { ++n; next } { print > (base (n + 0)) } END { print n + 0 }' \
        "$work/$seed.drive")
    at=$(clock "$seed")
    : > "$work/$seed.log"
    while ((session <= sessions)); do
        echo state >> "$work/$seed.session.$session"
        if ! ./drive --seed "$seed" --clock "$at" --data-dir "$work/$seed" "$work/$seed.session.$session" \
            > "$work/$seed.last.log" 2>&1; then
            cat "$work/$seed.last.log" >> "$work/$seed.log"
            tail -40 "$work/$seed.last.log" > "$work/$seed.failed"
            break
        fi
        cat "$work/$seed.last.log" >> "$work/$seed.log"
        at=$(grep '^{' "$work/$seed.last.log" | tail -1 | jq -r .clock)Z
        ((++session))
    done
    if [[ ! -f $work/$seed.failed ]] && ! saved_state "$work/$seed" > /dev/null 2> "$work/$seed.start"; then
        { cat "$work/$seed.start"; echo "no start after the seed"; } > "$work/$seed.failed"
    fi
    rm -rf "$work/$seed" "$work/$seed.memory" "$work/$seed.session."* "$work/$seed.last.log"
}

# MONKEY_ONLY="3 13" plays only those seeds, as a full round would play them.
list=${MONKEY_ONLY:-$(seq "$seeds")}
for seed in $list; do
    while (($(jobs -pr | wc -l) >= parallel)); do wait -n || true; done
    play_seed "$seed" &
done
wait

failed=0
for seed in $list; do
    if [[ -f $work/$seed.failed ]]; then
        cat "$work/$seed.failed" >&2
        echo "FAILED: seed $seed of $inputs inputs" >&2
        failed=1
    else
        echo "seed $seed: $inputs inputs"
        grep '^monkey spoke ' "$work/$seed.log" | sort -u || true
    fi
done
# MONKEY_LOGS=FOLDER keeps the seeds' scripts and logs there.
[[ -z ${MONKEY_LOGS:-} ]] || { mkdir -p "$MONKEY_LOGS" && cp "$work"/*.drive "$work"/*.log "$MONKEY_LOGS"; }
((failed == 0)) || exit 1

# What all the seeds reached together, against the list.
sed -n 's/^monkey reached [0-9]* places: //p' "$work"/*.log | tr ' ' '\n' | sort -u > "$work/reached"
sed -n 's/^monkey knows [0-9]* authored views: //p' "$work"/*.log | tr ' ' '\n' | sort -u > "$work/authored"
paste -sd ' ' "$work/reached" | awk '{ print "monkey reached " NF " places over all seeds: " $0 }'
grep -v '^#' "$table" | awk 'NF { print $1 }' | sort > "$work/listed"
[[ -z $(uniq -d "$work/listed") ]] || fail "listed twice in $table: $(uniq -d "$work/listed" | paste -sd ' ')"
awk '!/^#/ && NF && $2 != "reached" && $2 != "out:" && $2 != "pending:" { print }' "$table" | grep . &&
    fail "each line of $table is a view and \"reached\", \"out: WHY\" or \"pending: WHY\""
awk '!/^#/ && ($2 == "out:" || $2 == "pending:") && NF < 3 { print }' "$table" | grep . &&
    fail "a view that is not reached needs its reason in $table"
unlisted=$(comm -23 "$work/authored" "$work/listed")
[[ -z $unlisted ]] || fail "authored views missing from $table: $(paste -sd ' ' <<< "$unlisted")"
gone=$(comm -13 "$work/authored" "$work/listed")
[[ -z $gone ]] || fail "views in $table that are no longer authored: $(paste -sd ' ' <<< "$gone")"
# Only a full round can tell that a view is not reached.
if [[ -z ${MONKEY_ONLY:-} ]] && ((seeds >= 20 && inputs >= 5000)); then
    missed=$(awk '$2 == "reached" { print $1 }' "$table" | comm -23 - "$work/reached")
    [[ -z $missed ]] || fail "views that $table says are reached and no seed reached: $(paste -sd ' ' <<< "$missed")"
fi
pending=$(awk '$2 == "pending:" { print $1 }' "$table" | comm -23 - "$work/reached")
[[ -z $pending ]] || echo "monkey has yet to reach: $(paste -sd ' ' <<< "$pending")"
