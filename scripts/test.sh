#!/usr/bin/env bash
# Sets up, builds and runs every test: the full suite on an optimised build,
# then the unit suites again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)

cmake --preset release -DZOLVY_WERROR=ON >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"
# The build rules themselves: art made in a fresh out-of-tree folder, and made again when missing.
bash scripts/regen_test.sh

cmake --preset asan -DZOLVY_WERROR=ON >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs" -L unit
