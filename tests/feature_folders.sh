#!/bin/bash
# Each feature has one name across the tree: a folder src/meta/F, src/messaging/F, src/privacy/F, src/runner/F, or
# src/ads or src/identity, has its tests in the same place below tests/ and its content below content/, where a meta feature drops the meta/ (src/meta/progress has
# content/progress, src/messaging/mailbox has content/messaging/mailbox). A folder counts when it holds a file.
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

status=0
holds_files() {
    [[ -d $1 ]] && [[ -n $(find "$1" -type f -print -quit) ]]
}
expect() {
    local source=$1 kind=$2 folder=$3
    holds_files "$folder" && return
    echo "$source has no $kind folder $folder" >&2
    status=1
}

features=(src/ads src/identity)
for folder in src/meta/*/ src/messaging/*/ src/privacy/*/ src/runner/*/; do
    features+=("${folder%/}")
done
((${#features[@]} > 2)) || { echo "feature_folders: no feature folders under src/meta, src/messaging, src/privacy and src/runner" >&2; exit 1; }
for source in "${features[@]}"; do
    path=${source#src/}
    expect "$source" tests "tests/$path"
    expect "$source" content "content/${path#meta/}"
done
exit $status
