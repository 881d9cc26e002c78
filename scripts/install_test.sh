#!/usr/bin/env bash
# Installs the release build into a fresh prefix and runs the installed game from there, as
# a packager would: its art, desktop entry and icons in place, no path of the build machine
# in the binary, and a second of headless play that finds its art beside itself.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=$(mktemp -d)
data=$(mktemp -d)
trap 'rm -rf "$prefix" "$data"' EXIT
cmake --install build/release --prefix "$prefix" >/dev/null

fail() { echo "install test: $*" >&2; exit 1; }
for f in bin/zolvy-paint share/zolvy-paint/common.json share/zolvy-paint/zolvy-paint.conf \
         share/applications/zolvy-paint.desktop \
         share/icons/hicolor/48x48/apps/zolvy-paint.png \
         share/icons/hicolor/128x128/apps/zolvy-paint.png \
         share/icons/hicolor/256x256/apps/zolvy-paint.png \
         share/icons/hicolor/scalable/apps/zolvy-paint.svg; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done
grep -q '^Icon=zolvy-paint$' "$prefix/share/applications/zolvy-paint.desktop" || fail "the desktop entry names no icon"
if grep -qaF "$PWD" "$prefix/bin/zolvy-paint"; then fail "the binary holds the build path $PWD"; fi
# Run from elsewhere, with nothing of the build tree to lean on.
(cd / && "$prefix/bin/zolvy-paint" --headless --data "$data") || fail "the installed game did not run"
[ -s "$data/settings.json" ] || fail "the installed game saved no settings"
echo "install test: the game runs from $prefix"
