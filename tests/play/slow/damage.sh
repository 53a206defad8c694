#!/bin/bash
# Each file of a played game's data folder in turn, cut short or filled with noise: the game still starts, and keeps
# all that the other files hold. Whatever the damage costs, losing that file outright must cost as much.
source "$(dirname "$0")/lib/played.sh"

# The damage may be logged, as a file that cannot be read, or a local backend that cannot start on its database; nothing
# else may.
allowed=('Failed to parse Json' '[ModelLocalStreamer]::Read::' 'Failed parsing stored identity' 'daraver: Failed')
cp -r "$played" "$work/start"
saved_state "$work/start" > /dev/null || fail 'no start on the played game'  # It writes files that are damaged too.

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
        noise) head -c $((size > 0 ? size : 64)) /dev/urandom > "$file" ;;
    esac
    saved_state "$work/copy" || fail "$1 $2: the game does not start"
}

whole=$(damaged whole .)
count=0
while read -r name; do
    missing=$(damaged missing "$name")
    for damage in short noise; do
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
