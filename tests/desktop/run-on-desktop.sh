#!/usr/bin/env bash
# Runs a command in a desktop session of its own: a virtual X server on a free display, the
# openbox window manager and a session bus (on which the accessibility bus starts when asked).
# Tests of what only a real window manager or screen reader sees run through here.
#
# Usage: tests/desktop/run-on-desktop.sh COMMAND [ARGUMENT...]
# SCREEN sets the screen's size (default 1280x1024).
set -euo pipefail
session=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$session"
}
trap cleanup EXIT

# Waits up to two minutes for a command to succeed: a busy machine may take that long to start
# the server or the window manager.
wait_for() {
    local tries=1200
    until "$@" >/dev/null 2>&1; do
        ((--tries > 0)) || { echo "run-on-desktop: gave up waiting for: $*" >&2; exit 1; }
        sleep 0.1
    done
}

# Xvfb picks a free display and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 "${SCREEN:-1280x1024}x24" -nolisten tcp 3>"$session/display" 2>/dev/null &
pids+=($!)
wait_for test -s "$session/display"
export DISPLAY=":$(head -n 1 "$session/display")"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
# A window shown before the window manager has taken over may stay unmapped.
wait_for sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"

mkdir -m 700 "$session/runtime"
export XDG_RUNTIME_DIR="$session/runtime" QT_QPA_PLATFORM=xcb
dbus-run-session -- "$@"
