#!/usr/bin/env bash
# The Debian packages the game needs, in one place, and their installation.
#   deps.sh play   what building the game, generating its art and running it need
#   deps.sh test   all of that and what the tests, benchmarks and fuzz targets need
# As root (or with sudo) the missing ones are installed; otherwise the script says which
# are missing and the one command that installs them, and fails.
set -euo pipefail

PLAY_PACKAGES=(
  # build
  cmake ninja-build g++ pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libcurl4-openssl-dev ca-certificates nlohmann-json3-dev
  # drawing without a GPU driver, and headless runs (SDL offscreen driver over EGL)
  libegl1 libgl1-mesa-dri libgles2
  # art pipeline
  libcairo2-dev librsvg2-dev libpango1.0-dev libpng-dev libjpeg62-turbo-dev
  fluidsynth fluid-soundfont-gm lame vorbis-tools
  fonts-comfortaa fonts-noto-cjk
)
TEST_PACKAGES=(
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev zlib1g-dev
  # fuzz targets (libFuzzer)
  clang libclang-rt-14-dev
  # full screen on an X server without a window manager
  xvfb x11-utils xdotool
)

case "${1:-test}" in
  play) wanted=("${PLAY_PACKAGES[@]}") ;;
  test) wanted=("${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *) echo "usage: $0 [play|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

command="apt-get install -y --no-install-recommends ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Install them as root with:" >&2
    echo "  apt-get update && $command" >&2
    exit 1
  fi
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
$SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
$SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
