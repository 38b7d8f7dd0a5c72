#!/usr/bin/env bash
# Installs what is missing, builds the calculator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-deps.sh
install_deps "${NUMORA_BUILD_PACKAGES[@]}"

cmake -S . -B build -G Ninja -DNUMORA_BUILD_TESTS=OFF -DNUMORA_BUILD_BENCH=OFF
cmake --build build --target numora
exec build/app/numora "$@"
