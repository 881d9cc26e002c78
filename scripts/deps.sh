#!/usr/bin/env bash
# Installs the Debian packages that building, generating the art and testing need.
# The one list of them lives here; the README's set-up and .ci/run both call this script.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libcurl4-openssl-dev ca-certificates nlohmann-json3-dev
  # headless rendering (SDL offscreen driver over EGL)
  libegl1 libgl1-mesa-dri libgles2
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev zlib1g-dev
  # fuzz targets (libFuzzer)
  clang libclang-rt-14-dev
  # art pipeline
  libcairo2-dev librsvg2-dev libpango1.0-dev libpng-dev libjpeg62-turbo-dev
  fluidsynth fluid-soundfont-gm lame vorbis-tools
  fonts-comfortaa fonts-noto-cjk
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
$SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
$SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
