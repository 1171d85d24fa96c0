# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the X scripts: an Xvfb of their own on a free display, ended with the script.
# Sets DISPLAY and xvfb (its pid); the caller's EXIT trap calls stop_own_display.

# start_own_display WORK_DIR: Xvfb picks a free display itself and writes its number once it
# accepts clients; gives up after 5 s.
start_own_display() {
    local work=$1
    # -noreset: the server would otherwise reset whenever its last client leaves, and refuse the
    # next program started in that moment.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=:$(head -n 1 "$work/display")
    # No second keyboard layout: xdotool binds a spare key to a Cyrillic keysym for each press,
    # which a layout group left switched by an earlier press would break.
}

stop_own_display() {
    # A server still shutting down would remove the socket of the next one on its display.
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
}
