#!/usr/bin/env bash
# A fresh build folder outside the source tree makes the art there and nowhere else; deleting
# generated files (the whole res tree, a pieces table) and building again brings them back
# byte for byte, and a build with nothing missing runs no generator.
#   scripts/regen_test.sh [WORK_DIR]
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
work="${1:-$(mktemp -d)}"
keep=${1:+yes}
cleanup() { [[ -n "$keep" ]] || rm -rf "$work"; }
trap cleanup EXIT
jobs=$(( $(nproc) > 12 ? 6 : ($(nproc) + 1) / 2 ))
build="$work/build"
fail() { echo "regen_test: $*" >&2; exit 1; }

# What the source tree holds before, build folders of the presets aside.
list_source() {
  (cd "$src" && find . -path ./.git -prune -o -path ./build/release -prune -o \
    -path ./build/debug -prune -o -path ./build/asan -prune -o -type f -newer "$work/start" -print)
}
mkdir -p "$work"
touch "$work/start"
sleep 1

cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOLVY_BUILD_TESTS=OFF \
  -DZOLVY_BUILD_BENCH=OFF >"$work/configure.log" || fail "configure failed, see $work/configure.log"
cmake --build "$build" --target res -j "$jobs" >"$work/build1.log" 2>&1 ||
  { tail -20 "$work/build1.log"; fail "first build failed"; }
[[ -f "$build/res/res/mask/res_color_l01_c1-1.png" ]] || fail "no masks in $build/res"
[[ -f "$build/gen/pieces_color.inc" ]] || fail "no pieces table in $build/gen"
written=$(list_source)
[[ -z "$written" ]] || fail "the out-of-tree build wrote into the source tree: $written"

# Nothing missing: only the look for missing files runs.
cmake --build "$build" --target res -j "$jobs" >"$work/build2.log" 2>&1
if grep -q -e "Generating" -e "Text images" -e "Music" -e "Sound" "$work/build2.log"; then
  cat "$work/build2.log"
  fail "a build with nothing missing ran a generator"
fi

(cd "$build" && find res gen/pieces_color.inc -type f ! -name artgen-report.txt -print0 |
  sort -z | xargs -0 sha256sum) >"$work/before.sum"
rm -rf "$build/res" "$build/gen/pieces_color.inc"
cmake --build "$build" --target res -j "$jobs" >"$work/build3.log" 2>&1 ||
  { tail -20 "$work/build3.log"; fail "rebuild failed"; }
(cd "$build" && find res gen/pieces_color.inc -type f ! -name artgen-report.txt -print0 |
  sort -z | xargs -0 sha256sum) >"$work/after.sum"
diff "$work/before.sum" "$work/after.sum" >"$work/diff.txt" ||
  { head -20 "$work/diff.txt"; fail "the rebuilt files differ from the first build's"; }
echo "regen_test: $(wc -l <"$work/after.sum") generated files made again, none in the source tree"
