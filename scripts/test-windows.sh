#!/usr/bin/env bash
# Cross-builds the libraries that need no Qt, numora-eval and their tests for 64-bit Windows with
# MinGW-w64 and runs them under Wine, then checks a few calls of numora-eval itself. The windows
# are not built here: on Windows they build with Qt 6 from the same CMake files.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-deps.sh
install_deps "${NUMORA_WINDOWS_PACKAGES[@]}"

build=$PWD/build-windows
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
wine=/usr/lib/wine/wine64

# GoogleTest from Debian's sources, built once with the same compiler.
gtest=$build/googletest
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$build/googletest-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$gtest" -DBUILD_GMOCK=OFF >/dev/null
    cmake --build "$build/googletest-build"
    cmake --install "$build/googletest-build" >/dev/null
fi

# Wine keeps its own folder in the build, made on the first start without asking anything (no
# .NET or browser engine) and without a display; a server kept running meanwhile makes each
# program's start quick.
export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Making the Wine folder $WINEPREFIX"
    timeout 300 "$wine" wineboot -i </dev/null >/dev/null 2>&1
fi
/usr/lib/wine/wineserver -p 2>/dev/null || true  # fails when one is running already
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
# Wine's own services start with the first program and outlive it: started here, apart, they do
# not hold the output of a test program open after it ends.
"$wine" wineboot </dev/null >/dev/null 2>&1

cmake -S . -B "$build/numora" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DNUMORA_WITH_QT=OFF -DNUMORA_BUILD_BENCH=OFF -DNUMORA_BUILD_TESTS=ON -DGTest_DIR="$gtest/lib/cmake/GTest"
cmake --build "$build/numora"

# Runs a test program under Wine, all its tests in one start, and adds them to the counts; one
# that does not get to its end counts as a failure.
passed=0
failed=0
run_test_program() {
    local output ran ok
    echo "${1#"$build/numora/"}"
    output=$("$wine" "$1" --gtest_brief=1 2>&1 | tr -d '\r') || true
    printf '%s\n' "$output"
    ran=$(sed -n 's/^\[==========\] \([0-9]*\) tests\? from .* ran\..*/\1/p' <<<"$output")
    ok=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\.$/\1/p' <<<"$output")
    passed=$((passed + ${ok:-0}))
    failed=$((failed + ${ran:-1} - ${ok:-0}))
}
for program in $(find "$build/numora/tests" -name '*_tests.exe' | sort); do
    run_test_program "$program"
done

# numora-eval's answers, as on Linux; Windows ends its lines with CR LF.
check() {
    local input=$1 expected=$2 expected_status=$3
    shift 3
    local output status=0
    output=$(printf '%b' "$input" | "$wine" "$build/numora/tools/numora-eval.exe" "$@" 2>/dev/null |
        tr -d '\r') || status=$?
    if [ "$output" = "$expected" ] && [ "$status" = "$expected_status" ]; then
        passed=$((passed + 1))
    else
        echo "numora-eval $*: got \"$output\" ($status), expected \"$expected\" ($expected_status)"
        failed=$((failed + 1))
    fi
}
check '' 2 0 '2sin(30)+1'
check '' $'0.3333333333\n0.9999999999' 0 '1/3' 'ans*3'
check '' 3.1415926536 0 --radians 'acos(-1)'
check '' 'Floating point division by zero.' 1 '1/0'
check '5c2\n3\xc2\xb2\n2+\n' $'10\n9\nError de sintaxis.' 1
check '' '' 2 --decimals
check '' 9 0 '3²'

echo "Windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
