#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the end-to-end driver against the real program on a private X server with a window
# manager, a private D-Bus session and an accessibility bus; every process started here is ended
# by its id. A failure's screenshot is left in the current directory.
# Usage: run_e2e.sh <program> <driver.py> [driver arguments...]; KURVO_E2E_SCREEN sets the
# screen's size (1280x1024 unless given).
set -euo pipefail
program=$(realpath "$1")
driver=$(realpath "$2")
shift 2

artifacts=$PWD
work=$(mktemp -d)
pids=()
cleanup() {
    local status=$?
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT INT TERM

wait_until() {
    for _ in $(seq 300); do "$@" && return 0; sleep 0.1; done
    echo "gave up waiting: $*" >&2
    return 1
}
x_ready() {
    xdpyinfo >/dev/null 2>&1
}
# alive <pid>: running, not merely a zombie nobody has waited for yet.
alive() {
    local state
    state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) && [ -n "$state" ] && [ "$state" != Z ]
}
wm_ready() {
    alive "$wm" && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window
}
# has_owner <bus option> <name>: whether a process owns the name on that bus.
has_owner() {
    dbus-send "$1" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$2" 2>/dev/null | grep -q true
}

# Nothing of the real home is read or written.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
export QT_QPA_PLATFORM=xcb

# The server picks a free display and writes its number once it accepts clients. It never
# resets: a reset when the readiness probe disconnects refuses the window manager's connection.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 "${KURVO_E2E_SCREEN:-1280x1024}x24" -nolisten tcp -noreset \
    >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 30 -u "$displayfd" number
exec {displayfd}>&-
export DISPLAY=:$number
wait_until x_ready

# A window manager gives the focus back to the main window after a dialog, as on a desktop.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
pids+=("$wm")
wait_until wm_ready

dbus-daemon --session --nofork --nopidfile --print-address=1 \
    --address="unix:path=$XDG_RUNTIME_DIR/bus" >"$work/dbus.address" 2>"$work/dbus.log" &
pids+=($!)
wait_until test -s "$work/dbus.address"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/dbus.address")
export DBUS_SESSION_BUS_ADDRESS

# The bus first: the registry would otherwise have D-Bus start a second one nobody ends.
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$work/bus.log" 2>&1 &
pids+=($!)
wait_until has_owner --session org.a11y.Bus
a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' ')
/usr/libexec/at-spi2-registryd >"$work/registryd.log" 2>&1 &
pids+=($!)
wait_until has_owner --bus="$a11y_bus" org.a11y.atspi.Registry

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
status=0
/usr/bin/python3 "$driver" --program "$program" --work "$work" --artifacts "$artifacts" "$@" ||
    status=$?
if [ "$status" -ne 0 ]; then
    alive "$wm" || echo "the window manager ended during the run"
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $log"; tail -n 20 "$log"; }
    done
fi
exit "$status"
