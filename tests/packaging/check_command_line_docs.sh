#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages and the bash completion name exactly the options that `kurvograf --help`
# shows, and the pages format without a warning from man.
# Usage: check_command_line_docs.sh <program> <man page>... <bash completion file>
set -euo pipefail
program=$1
shift
completion=${*: -1}
pages=("${@:1:$#-1}")

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The options a text names, one a line: -h, --help, ... and the bare "--" (end of options),
# each standing alone, not inside a word such as "chi-square" or "KM-21".
options() {
    grep -oE -- '(^|[^[:alnum:]-])(-[a-z]|--[a-z][a-z-]*|--)([^[:alnum:]-]|$)' |
        sed -E 's/^[^-]*//; s/[^[:alnum:]-]*$//' | sort -u
}

help=$("$program" --help)
help_options=$(options <<<"$help")
[ -n "$help_options" ] || fail "--help names no option"

for page in "${pages[@]}"; do
    # In a page's source a dash is written "\-".
    page_options=$(sed 's/\\-/-/g' "$page" | options)
    missing=$(comm -23 <(echo "$help_options") <(echo "$page_options"))
    extra=$(comm -13 <(echo "$help_options") <(echo "$page_options"))
    [ -z "$missing" ] || fail "$page lacks: $(echo $missing)"
    [ -z "$extra" ] || fail "$page names options --help does not: $(echo $extra)"
    if command -v man >/dev/null; then
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "$page: $warnings"
    fi
done

# The completion offers every long option and "--", and nothing else.
long_help=$(grep -- '^--' <<<"$help_options")
offered=$(sed -n 's/^ *local options="\(.*\)"$/\1/p' "$completion" | tr ' ' '\n' | sort -u)
missing=$(comm -23 <(echo "$long_help") <(echo "$offered"))
extra=$(comm -13 <(echo "$long_help") <(echo "$offered"))
[ -z "$missing" ] || fail "the completion does not offer: $(echo $missing)"
[ -z "$extra" ] || fail "the completion offers what --help does not name: $(echo $extra)"

if ((failures)); then
    exit 1
fi
echo "the manual pages and the completion agree with --help"
