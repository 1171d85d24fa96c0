# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the real-X window tests: a scratch folder `work` and a list `pids` of what the test
# starts, both ended when it exits, and an Xvfb of its own with openbox on it, which frames
# windows with a title bar as a desktop does.
work=$(mktemp -d)
pids=()
end_session() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap end_session EXIT
# openbox keeps a cache in the home, the program its settings: both in the scratch folder.
mkdir -p "$work/home" "$work/config"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/home/.cache

# start_display_with_window_manager SIZE: starts both (SIZE like 1280x1024) and sets DISPLAY.
start_display_with_window_manager() {
    local size=$1
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" \
        >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    export DISPLAY=:$(cat "$work/display")
    openbox >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    # Alt with a Cyrillic access key is only typed reliably with the Ukrainian layout alone.
    setxkbmap ua
}
