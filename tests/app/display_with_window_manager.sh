# Sourced by the real-X window tests: an Xvfb of their own with openbox on it, which frames
# windows with a title bar as a desktop does.
# start_display_with_window_manager WORK SIZE: starts both (SIZE like 1280x1024), sets DISPLAY
# and appends their process ids to the caller's `pids` array, which its EXIT trap ends.
start_display_with_window_manager() {
    local work=$1 size=$2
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
