#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the real program under Xvfb, driven like a student would: the identification
# typed, a 50-value sample typed into the grid, Alt+Р, then the switch to frequency coordinates.
# Usage: tools/screenshot.sh [out-dir] [program]   (default: out/ and build/kurvograf)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-out}
program=${2:-build/kurvograf}
sample=tools/sample50.txt
[ -x "$program" ] || { echo "No program at $program (build it first: tools/setup.sh)" >&2; exit 1; }
mkdir -p "$out"

work=$(mktemp -d)
source tools/own_display.sh
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    stop_own_display
    rm -rf "$work"
}
trap cleanup EXIT
start_own_display "$work"

LANGUAGE= LANG=uk_UA.UTF-8 "$program" &
app=$!
# A program that fails to start or to show its window ends the script instead of hanging it.
window=$(timeout 15 xdotool search --sync --name '^Kurvograf$' | head -n 1) || true
[ -n "$window" ] || { echo "The program showed no window within 15 s" >&2; exit 1; }
timeout 10 xdotool windowfocus --sync "$window"
sleep 0.3
import -window "$window" "$out/start.png"

xdotool type --delay 20 "Student A., group MT-21"
xdotool key Tab ctrl+Home
while IFS= read -r value || [ -n "$value" ]; do
    xdotool type --delay 10 "${value%$'\r'}"
    xdotool key Down
done <"$sample"
xdotool key alt+Cyrillic_er
sleep 0.5
import -window "$window" "$out/probabilities.png"

# The "mu-xi" button of the coordinate switch, below the menu bar.
read -r width height < <(xdotool getwindowgeometry --shell "$window" |
    awk -F= '/WIDTH/{w=$2} /HEIGHT/{h=$2} END{print w, h}')
menu=$((height - 582))
xdotool mousemove --window "$window" 985 $((menu + 560)) click 1
sleep 0.5
import -window "$window" "$out/frequencies.png"
echo "Screenshots in $out/: start.png probabilities.png frequencies.png"
