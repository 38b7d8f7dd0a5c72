#!/usr/bin/env bash
# Installs what is missing, checks that every source file is laid out as .clang-format says, builds
# everything with warnings as errors and runs every test. Then builds everything once more with clang
# under AddressSanitizer and UndefinedBehaviorSanitizer, runs every test again there, the window
# tests included (with each fuzz target over its seed corpus), and fuzzes every target for a while.
# Any failure, warning, sanitizer report or fuzz finding ends the run with a non-zero exit.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-deps.sh
install_deps "${NUMORA_BUILD_PACKAGES[@]}" "${NUMORA_TEST_PACKAGES[@]}" "${NUMORA_CHECK_PACKAGES[@]}" \
    "${NUMORA_PACKAGING_PACKAGES[@]}"

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror

# Runs the tests of a build and adds their number to the count the run closes with.
tests_run=0
run_tests() {
    local log="$1/ctest.log" status=0
    ctest --test-dir "$1" --output-on-failure | tee "$log" || status=$?
    tests_run=$((tests_run + $(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$log")))
    return "$status"
}

scripts/check-layers.sh

cmake -S . -B build -G Ninja -DNUMORA_BUILD_TESTS=ON -DNUMORA_BUILD_BENCH=ON -DNUMORA_WERROR=ON
cmake --build build
QT_QPA_PLATFORM=offscreen run_tests build
# Installs the build into a folder inside it, validates what it installed and makes the package.
packaging/check-install.sh build

# The windows' code runs under the sanitizers as the rest does: UndefinedBehaviorSanitizer checks
# casts and calls against Qt's classes too, which Debian builds with run-time type information.
stage_start=$SECONDS
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-sanitize -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DNUMORA_SANITIZE=ON \
    -DNUMORA_BUILD_FUZZ=ON -DNUMORA_BUILD_BENCH=OFF -DNUMORA_WERROR=ON
cmake --build build-sanitize
# Each process writes its sanitizer reports into a file of its own, which fails the run: a report
# from a calculator that a test starts and kills itself, whose output no one reads, counts too.
reports=$PWD/build-sanitize/sanitizer-reports
rm -rf "$reports"
mkdir "$reports"
sanitized_tests=0
ASAN_OPTIONS=$ASAN_OPTIONS:log_path=$reports/report:log_exe_name=1 QT_QPA_PLATFORM=offscreen \
    run_tests build-sanitize || sanitized_tests=$?
if [ -n "$(ls -A "$reports")" ]; then
    tail -n +1 "$reports"/*
    exit 1
fi
[ "$sanitized_tests" -eq 0 ] || exit "$sanitized_tests"
fuzz/run-targets.sh build-sanitize 30
echo "Sanitizers and fuzzing: $((SECONDS - stage_start)) s"
echo "All tests: $tests_run passed, 0 failed"
