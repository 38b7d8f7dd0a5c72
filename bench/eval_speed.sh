#!/usr/bin/env bash
# Times numora-eval on 1,000 typical expressions from standard input, start-up included, its
# answers written to a file: RUNS runs, the median of the wall-clock time and of the processor
# time (user and system).
# Usage: bench/eval_speed.sh [BUILD_DIR [RUNS]]   (BUILD_DIR is made as a Release build if missing)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh

build=${1:-build-bench}
runs=${2:-20}

build_targets "$build" numora-eval

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

typical=(
    "2sin(30)+1" "(1+2)*3^2-4/5" "sqrt(abs(-16))+ln(exp(2))" "ans*2-1" "5!/3!"
    "2pi*3.5" "1.5e3+2.25e-2" "cos(60)^2+sin(60)^2" "10p3+10c3" "log(1000)-ln(1)"
)
for ((i = 0; i < 1000; i++)); do
    echo "${typical[i % ${#typical[@]}]}"
done >"$work/expressions.txt"

"$build/tools/numora-eval" <"$work/expressions.txt" >/dev/null  # fills the file cache
TIMEFORMAT='%3R %3U %3S'
for ((run = 0; run < runs; run++)); do
    { time "$build/tools/numora-eval" <"$work/expressions.txt" >"$work/answers.txt"; } 2>>"$work/times.txt"
done

wall=$(cut -d' ' -f1 "$work/times.txt" | median)
cpu=$(awk '{ print $2 + $3 }' "$work/times.txt" | median)
awk -v wall="$wall" -v cpu="$cpu" -v runs="$runs" 'BEGIN {
    printf "numora-eval, 1000 typical expressions, median of %d runs:\n", runs
    printf "  wall clock %6.1f ms  (target 30 ms: %s)\n", wall * 1000, wall * 1000 < 30 ? "met" : "MISSED"
    printf "  processor  %6.1f ms\n", cpu * 1000
}'
