#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# README's tables of the --format tsv and json keys, and the formats README, the manual pages and
# the bash completion name, are what the program prints: a key or a format added without its
# line fails here.
# Usage: check_output_docs.sh <program> <README.md> <bash completion file> <man page>...
set -euo pipefail
program=$1
readme=$2
completion=$3
shift 3
pages=("$@")

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# Two lists, one word a line, in the same order.
same() {
    local what=$1 documented=$2 printed=$3
    if [ "$documented" != "$printed" ]; then
        fail "$what: documented $(echo $documented), printed $(echo $printed)"
    fi
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
seq 1 30 >"$scratch/sample.txt"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen

# The formats, from the usage line --help builds from the program's list of them.
formats=$("$program" --help | grep -o -- '--format [a-z|]*' | head -1 | cut -d' ' -f2 | tr '|' '\n')
[ -n "$formats" ] || fail "--help names no format"
same "README's usage line" "$(grep -o -- '--format [a-z|]*' "$readme" | head -1 | cut -d' ' -f2 |
    tr '|' '\n')" "$formats"
same "the completion's formats" "$(sed -n '/--format)/,/;;/s/.*compgen -W "\([^"]*\)".*/\1/p' \
    "$completion" | tr ' ' '\n')" "$formats"
for page in "${pages[@]}"; do
    # The paragraph of --format names each format in bold on a line of its own.
    same "$page" "$(sed -n '/^\.BI \\-\\-format/,/^\.TP/s/^\.B \([a-z]*\)$/\1/p' "$page" |
        grep -vx 'results')" "$formats"
done

# The keys as printed: the TSV header, the JSON object's keys (the intervals' apart).
printed_tsv=$("$program" --results --format tsv "$scratch/sample.txt" | head -1 | tr '\t' '\n')
json=$("$program" --results --format json "$scratch/sample.txt" | sed -n 2p)
printed_intervals=$(grep -o '"intervals": \[{[^}]*}' <<<"$json" | grep -o '"[A-Za-z_0-9]*": ' |
    sed '1d; s/"\(.*\)": /\1/')
printed_json=$(sed 's/"intervals": \[[^]]*\]/"intervals": []/' <<<"$json" |
    grep -o '"[A-Za-z_0-9]*": ' | sed 's/"\(.*\)": /\1/')

# The keys as documented: README's tables, the keys of a row in its first cell, a mark in the
# second for those TSV prints too.
table() {
    awk -v header="$1" '
        $0 == header { inside = 1; getline; next }
        inside && !/^\|/ { exit }
        inside { print }' "$readme"
}
keys_of() { grep -o '`[A-Za-z_0-9]*`' | tr -d '`'; }
documented=$(table '| key | TSV | JSON | holds |')
[ -n "$documented" ] || fail "README has no table of keys"
same "README's keys (JSON)" "$(cut -d'|' -f2 <<<"$documented" | keys_of)" "$printed_json"
same "README's keys marked TSV" "$(awk -F'|' '$3 ~ /✓/ { print $2 }' <<<"$documented" | keys_of)" \
    "$printed_tsv"
same "README's interval keys" "$(table '| interval key | holds |' | cut -d'|' -f2 | keys_of)" \
    "$printed_intervals"

if ((failures)); then
    exit 1
fi
echo "README, the manual pages and the completion agree with the program's formats and keys"
