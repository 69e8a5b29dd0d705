#!/usr/bin/env bash
# One entry point for people and CI: installs what is missing, builds, then plays or tests.
#   ./zibou.sh play [game options...]   build and start the game in a window
#   ./zibou.sh test                     build and run every test
# ZIBOU_WERROR=ON makes warnings errors (CI does); ZIBOU_EXTRA_PACKAGES names more Debian packages
# to install first (CI's clang).
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev
  libpugixml-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  sox libsox-fmt-mp3 lame espeak-ng python3
  fonts-noto-core fonts-noto-cjk libegl1 libgl1-mesa-dri xvfb xauth xdg-utils
  ${ZIBOU_EXTRA_PACKAGES:-})

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIBOU_WERROR="${ZIBOU_WERROR:-OFF}" >/dev/null
  cmake --build build -j "$(nproc)"
}

cmd="${1:-play}"
shift || true
install_missing
build
case "$cmd" in
  play)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display here: running headless for 10 seconds of game time instead."
      exec ./build/zibou --headless --frames 300 "$@"
    fi
    exec ./build/zibou "$@"
    ;;
  test)
    ctest --test-dir build -j "$(nproc)" --output-on-failure
    ;;
  *)
    echo "usage: ./zibou.sh play|test" >&2
    exit 2
    ;;
esac
