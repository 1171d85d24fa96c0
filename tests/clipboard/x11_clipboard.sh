#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The clipboard read from another program over a real X server: an Xvfb of its own, and the
# X11 clipboard tests run against it. Exits 77 (skipped), saying why, when a tool is missing or
# no X server can be started here (a build chroot without one).
# Usage: x11_clipboard.sh <test_clipboard>
set -euo pipefail
tests=$1
for tool in Xvfb xclip; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
done
if [ ! -s "$work/display" ]; then
    echo "skipped: Xvfb did not start here"
    cat "$work/xvfb.log"
    exit 77
fi
KURVO_TEST_X11_DISPLAY=:$(head -n 1 "$work/display") "$tests"
