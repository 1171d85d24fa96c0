#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a 1366 x 768 screen under openbox. At 100 % the window keeps its own size;
# at 125 % it does not fit, and it must come up whole at the largest scale that fits: on the
# screen, in the proportions it has at 100 %, no smaller than keeps its text readable.
# Usage: window_fits_laptop_screen.sh <program> [folder for a screenshot after Calculate].
# Exits 77 (skipped) when a tool is missing.
set -euo pipefail
program=$1
shots=${2:-}
for tool in Xvfb openbox xdotool xwininfo xprop setxkbmap; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

screen_width=1366
screen_height=768
source "$(dirname "$0")/display_with_window_manager.sh"
start_display_with_window_manager ${screen_width}x${screen_height}
for i in $(seq 20); do echo "2$((i % 7)),$((i % 10))"; done >"$work/sample.txt"

# Starts the program at `scale`.
start_at() {
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$1 \
        "$program" "$work/sample.txt" >/dev/null 2>&1 &
    pids+=($!)
}

# The program's window, once it is mapped and framed.
window_id() {
    local id
    id=$(xdotool search --sync --onlyvisible --name '^Kurvograf$' | head -n 1)
    for _ in $(seq 100); do
        xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' && break
        sleep 0.05
    done
    echo "$id"
}

# "x y width height left right top bottom" of a window and its frame's extents.
geometry() {
    local id=$1 info extents
    info=$(xwininfo -id "$id")
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ',')
    echo "$(awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                 /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}' <<<"$info") $extents"
}

status=0
fail() {
    echo "FAIL: $*"
    status=1
}

start_at 1
id=$(window_id)
read -r _ _ width100 height100 _ <<<"$(geometry "$id")"
kill "${pids[-1]}"
while xwininfo -id "$id" >/dev/null 2>&1; do sleep 0.05; done
echo "at 100 %: ${width100} x ${height100}"

start_at 1.25
id=$(window_id)
sleep 0.3
read -r x y width height left right top bottom <<<"$(geometry "$id")"
echo "at 125 %: ${width} x ${height} at ($x, $y), frame $left $right $top $bottom"
((x - left >= 0 && y - top >= 0)) || fail "the frame starts off the screen"
((x + width + right <= screen_width)) || fail "the window runs off the right edge"
((y + height + bottom <= screen_height)) || fail "the window runs off the bottom edge"
# Proportions kept (no scroll area cutting one side): the ratios agree to a pixel's worth.
awk -v w="$width" -v h="$height" -v w0="$width100" -v h0="$height100" \
    'BEGIN { exit !((w / w0 - h / h0) ^ 2 < (2 / h0) ^ 2) }' ||
    fail "proportions changed: ${width100} x ${height100} became ${width} x ${height}"
# The largest scale that fits: one side of the frame nearly fills the screen.
((x + width + right >= screen_width - 24 || y + height + bottom >= screen_height - 24)) ||
    fail "the window is smaller than the screen allows"
# Text stays readable: the window's 11-pixel text is at least 9 device pixels high.
((width * 11 >= width100 * 9)) || fail "the window shrank below readable text"

# Calculate from the keyboard as a student would: identification, then Alt+Р.
xdotool windowactivate --sync "$id"
xdotool type --delay 30 "Test"
xdotool key alt+Cyrillic_er
sleep 1
if [ -n "$shots" ]; then
    mkdir -p "$shots"
    import -window root "$shots/window-1366x768-125.png"
fi
exit $status
