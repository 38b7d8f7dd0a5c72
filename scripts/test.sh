#!/usr/bin/env bash
# Installs what is missing, checks that every source file is laid out as .clang-format says, builds
# everything with warnings as errors and runs every test. Then builds the libraries that need no Qt
# once more with clang under AddressSanitizer and UndefinedBehaviorSanitizer, runs their tests (with
# each fuzz target over its seed corpus) and fuzzes every target for a while. Any failure, warning,
# sanitizer report or fuzz finding ends the run with a non-zero exit.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-deps.sh
install_deps "${NUMORA_BUILD_PACKAGES[@]}" "${NUMORA_TEST_PACKAGES[@]}" "${NUMORA_CHECK_PACKAGES[@]}" \
    "${NUMORA_PACKAGING_PACKAGES[@]}"

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror

# Runs the tests of a build and adds their number to the count the run closes with.
tests_run=0
run_tests() {
    local log="$1/ctest.log"
    ctest --test-dir "$1" --output-on-failure | tee "$log"
    tests_run=$((tests_run + $(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$log")))
}

scripts/check-layers.sh

cmake -S . -B build -G Ninja -DNUMORA_BUILD_TESTS=ON -DNUMORA_BUILD_BENCH=ON -DNUMORA_WERROR=ON
cmake --build build
QT_QPA_PLATFORM=offscreen run_tests build
# Installs the build into a folder inside it, validates what it installed and makes the package.
packaging/check-install.sh build

stage_start=$SECONDS
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-sanitize -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DNUMORA_WITH_QT=OFF \
    -DNUMORA_SANITIZE=ON -DNUMORA_BUILD_FUZZ=ON -DNUMORA_BUILD_BENCH=OFF -DNUMORA_WERROR=ON
cmake --build build-sanitize
run_tests build-sanitize
fuzz/run-targets.sh build-sanitize 30
echo "Sanitizers and fuzzing: $((SECONDS - stage_start)) s"
echo "All tests: $tests_run passed, 0 failed"
