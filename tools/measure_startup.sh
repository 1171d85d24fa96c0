#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and peak memory of the real program and of a yardstick beside it (a bare Qt Widgets
# + Charts window, bench/startup_yardstick.cpp), under one Xvfb: for each run, the time from
# starting the process to its main window being mapped and viewable, and the peak resident set
# size once the first frame is up; beside the time, the processor time the program had used by
# then, which the machine's other load disturbs less than the time itself, and beside the start-up
# peak, the peak over the whole run to the exit. The two programs take turns, so a load that drifts
# meanwhile weighs on both alike; each is ended through its Exit command (Alt+В).
# Usage: tools/measure_startup.sh [program] [runs] [yardstick]
#        (default: build/kurvograf, 7 runs of each, build/bench/startup_yardstick)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/kurvograf}
runs=${2:-7}
yardstick=${3:-build/bench/startup_yardstick}
for p in "$program" "$yardstick"; do
    [ -x "$p" ] || { echo "No program at $p (build it first: tools/setup.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
source tools/own_display.sh
app=""
session=()
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    for pid in "${session[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_own_display
    rm -rf "$work"
}
trap cleanup EXIT
start_own_display "$work"
# A private runtime folder and session bus, with the accessibility bus beside it (off, as when no
# screen reader runs), as a desktop session gives each program. Without a bus, D-Bus would start
# one for each program run and leave it running.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-daemon --session --nofork --nopidfile --print-address=1 \
    --address="unix:path=$XDG_RUNTIME_DIR/bus" >"$work/dbus.address" 2>/dev/null &
session+=($!)
for _ in $(seq 100); do [ -s "$work/dbus.address" ] && break; sleep 0.05; done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/dbus.address")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
session+=($!)
for _ in $(seq 100); do
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
    sleep 0.05
done

now_ns() { date +%s%N; }

# Processor time used so far by all threads of a process, in milliseconds.
cpu_ms() {
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ns += $1} END{printf "%d", ns / 1000000}'
}

# Polls every 5 ms until the window of the given name is viewable; prints its id. Gives up after
# 10 s. The pause leaves the CPU to the program being measured, at the cost of 5 ms resolution.
wait_viewable() {
    local name=$1 deadline=$(($(now_ns) + 10000000000)) info
    while (($(now_ns) < deadline)); do
        if info=$(xwininfo -name "$name" 2>/dev/null) && grep -q 'IsViewable' <<<"$info"; then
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

# One run of a program whose window has the given name: prints "milliseconds start-up-megabytes
# processor-milliseconds lifetime-megabytes". The start-up peak is read once the first frame has
# had time to be painted, before the window is touched; the lifetime peak also covers taking the
# focus and the exit, whose code is not start-up's.
measure_once() {
    local program=$1 name=$2 start mapped window pid kb startup_kb cpu
    start=$(now_ns)
    LANG=uk_UA.UTF-8 /usr/bin/time -v -o "$work/time" "$program" &
    app=$!
    window=$(wait_viewable "$name") || { echo "$name: no window within 10 s" >&2; return 1; }
    mapped=$(now_ns)
    pid=$(pgrep -P "$app")
    cpu=$(cpu_ms "$pid")
    sleep 0.3
    startup_kb=$(awk '/^VmHWM:/{print $2}' /proc/"$pid"/status)
    close_program "$window"
    wait "$app" || true
    app=""
    kb=$(awk -F': ' '/Maximum resident set size/{print $2}' "$work/time")
    [ -n "$kb" ] && [ -n "$startup_kb" ] ||
        { echo "$name: no memory figure (the program was killed)" >&2; return 1; }
    awk -v ms=$(((mapped - start) / 1000000)) -v kb="$kb" -v startup="$startup_kb" -v cpu="$cpu" \
        'BEGIN{printf "%d %.1f %d %.1f\n", ms, startup / 1024, cpu, kb / 1024}'
}

: >"$work/kurvograf"
: >"$work/yardstick"
for run in $(seq "$runs"); do
    measure_once "$yardstick" Yardstick >>"$work/yardstick"
    measure_once "$program" Kurvograf >>"$work/kurvograf"
    printf 'run %d: Kurvograf %s ms, %s MB, %s ms CPU, %s MB to exit; yardstick %s ms, %s MB, %s ms CPU, %s MB to exit\n' "$run" \
        $(tail -n 1 "$work/kurvograf") $(tail -n 1 "$work/yardstick")
done

median() { sort -n | awk '{v[NR]=$1} END{print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }
# Medians of one column for both programs, and their ratio.
compare() {
    local column=$1 what=$2 unit=$3 k y
    k=$(cut -d' ' -f"$column" "$work/kurvograf" | median)
    y=$(cut -d' ' -f"$column" "$work/yardstick" | median)
    awk -v k="$k" -v y="$y" -v what="$what" -v unit="$unit" \
        'BEGIN{printf "%-24s Kurvograf %7.1f %s, yardstick %7.1f %s, ratio %.2f\n", what, k, unit, y, unit, k / y}'
}
echo "medians of $runs runs:"
compare 1 "start-up (wall time)" ms
compare 3 "start-up (CPU time)" ms
compare 2 "peak RSS (start-up)" MB
compare 4 "peak RSS (to exit)" MB
