#!/usr/bin/env bash
# Full screen on an X server with no window manager (a kiosk session started straight into
# the game): the window itself covers the screen, from --fullscreen and from F11, and F11
# gives the window back where it was.
#   kiosk_fullscreen.sh GAME ART_DIR
set -uo pipefail
game=$1
art=$2
for tool in Xvfb xwininfo xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (scripts/deps.sh test installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
xpid=""
gpid=""
cleanup() {
  [ -n "$gpid" ] && kill "$gpid" 2>/dev/null && wait "$gpid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody uses, chosen by the server itself.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
if [ ! -s "$work/display" ]; then
  echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1
fi
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

geometry() {
  xwininfo -root -tree 2>/dev/null | grep '"Zolvy Paint"' |
    grep -o '[0-9]*x[0-9]*+[-0-9]*+[-0-9]*' | head -1
}
# Waits up to 10 s for the window's geometry to be $1.
expect_geometry() {
  local got=""
  for _ in $(seq 100); do
    got=$(geometry)
    [ "$got" = "$1" ] && return 0
    sleep 0.1
  done
  echo "FAIL: $2: the window is '$got', not $1"
  cat "$work/game.log"
  exit 1
}
start() {
  mkdir -p "$work/data"
  echo '{"show_tutorial": false}' >"$work/data/settings.json"
  "$game" --res "$art" --data "$work/data" "$@" >"$work/game.log" 2>&1 &
  gpid=$!
}
stop() {
  kill "$gpid"
  wait "$gpid" 2>/dev/null
  gpid=""
}

start --fullscreen
expect_geometry 1280x800+0+0 "started with --fullscreen"
stop

start
expect_geometry 800x480+240+160 "started in a window"
xdotool key F11
expect_geometry 1280x800+0+0 "after F11"
xdotool key F11
expect_geometry 800x480+240+160 "after F11 again"
stop
echo "ok"
