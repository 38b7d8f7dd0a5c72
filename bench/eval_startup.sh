#!/usr/bin/env bash
# Times numora-eval's start against bc -l, the terminal calculator shell scripts call in loops:
# one expression, and a batch of 1,000 lines from standard input, each in English and in German,
# with hyperfine, all in one run; prints the means and the ratios against the targets: one start
# within 1.5 times bc's, the batch within bc's.
# Usage: bench/eval_startup.sh [BUILD_DIR [RUNS]]   (BUILD_DIR is made as a Release build if missing)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-deps.sh
source bench/common.sh
install_deps hyperfine bc locales python3

build=${1:-build-bench}
runs=${2:-40}

build_targets "$build" numora-eval
eval_program=$(realpath "$build/tools/numora-eval")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Expressions both calculators read alike, whole numbers only, so that the German decimal comma
# changes nothing.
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
printf '1+1\nquit\n' >"$work/one.bc"

# Both calculators in the language's environment: one start with no shell between (bc reads its
# expression from a file, numora-eval from its argument), then the batch from standard input, for
# which hyperfine takes the shell's own start off.
measure() {
    local language=$1
    shift
    env "$@" hyperfine -N --warmup 10 --runs "$runs" --export-json "$work/$language-one.json" \
        "bc -l $work/one.bc" "$eval_program 1+1" >/dev/null
    env "$@" hyperfine --shell=bash --warmup 5 --runs "$runs" \
        --export-json "$work/$language-batch.json" \
        "bc -l <$work/batch.txt" "$eval_program <$work/batch.txt" >/dev/null
}
measure English "${english[@]}"
measure German "${german[@]}"

python3 - "$work" "$runs" <<'PYTHON'
import json, sys

work, runs = sys.argv[1], sys.argv[2]
print(f"numora-eval against bc -l, mean of {runs} runs (hyperfine): the time, and the processor")
print("time (user and system), which other work on the machine disturbs less")
for name, what, target in [("one", "one start (1+1)", 1.5), ("batch", "1,000 lines from standard input", 1.0)]:
    print(f"  {what}, target {target:.2f} x bc -l:")
    for language in ["English", "German"]:
        bc, numora = json.load(open(f"{work}/{language}-{name}.json"))["results"]
        times = [(r["mean"] * 1000, (r["user"] + r["system"]) * 1000) for r in (bc, numora)]
        ratio = times[1][0] / times[0][0]
        cpu_ratio = times[1][1] / times[0][1]
        print(f"    {language:8s} bc -l {times[0][0]:6.2f} ms ({times[0][1]:5.2f} ms processor),"
              f" numora-eval {times[1][0]:6.2f} ms ({times[1][1]:5.2f} ms):"
              f" {ratio:4.2f} x ({cpu_ratio:4.2f} x) {'met' if ratio <= target else 'MISSED'}")
PYTHON
