#!/usr/bin/env bash
# Times numora-eval's start, which is the whole cost when shell scripts call it in loops: one
# expression, and a batch of 1,000 lines from standard input, each in English and in German, with
# hyperfine, all in one run, beside line_echo, a C++ program linked alike that only takes the
# locale from the environment and writes its input back: the floor of a terminal tool. Prints the
# means and the ratios against the targets: one start within 1.5 times the floor's; the batch,
# evaluation included, within 3 ms more than the floor's.
# Usage: bench/eval_startup.sh [BUILD_DIR [RUNS]]   (BUILD_DIR is made as a Release build if missing)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-deps.sh
source bench/common.sh
install_deps hyperfine locales python3

build=${1:-build-bench}
runs=${2:-200}

build_targets "$build" numora-eval line_echo
eval_program=$(realpath "$build/tools/numora-eval")
floor_program=$(realpath "$build/bench/line_echo")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

typical=(
    "1+1" "(1+2)*3^2-4/5" "sqrt(144)+2^10" "100/7" "-3+4*2" "12345*6789" "(7+5)*3/4"
    "2^16-1" "sqrt(2)*sqrt(8)" "(1+2)*(3+4)-5"
)
for ((i = 0; i < 1000; i++)); do
    echo "${typical[i % ${#typical[@]}]}"
done >"$work/batch.txt"

# German with its locale and decimal comma, the locale made here when the system lacks it.
english=(LANGUAGE= LC_ALL=C.UTF-8)
german=(LANGUAGE=de LC_ALL=de_DE.UTF-8)
if ! locale -a | grep -qix 'de_DE.utf-\?8'; then
    localedef -i de_DE -f UTF-8 "$work/de_DE.UTF-8" 2>/dev/null || true
    german+=(LOCPATH="$work")
fi

# Both programs in the language's environment: one start with no shell between, then the batch
# from standard input, for which hyperfine takes the shell's own start off.
measure() {
    local language=$1
    shift
    env "$@" hyperfine -N --warmup 10 --runs "$runs" --export-json "$work/$language-one.json" \
        "$floor_program 1+1" "$eval_program 1+1" >/dev/null
    env "$@" hyperfine --shell=bash --warmup 5 --runs "$runs" \
        --export-json "$work/$language-batch.json" \
        "$floor_program <$work/batch.txt" "$eval_program <$work/batch.txt" >/dev/null
}
measure English "${english[@]}"
measure German "${german[@]}"

python3 - "$work" "$runs" <<'PYTHON'
import json, sys

work, runs = sys.argv[1], sys.argv[2]
print(f"numora-eval against the floor (line_echo), mean of {runs} runs (hyperfine): the time, and")
print("the processor time (user and system), which other work on the machine disturbs less")
for name, what in [("one", "one start (1+1)"), ("batch", "1,000 lines from standard input")]:
    print(f"  {what}:")
    for language in ["English", "German"]:
        floor, numora = json.load(open(f"{work}/{language}-{name}.json"))["results"]
        times = [(r["mean"] * 1000, (r["user"] + r["system"]) * 1000) for r in (floor, numora)]
        ratio = times[1][0] / times[0][0]
        cpu_ratio = times[1][1] / times[0][1]
        more = times[1][0] - times[0][0]
        met = ratio <= 1.5 if name == "one" else more <= 3.0
        print(f"    {language:8s} floor {times[0][0]:6.2f} ms ({times[0][1]:5.2f} ms processor),"
              f" numora-eval {times[1][0]:6.2f} ms ({times[1][1]:5.2f} ms):"
              f" {ratio:4.2f} x ({cpu_ratio:4.2f} x), {more:+6.2f} ms"
              f" {'met' if met else 'MISSED'}")
PYTHON
