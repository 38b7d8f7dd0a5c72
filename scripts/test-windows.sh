#!/usr/bin/env bash
# Builds Numora for 64-bit Windows with MinGW-w64 and Qt 6 for Windows (which build-qt-windows.sh
# builds once on a machine and keeps), with warnings as errors, makes the two downloads in
# build-windows/package/ and tries everything under Wine: each test program, the window tests
# with the offscreen platform; numora-eval's answers, as on Linux, and what only Windows gives it
# (piped input in the console's code page, the user's own decimal symbol, "/?", Unicode texts at a
# console); the calculator from the unpacked zip, in a folder with a non-ASCII name, on a virtual
# X server with Windows' own platform plugin; and the installer, with the installed program run by
# an account that cannot write where it was installed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-deps.sh
install_deps "${NUMORA_WINDOWS_PACKAGES[@]}"
source scripts/build-qt-windows.sh

build=$PWD/build-windows
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
export NUMORA_WINE=/usr/lib/wine/wine64

# GoogleTest from Debian's sources, built once with the same compiler.
gtest=$build/googletest
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$build/googletest-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$gtest" -DBUILD_GMOCK=OFF >/dev/null
    cmake --build "$build/googletest-build"
    cmake --install "$build/googletest-build" >/dev/null
fi

cmake -S . -B "$build/numora" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DNUMORA_QT_WINDOWS="$NUMORA_QT_WINDOWS" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DNUMORA_WERROR=ON \
    -DNUMORA_BUILD_BENCH=OFF -DNUMORA_BUILD_TESTS=ON -DGTest_DIR="$gtest/lib/cmake/GTest"
cmake --build "$build/numora"
packaging/windows/make-downloads.sh "$build/numora" "$build/package"

# Wine keeps its own folder in the build; a server kept running meanwhile makes each program's
# start quick. It names files and reads command lines in the character set of the locale, from
# which it also takes Windows' regional settings: UTF-8 and the same settings on every machine,
# also where none is set, as on a minimal Debian.
export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Making the Wine folder $WINEPREFIX"
    tests/windows/make-prefix.sh
fi
/usr/lib/wine/wineserver -p 2>/dev/null || true  # fails when one is running already
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
# Wine's own services start with the first program and outlive it: started here, apart, they do
# not hold the output of a test program open after it ends.
"$NUMORA_WINE" wineboot </dev/null >/dev/null 2>&1

# The test programs load Qt's and the compiler's DLLs from where they were built, and Qt's plugins
# from Qt's folder.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
compiler_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="$(windows_path "$NUMORA_QT_WINDOWS/bin");$(windows_path "$compiler_dlls");$(
    windows_path /usr/x86_64-w64-mingw32/lib)"
export QT_PLUGIN_PATH=$(windows_path "$NUMORA_QT_WINDOWS/plugins")

# Runs a test program under Wine, all its tests in one start, and adds them to the counts; one
# that does not get to its end counts as a failure.
passed=0
failed=0
skipped=0
run_test_program() {
    local output ran ok skip
    echo "${1#"$build/numora/"}"
    output=$(QT_QPA_PLATFORM=offscreen "$NUMORA_WINE" "$1" --gtest_brief=1 2>&1 | tr -d '\r') || true
    printf '%s\n' "$output"
    ran=$(sed -n 's/^\[==========\] \([0-9]*\) tests\? from .* ran\..*/\1/p' <<<"$output")
    ok=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\.$/\1/p' <<<"$output")
    skip=$(sed -n 's/^\[  SKIPPED \] \([0-9]*\) tests\?[.,].*/\1/p' <<<"$output")
    passed=$((passed + ${ok:-0}))
    skipped=$((skipped + ${skip:-0}))
    failed=$((failed + ${ran:-1} - ${ok:-0} - ${skip:-0}))
}
for program in $(find "$build/numora/tests" -name '*_tests.exe' | sort); do
    run_test_program "$program"
done

# Counts a command's success as a passed check.
check_that() {
    if "$@"; then
        passed=$((passed + 1))
    else
        echo "failed: $*"
        failed=$((failed + 1))
    fi
}

# numora-eval's answers, as on Linux; Windows ends its lines with CR LF.
eval_exe=$build/numora/tools/numora-eval.exe
check() {
    local input=$1 expected=$2 expected_status=$3
    shift 3
    local output status=0
    output=$(printf '%b' "$input" | "$NUMORA_WINE" "$eval_exe" "$@" 2>/dev/null | tr -d '\r') ||
        status=$?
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
# A byte-order mark at the start, as Notepad saves; bytes that are not UTF-8 read in the console's
# code page, which is the system's own (437) where there is no console.
check '\xef\xbb\xbf1+1\n3\xfd+1\n3\xc2\xb2+1\n' $'2\n10\n10' 0
# The decimal symbol of the user's regional settings, set apart from the language's.
"$NUMORA_WINE" reg add 'HKCU\Control Panel\International' /v sDecimal /d , /f >/dev/null 2>&1
check '1,5*2\n' 3 0
check '' '0,75' 0 '1,5/2'
"$NUMORA_WINE" reg add 'HKCU\Control Panel\International' /v sDecimal /d . /f >/dev/null 2>&1
# Windows' own way to ask for help, and its own words there.
check_that grep -q 'decimal symbol' <("$NUMORA_WINE" "$eval_exe" '/?')
# Its translations are compiled in: it loads no Qt library.
check_that sh -c '! x86_64-w64-mingw32-objdump -p "$1" | grep -i "DLL Name: Qt"' sh "$eval_exe"
# At a console the texts go as Unicode, whatever its code page: Russian ones at the console that
# Wine makes of a terminal, in code page 866 there. The locale is made for this run alone.
locales=$build/locales
if [ ! -d "$locales/ru_RU.UTF-8" ]; then
    mkdir -p "$locales"
    localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8"
fi
console_text=$(LOCPATH=$locales LC_ALL=ru_RU.UTF-8 timeout 120 \
    script -qec "'$NUMORA_WINE' '$eval_exe' 1/0" /dev/null </dev/null |
    sed 's/\x1b\[[?0-9;]*[a-zA-Z]//g' | tr -d '\r') || true
check_that test "$console_text" = 'Деление на ноль в операции с плавающей точкой.'
# A failed write of the answers ends with its reason and status 3; a closed pipe ends quietly.
eval_errors=$build/numora-eval-errors.txt
status=0
"$NUMORA_WINE" "$eval_exe" 1+1 >/dev/full 2>"$eval_errors" || status=$?
check_that test "$status: $(tr -d '\r' <"$eval_errors")" = \
    '3: numora-eval: the answers could not be written: No space left on device'
seq 100000 | "$NUMORA_WINE" "$eval_exe" 2>"$eval_errors" | head -n 1 >/dev/null || true
check_that test ! -s "$eval_errors"

# The downloads, as a user tries them, each on a desktop of its own.
for test in tests/windows/*_test.sh; do
    echo "$test"
    if tests/desktop/run-on-desktop.sh "$test" "$build/package"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
    fi
done

echo "Windows: $passed passed, $skipped skipped, $failed failed"
[ "$failed" -eq 0 ]
