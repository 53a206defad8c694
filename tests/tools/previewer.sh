#!/bin/bash
# The animation previewer with no window: it captures every clip of every courier of the art folders, each as a
# square picture, and the whole screen once for each courier, then quits by itself with success. The pictures must be
# PNG files of the capture's size, and not all of one colour: a courier that was not drawn leaves only the background.
# Usage: previewer.sh GAME
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$game" --data-dir "$data/game" --animation-previewer-capture "$data/previews"
python3 - "$data/previews" <<'PY'
import os, struct, sys, zlib
root = sys.argv[1]
couriers = sorted(name for name in os.listdir(root) if os.path.isdir(os.path.join(root, name)))
failures = []
if len(couriers) < 6:
    failures.append(f"only {len(couriers)} couriers were captured: {couriers}")

def size_and_colours(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    width, height = struct.unpack(">II", data[16:24])
    position, compressed = 8, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        if kind == b"IDAT":
            compressed += data[position + 8:position + 8 + length]
        position += 12 + length
    # Filtered rows; distinct bytes tell a drawn picture from an empty one well enough.
    return width, height, len(set(zlib.decompress(compressed)))

clips = {}
for courier in couriers:
    names = sorted(os.listdir(os.path.join(root, courier)))
    clips[courier] = names
    for name in ("run.png", "jump.png", "roll.png", "menu_idle.png"):
        if name not in names:
            failures.append(f"{courier} has no {name}")
    for name in names:
        width, height, colours = size_and_colours(os.path.join(root, courier, name))
        if (width, height) != (256, 256):
            failures.append(f"{courier}/{name} is {width}x{height}")
        if colours < 16:
            failures.append(f"{courier}/{name} shows nothing but the background")
    if not os.path.isfile(os.path.join(root, courier + ".png")):
        failures.append(f"no screen was taken of {courier}")
counts = {len(names) for names in clips.values()}
if len(counts) > 1:
    failures.append(f"the couriers have different numbers of clips: { {c: len(n) for c, n in clips.items()} }")
if failures:
    sys.exit("\n".join(failures))
print(f"previewer: {len(couriers)} couriers, {sum(len(n) for n in clips.values())} clips")
PY
