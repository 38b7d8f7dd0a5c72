#!/usr/bin/env bash
# Runs fuzz targets of a build for a while each, one worker at a time, from a working copy of
# their seed corpus kept in the build folder (the committed corpus stays small). Stops at the first
# finding with a non-zero exit; the input that found it is left in the target's artifacts folder.
# Usage: fuzz/run-targets.sh BUILD_DIR SECONDS [TARGET...]   (targets: the names without _fuzz)
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "Usage: $0 BUILD_DIR SECONDS [TARGET...]" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
seconds=$2
shift 2
fuzz_dir=$(cd "$(dirname "$0")" && pwd)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(engine history_record ini_text catalog_rows)

# Longest input worth trying: a typed expression or catalog row is short; a history record holds
# several lines, some longer than 255 bytes; a settings text has its five name lines in front.
declare -A max_len=([engine]=256 [history_record]=4096 [ini_text]=1024 [catalog_rows]=256)

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

for target in "${targets[@]}"; do
    binary="$build/fuzz/${target}_fuzz"
    work="$build/fuzz-work/$target"
    mkdir -p "$work/corpus" "$work/artifacts"
    cp "$fuzz_dir/corpus/$target/"* "$work/corpus/"

    options=(-max_total_time="$seconds" -max_len="${max_len[$target]:-1024}" -timeout=10
             -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/artifacts/")
    [ -f "$fuzz_dir/$target.dict" ] && options+=(-dict="$fuzz_dir/$target.dict")

    echo "== $target: ${seconds}s"
    if ! "$binary" "${options[@]}" "$work/corpus" >"$work/log" 2>&1; then
        tail -n 60 "$work/log" >&2
        echo "FAILED: $target found a fault; input in $work/artifacts/" >&2
        exit 1
    fi
    grep -E '^(Done|stat::(number_of_executed_units|new_units_added))' "$work/log" | tr '\n' ' '
    echo
done
