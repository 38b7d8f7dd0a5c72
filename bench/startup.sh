#!/usr/bin/env bash
# Measures how fast the calculator is on screen and how much memory it takes then, against the
# floor of a Qt program that shows only an empty window of the same size. Under a virtual X
# server, starts the floor, the floor showing a line of text, the calculator with an empty
# history and the calculator with a history of 100,000 lines in turn, RUNS times each, and prints
# the medians and the ratios.
# Usage: bench/startup.sh [BUILD_DIR [RUNS]]   (BUILD_DIR is made as a Release build if missing)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-deps.sh
source bench/common.sh
install_deps xvfb libxcb1-dev "${NUMORA_BUILD_PACKAGES[@]}"

build=${1:-build-bench}
runs=${2:-10}
long_history=100000

build_targets "$build" numora empty_window write_history time_to_window

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb"
    rm -rf "$work"
}
trap cleanup EXIT

# Each calculator runs from its own folder, so the settings and history files beside it are
# this measurement's own.
mkdir -p "$work/empty" "$work/long" "$work/runtime"
chmod 700 "$work/runtime"
cp "$build/app/numora" "$work/empty/"
cp "$build/app/numora" "$work/long/"
"$build/bench/write_history" "$work/long/numora.dat" "$long_history"

# No reset when the last program leaves: a busy machine may still be resetting the server when the
# next one connects, which then finds no display.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$work/display" 2>/dev/null &
xvfb=$!
until [ -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work/runtime"
unset QT_QPA_PLATFORM

programs=(floor text empty long)
# Starts one of the programs, prints the time until its window is mapped and its memory then.
measure() {
    local timer=$build/bench/time_to_window
    case $1 in
        floor) "$timer" "$build/bench/empty_window" ;;
        text) "$timer" "$build/bench/empty_window" "2sin(30)+1" ;;
        empty) "$timer" "$work/empty/numora" ;;
        long) "$timer" "$work/long/numora" ;;
    esac
}

# One unmeasured start each: fills the file cache and writes the calculators' settings files.
for program in "${programs[@]}"; do
    measure "$program" >/dev/null
done
for ((run = 1; run <= runs; run++)); do
    for program in "${programs[@]}"; do
        measure "$program" >>"$work/$program.txt"
    done
done

declare -A ms kb cpu
for program in "${programs[@]}"; do
    ms[$program]=$(cut -d' ' -f1 "$work/$program.txt" | median)
    kb[$program]=$(cut -d' ' -f2 "$work/$program.txt" | median)
    cpu[$program]=$(cut -d' ' -f3 "$work/$program.txt" | median)
done

# Prints a ratio, its target and whether it is met.
ratio() {
    awk -v a="$2" -v b="$3" -v t="$4" -v what="$1" \
        'BEGIN { r = a / b; printf "  %-44s %8.2f    (target %.2f: %s)\n", what, r, t, r <= t ? "met" : "MISSED" }'
}

echo "Start-up, median of $runs runs: time from launch to the window mapped, resident memory then"
echo "and processor time used (the least disturbed by other work on the machine)"
for program in "${programs[@]}"; do
    case $program in
        floor) what="empty window (floor)" ;;
        text) what="window with a line of text" ;;
        empty) what="calculator, empty history" ;;
        long) what="calculator, $long_history history lines" ;;
    esac
    printf '  %-44s %8.1f ms %8d kB %8.1f ms\n' "$what" "${ms[$program]}" "${kb[$program]}" "${cpu[$program]}"
done
ratio "time, empty history / floor" "${ms[empty]}" "${ms[floor]}" 1.25
ratio "memory, empty history / floor" "${kb[empty]}" "${kb[floor]}" 1.5
ratio "time, $long_history lines / empty history" "${ms[long]}" "${ms[empty]}" 1.25
# The same ratios in processor time, and against the window with text, for comparison.
share() {
    awk -v a="$2" -v b="$3" -v what="$1" 'BEGIN { printf "  %-44s %8.2f\n", what, a / b }'
}
share "processor, empty history / floor" "${cpu[empty]}" "${cpu[floor]}"
share "processor, $long_history lines / empty history" "${cpu[long]}" "${cpu[empty]}"
share "time, text window / floor" "${ms[text]}" "${ms[floor]}"
share "time, empty history / text window" "${ms[empty]}" "${ms[text]}"
