#!/bin/bash
# notices_after_purchase.drive on a squat tablet's screen and a tall, narrow one's, whose crew grid and store lay their
# cells out otherwise: the achievement that the courier completes still waits for the reward view to show her.
set -euo pipefail

script="$(dirname "$0")/notices_after_purchase.drive"
for size in 768x1024 480x1080; do
    if ! ./drive --size "$size" "$script" > /tmp/notices_after_purchase_$size.log 2>&1; then
        tail -20 /tmp/notices_after_purchase_$size.log >&2
        echo "FAILED: the notice after a purchase at $size" >&2
        exit 1
    fi
done
