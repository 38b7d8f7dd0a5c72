#!/usr/bin/env bash
# Takes the README's screenshot: the calculator window, in the frame of a small window manager on
# a virtual X server, after a few expressions have been typed into it.
#
# Usage: docs/make-screenshot.sh [OUTPUT.png [BUILD_DIR]]
#   OUTPUT.png  where the picture goes (default docs/main-window.png)
#   BUILD_DIR   the build folder, where numora is built first if needed (default build)
# SCALE=2 runs the window at scale factor 2 (QT_SCALE_FACTOR), to check the layout at that scale.
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-docs/main-window.png}
build=${2:-build}
scale=${SCALE:-1}

source scripts/install-deps.sh
install_deps xvfb openbox x11-utils xdotool imagemagick fonts-dejavu-core
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
    cmake -S . -B "$build" -G Ninja -DNUMORA_BUILD_TESTS=OFF -DNUMORA_BUILD_BENCH=OFF
fi
cmake --build "$build" --target numora

# The calculator runs from a copy in a folder of its own, so that its settings, its history and
# history.txt start empty and stay out of the build and the working tree.
work=$(mktemp -d)
pids=()
cleanup() {
    # The calculator first, then the window manager and the X server it runs on.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
cp "$build/app/numora" "$work/"

display=90
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 "$((1024 * scale))x$((768 * scale))x24" -nolisten tcp &
pids+=($!)
# Waits up to 30 seconds for a command to succeed.
wait_for() {
    local tries=300
    until "$@" >/dev/null 2>&1; do
        ((--tries > 0)) || { echo "make-screenshot: gave up waiting for: $*" >&2; exit 1; }
        sleep 0.1
    done
}
wait_for xdotool getdisplaygeometry
openbox >/dev/null 2>&1 &
pids+=($!)
# A window shown before the window manager has taken over may stay unmapped.
wait_for sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"

mkdir -m 700 "$work/runtime"
(cd "$work" && exec env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" XDG_RUNTIME_DIR="$work/runtime" \
    ./numora) &
pids+=($!)
wait_for xdotool search --onlyvisible --name '^Numora [|] Vantemor$'
window=$(xdotool search --onlyvisible --name '^Numora [|] Vantemor$' | head -n 1)
xdotool windowactivate --sync "$window"
sleep 1
for expression in '2sin(30)+1' '(1+2)^3/4' 'sqrt(2)' '5c2*ans' 'log(1000)+ln(exp(2))'; do
    xdotool type --delay 20 "$expression"
    xdotool key Return
done
sleep 1

import -frame -window "$window" "$output"
echo "Wrote $output"
