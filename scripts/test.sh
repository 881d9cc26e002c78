#!/usr/bin/env bash
# Sets up, builds and runs every test: the full suite on an optimised build, then the
# unit suites again under AddressSanitizer and UndefinedBehaviorSanitizer, beside a short
# run of every fuzz target on its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
jobs=$(nproc)

cmake --preset release -DZOLVY_WERROR=ON -DZOLVY_BUILD_TESTS=ON -DZOLVY_BUILD_BENCH=ON >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"
# What a packager gets: the game installed into a fresh prefix, run from there.
bash scripts/install_test.sh
# The build rules themselves: art made in a fresh out-of-tree folder, and made again when missing.
bash scripts/regen_test.sh

cmake --preset asan -DZOLVY_WERROR=ON >/dev/null
cmake --build --preset asan -j "$jobs"

# The fuzz targets (clang, libFuzzer) use the data the release build generated.
cmake --preset fuzz -DZOLVY_WERROR=ON >/dev/null
cmake --build --preset fuzz -j "$jobs"

# The sanitizer suite and a short fuzz smoke on the seed corpora, side by side.
bash scripts/fuzz.sh 20 &
fuzz=$!
ctest --preset asan -j "$jobs" -L unit
wait "$fuzz"
