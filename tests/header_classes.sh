#!/bin/bash
# A header holds one slice, or one small family of widgets: no header under src/ defines more than seven top-level
# classes or structs. A definition is an unindented `class X` or `struct X`, perhaps after `template <...>` on its
# line, that is not a forward declaration: a line that ends in `;` counts only when it holds a body, as
# `class Small : public Base {};` does, with or without a comment after it.
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

limit=7
status=0
headers=0
while IFS= read -r -d '' header; do
    headers=$((headers + 1))
    count=$(grep -cE '^(template *<.*> *)?(class|struct) +[A-Za-z_][A-Za-z_0-9]*([^;]*|.*\{.*\};[[:space:]]*(//.*)?)$' "$header" || true)
    if ((count > limit)); then
        echo "$header defines $count classes and structs; split it to at most $limit" >&2
        status=1
    fi
done < <(find src -name '*.h' -print0 | sort -z)
((headers > 0)) || { echo "header_classes: src holds no headers" >&2; exit 1; }
exit $status
