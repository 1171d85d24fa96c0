#!/usr/bin/env bash
# Screenshots of the real program under Xvfb, driven like a student would: the identification
# typed, a 50-value sample typed into the grid, Alt+Р, then the switch to frequency coordinates.
# Usage: tools/screenshot.sh [out-dir] [program]   (default: out/ and build/kurvograf)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-out}
program=${2:-build/kurvograf}
sample=tools/sample50.txt
mkdir -p "$out"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# Cyrillic keysyms need a layout that has them.
setxkbmap -layout us,ua

LANG=uk_UA.UTF-8 "$program" &
app=$!
window=$(xdotool search --sync --name '^Kurvograf$' | head -n 1)
xdotool windowfocus --sync "$window"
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
