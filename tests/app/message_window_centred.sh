#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb with openbox, which frames windows with a title bar: every
# message window, the first of the session included, stands centred over the main window.
# Usage: message_window_centred.sh <program>. Exits 77 (skipped) when a tool is missing.
set -euo pipefail
program=$1
for tool in Xvfb openbox xdotool xwininfo xprop setxkbmap; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

source "$(dirname "$0")/display_with_window_manager.sh"
start_display_with_window_manager 1280x1024

QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
pids+=($!)
main=$(xdotool search --sync --onlyvisible --name '^Kurvograf$' | head -n 1)

# Twice the centre of a window's frame, "x y", once the window manager has framed it.
frame_centre() {
    local id=$1 extents=""
    for _ in $(seq 100); do
        extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9, ]*$' || true)
        [ -n "$extents" ] && break
        sleep 0.05
    done
    local left right top bottom x y width height
    IFS=', ' read -r left right top bottom <<<"$extents"
    x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/{print $4}')
    y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/{print $4}')
    width=$(xwininfo -id "$id" | awk '/Width:/{print $2}')
    height=$(xwininfo -id "$id" | awk '/Height:/{print $2}')
    echo $((2 * (x - left) + left + width + right)) $((2 * (y - top) + top + height + bottom))
}

# The id of the active window once it has `name`; empty if it never comes.
active_named() {
    local name=$1 id
    for _ in $(seq 200); do
        id=$(xdotool getactivewindow 2>/dev/null || true)
        if [ -n "$id" ] && [ "$(xdotool getwindowname "$id" 2>/dev/null || true)" = "$name" ]; then
            echo "$id"
            return
        fi
        sleep 0.05
    done
}

read -r main_x main_y <<<"$(frame_centre "$main")"
status=0
# Five showings: a later one can meet what Qt remembers of the window's last frame.
for attempt in first second third fourth fifth; do
    xdotool windowactivate "$main" 2>/dev/null || true
    [ -n "$(active_named Kurvograf)" ] || { echo "FAIL: the main window is not active"; exit 1; }
    # Calculate with no identification: the message window reports it.
    xdotool key alt+Cyrillic_er
    message=$(active_named "Помилка!")
    [ -n "$message" ] || { echo "FAIL: no message window appeared"; exit 1; }
    sleep 0.2
    read -r x y <<<"$(frame_centre "$message")"
    # Doubled coordinates: a difference of 2 is one pixel.
    if ((x - main_x > 2 || main_x - x > 2 || y - main_y > 2 || main_y - y > 2)); then
        echo "FAIL: $attempt message window centred at ($((x / 2)), $((y / 2))), main window at ($((main_x / 2)), $((main_y / 2)))"
        status=1
    else
        echo "ok: $attempt message window centred at ($((x / 2)), $((y / 2)))"
    fi
    # "Добре" has the focus.
    xdotool key Return
    [ -n "$(active_named Kurvograf)" ] || { echo "FAIL: the message window did not close"; exit 1; }
done
exit $status
