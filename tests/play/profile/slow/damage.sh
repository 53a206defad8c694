#!/bin/bash
# Each file of a played game's data folder in turn, cut short, filled with noise or with JSON nested 200,000 deep, or
# replaced by a link that loops, a named pipe or a sparse file of 8 GB: the game still starts, at once, and keeps all
# that the other files hold. Whatever the damage costs, losing that file outright must cost as much.
source "$(dirname "$0")/../../lib/played.sh"

# The damage may be logged, as a file that cannot be read, or a local backend that cannot start on its database, which
# the boot's fetch of the week's tournament then finds not running; nothing else may. The JSON reader logs a number that it cannot read, and noise that starts with a minus sign is one, before
# it says that the text failed to parse, and so is nesting beyond its bound.
allowed=('Failed to parse Json' 'is not a number.' 'is out of range.' 'The text is nested too deeply.' 'Last Exception Stack: InvalidDataException: '
    'Failed parsing stored identity' 'daraver: Failed' 'tournament/group, status: ConnectFailure'
    'when trying to read cap impression from storage' 'Cannot translate value' 'Last Exception Stack: DamagedFileException: ')
# The noise comes from this seed, so that a failure can be played again with DAMAGE_SEED set to it.
seed=${DAMAGE_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
echo "seed $seed"
cp -r "$played" "$work/start"
saved_state "$work/start" > /dev/null || fail 'no start on the played game'  # It writes files that are damaged too.

# noise SIZE FILE: SIZE bytes drawn from the seed and the file's name.
noise() {
    local salt
    salt=$(cksum <<< "$2" | cut -d ' ' -f 1)
    LC_ALL=C awk -v size="$1" -v seed="$((seed ^ salt))" \
        'BEGIN { srand(seed); for (i = 0; i < size; i++) printf "%c", int(rand() * 255) + 1 }'
}

# damaged NAME FILE: the saved state after a start on a copy of the played game whose FILE went through NAME.
damaged() {
    rm -rf "$work/copy"
    cp -r "$work/start" "$work/copy"
    local file=$work/copy/$2 size
    size=$(stat -c %s "$file")
    case $1 in
        whole) ;;
        missing) rm "$file" ;;
        short) truncate -s $((size / 2)) "$file" ;;
        noise) noise "$((size > 0 ? size : 64))" "$2" > "$file" ;;
        deep) { printf '{"a":%.0s' $(seq 200000); printf '1'; printf '}%.0s' $(seq 200000); } > "$file" ;;
        loop) rm "$file" && ln -s "$(basename "$file")" "$file" ;;
        pipe) rm "$file" && mkfifo "$file" ;;
        huge) truncate -s 8G "$file" ;;  # Sparse: it costs no disk, but read whole it would cost 8 GB of memory.
    esac
    saved_state "$work/copy" || fail "$1 $2 (seed $seed): the game does not start"
}

whole=$(damaged whole .)
count=0
while read -r name; do
    missing=$(damaged missing "$name")
    for damage in short noise deep loop pipe huge; do
        # The local backend's database is its own to open, not a file that the game reads: a link or a pipe in its
        # place stops the backend, whose absence each feature then logs in its own words.
        [[ $name == ./data/backend/backend.sqlite && $damage =~ ^(loop|pipe|huge)$ ]] && continue
        state=$(damaged "$damage" "$name")
        for key in profile wallet highScore settings; do
            value=$(jq -cS ".$key" <<< "$state")
            [[ $value == $(jq -cS ".$key" <<< "$whole") || $value == $(jq -cS ".$key" <<< "$missing") ]] ||
                fail "$damage $name: $key is $value; whole it was $(jq -cS ".$key" <<< "$whole")," \
                    "without the file $(jq -cS ".$key" <<< "$missing")"
        done
        count=$((count + 1))
    done
done < <(cd "$work/start" && find . -type f | sort)
echo "$count damaged starts"
