#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's layout table names every library folder of src/, from the bottom layer up, and
# every #include of a source points at its own folder or at one listed before it: no arrow points
# up.
# Usage: check_layout.sh <source tree>
set -euo pipefail
root=$1

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

mapfile -t layers < <(sed -nE 's/^\| `src\/(.+)\/` \|.*/\1/p' "$root/README.md")
[ "${#layers[@]}" -gt 0 ] || fail "README.md has no layout table of src/"

# Every library folder (a CMakeLists.txt beside sources) has its row.
while IFS= read -r lists; do
    folder=$(dirname "$lists")
    compgen -G "$folder/*.cpp" >/dev/null || compgen -G "$folder/*.h" >/dev/null || continue
    folder=${folder#"$root"/src/}
    listed=0
    for layer in "${layers[@]}"; do
        [ "$layer" = "$folder" ] && listed=1
    done
    [ "$listed" = 1 ] || fail "src/$folder/ is missing from the README's layout table"
done < <(find "$root/src" -name CMakeLists.txt | sort)

below=" "
for layer in "${layers[@]}"; do
    [ -d "$root/src/$layer" ] || fail "the README lists src/$layer/, which does not exist"
    for file in "$root/src/$layer"/*.cpp "$root/src/$layer"/*.h; do
        [ -e "$file" ] || continue
        while IFS= read -r included; do
            folder=${included%/*}
            [ "$folder" = "$layer" ] && continue
            case "$below" in
                *" $folder "*) ;;
                *) fail "${file#"$root"/} includes $included, which is not below src/$layer/" ;;
            esac
        done < <(sed -nE 's/^#include "([^"]+\/[^"/]+)".*/\1/p' "$file")
    done
    below="$below$layer "
done

[ "$failures" = 0 ] || exit 1
echo "layout: ${#layers[@]} folders, every include pointing down"
