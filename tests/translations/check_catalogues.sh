#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every catalogue holds exactly the texts of the sources, each translated: lupdate run on a copy
# must change nothing and leave no entry unfinished or empty.
# Usage: check_catalogues.sh LUPDATE SOURCE_FOLDER CATALOGUE... -- LUPDATE_OPTION...
set -euo pipefail
lupdate=$1 sources=$2
shift 2
catalogues=()
while [ "$1" != "--" ]; do
    catalogues+=("$1")
    shift
done
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for catalogue in "${catalogues[@]}"; do
    name=$(basename "$catalogue")
    cp "$catalogue" "$scratch/$name"
    "$lupdate" "$@" -silent "$sources" -ts "$scratch/$name"
    if ! cmp -s "$catalogue" "$scratch/$name"; then
        echo "$name is not up to date with the sources (cmake --build build --target update_translations):"
        diff -u "$catalogue" "$scratch/$name" | grep '^[-+] *<source>' || true
        status=1
    fi
    # The entry's source is on the lines before its translation.
    if grep -B3 -E '<translation[^>]*/>|<translation[^>]*></translation>|type="unfinished"' \
        "$scratch/$name"; then
        echo "$name has untranslated entries (above)"
        status=1
    fi
done
exit $status
