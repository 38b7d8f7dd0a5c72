# Sourced by the measurement scripts of this folder.

# Builds the targets in the build folder, made first as a Release build when it is missing.
# Usage: build_targets BUILD_DIR TARGET...
build_targets() {
    local build=$1
    shift
    [ -f "$build/CMakeCache.txt" ] ||
        cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMORA_BUILD_TESTS=OFF >/dev/null
    cmake --build "$build" --target "$@" >/dev/null
}

# The median of the numbers on standard input, one a line.
median() {
    sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
