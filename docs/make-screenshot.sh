#!/usr/bin/env bash
# Takes the README's screenshot: the calculator window, in the frame of a small window manager on
# a virtual X server, after a few expressions have been typed into it.
#
# Usage: docs/make-screenshot.sh [OUTPUT.png [BUILD_DIR]]
#   OUTPUT.png  where the picture goes (default docs/main-window.png)
#   BUILD_DIR   the build folder, where numora is built first if needed (default build)
# SCALE=2 runs the window at scale factor 2 (QT_SCALE_FACTOR), to check the layout at that scale.
# THEME=dark runs it under GNOME's dark theme, Adwaita:dark, through the GTK platform theme.
# FONT=16 gives the desktop's font that point size, through the GTK platform theme and GTK's own
# font setting, as a larger text size in the desktop's settings does.
# SIZE=900x760 makes the window that large before the expressions are typed.
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-docs/main-window.png}
build=${2:-build}
scale=${SCALE:-1}

if [ -z "${NUMORA_SCREENSHOT_SESSION:-}" ]; then
    source scripts/install-deps.sh
    install_deps xvfb openbox dbus x11-utils xdotool imagemagick fonts-dejavu-core \
        qt6-gtk-platformtheme
    if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
        cmake -S . -B "$build" -G Ninja -DNUMORA_BUILD_TESTS=OFF -DNUMORA_BUILD_BENCH=OFF
    fi
    cmake --build "$build" --target numora
    # The rest runs again in a desktop session of its own.
    # A screen with room for the larger window too.
    screen="$((1024 * scale))x$((768 * scale))"
    [ -z "${SIZE:-}" ] || screen="$((1280 * scale))x$((1024 * scale))"
    NUMORA_SCREENSHOT_SESSION=1 SCREEN="$screen" \
        exec tests/desktop/run-on-desktop.sh "$0" "$output" "$build"
fi

# The calculator runs from a copy in a folder of its own, so that its settings, its history and
# history.txt start empty and stay out of the build and the working tree.
work=$(mktemp -d)
calculator=
cleanup() {
    [ -n "$calculator" ] && kill "$calculator" 2>/dev/null && wait "$calculator" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
cp "$build/app/numora" "$work/"
if [ "${THEME:-}" = dark ]; then
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
fi
font=()
[ -z "${FONT:-}" ] || font=("$PWD/tests/desktop/with-gtk-font.sh" "$FONT")
(cd "$work" && exec env QT_SCALE_FACTOR="$scale" "${font[@]}" ./numora) &
calculator=$!

title='^Numora [|] Vantemor$'
for ((tries = 300; tries > 0; tries--)); do
    xdotool search --onlyvisible --name "$title" >/dev/null 2>&1 && break
    sleep 0.1
done
window=$(xdotool search --onlyvisible --name "$title" | head -n 1)
xdotool windowactivate --sync "$window"
if [ -n "${SIZE:-}" ]; then
    xdotool windowsize --sync "$window" "${SIZE%x*}" "${SIZE#*x}"
fi
sleep 1
for expression in '2sin(30)+1' '(1+2)^3/4' 'sqrt(2)' '5c2*ans' 'log(1000)+ln(exp(2))'; do
    xdotool type --delay 20 "$expression"
    xdotool key Return
done
sleep 1

import -frame -window "$window" "$output"
echo "Wrote $output"
