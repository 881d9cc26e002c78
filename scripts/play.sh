#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh play
# Only the game: the test and benchmark libraries need not be there.
cmake --preset release -DZOLVY_BUILD_TESTS=OFF -DZOLVY_BUILD_BENCH=OFF >/dev/null
cmake --build --preset release -j "$(nproc)" --target zolvy-paint icons
exec ./build/release/game/zolvy-paint "$@"
