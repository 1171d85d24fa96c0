#!/usr/bin/env bash
# Start-up time and peak memory of the real program under its own Xvfb: for each run, the time
# from starting the process to its main window being mapped and viewable, and the peak resident
# set size; the program is ended through its own Exit command (Alt+В).
# Usage: tools/measure_startup.sh [program] [runs]   (default: build/kurvograf, 5 runs)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/kurvograf}
runs=${2:-5}
[ -x "$program" ] || { echo "No program at $program (build it first: tools/setup.sh)" >&2; exit 1; }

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

now_ns() { date +%s%N; }

# Polls every 5 ms until the window named Kurvograf is viewable; prints its id. Gives up after
# 10 s. The pause leaves the CPU to the program being measured, at the cost of 5 ms resolution.
wait_viewable() {
    local deadline=$(($(now_ns) + 10000000000)) info
    while (($(now_ns) < deadline)); do
        if info=$(xwininfo -name Kurvograf 2>/dev/null) && grep -q 'IsViewable' <<<"$info"; then
            awk '/Window id:/{print $4; exit}' <<<"$info"
            return 0
        fi
        sleep 0.005
    done
    return 1
}

# Ends the program by its Exit command, once its window has taken the keyboard focus; destroys
# the window if that does not end it.
close_program() {
    local window=$1
    for _ in 1 2 3 4 5; do
        xdotool windowfocus --sync "$window" 2>/dev/null || true
        sleep 0.2
        xdotool key alt+Cyrillic_ve
        for _ in $(seq 10); do kill -0 "$app" 2>/dev/null || return 0; sleep 0.1; done
    done
    echo "Alt+В did not end the program; closing its window" >&2
    xdotool windowclose "$window" 2>/dev/null || true
    for _ in $(seq 30); do kill -0 "$app" 2>/dev/null || return 0; sleep 0.1; done
    kill "$app" 2>/dev/null || true
}

times_ms=()
rss_mb=()
for run in $(seq "$runs"); do
    start=$(now_ns)
    LANG=uk_UA.UTF-8 /usr/bin/time -v -o "$work/time.$run" "$program" &
    app=$!
    window=$(wait_viewable) || { echo "Run $run: no window within 10 s" >&2; exit 1; }
    mapped=$(now_ns)
    close_program "$window"
    wait "$app" || true
    app=""
    ms=$(((mapped - start) / 1000000))
    kb=$(awk -F': ' '/Maximum resident set size/{print $2}' "$work/time.$run")
    [ -n "$kb" ] || { echo "Run $run: no memory figure (the program was killed)" >&2; exit 1; }
    mb=$(awk -v kb="$kb" 'BEGIN{printf "%.1f", kb / 1024}')
    times_ms+=("$ms")
    rss_mb+=("$mb")
    printf 'run %d: window viewable after %d ms, peak RSS %s MB\n' "$run" "$ms" "$mb"
done

printf '%s\n' "${times_ms[@]}" | sort -n | awk '
    {v[NR]=$1; s+=$1} END{printf "start-up: min %d ms, median %d ms, max %d ms, mean %.0f ms\n",
    v[1], v[int((NR+1)/2)], v[NR], s/NR}'
printf '%s\n' "${rss_mb[@]}" | sort -n | awk '
    {v[NR]=$1} END{printf "peak RSS: min %.1f MB, max %.1f MB\n", v[1], v[NR]}'
