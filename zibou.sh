#!/usr/bin/env bash
# One entry point for people and CI: installs what is missing, builds, then plays, tests or installs.
#   ./zibou.sh play [game options...]   build the game and its sounds and start it in a window
#   ./zibou.sh test                     build everything and run every test
#   ./zibou.sh install PREFIX           build the game and install it under PREFIX (bin/, share/)
# ZIBOU_WERROR=ON makes warnings errors (CI does); ZIBOU_EXTRA_PACKAGES names more Debian packages
# to install first (CI's clang).
set -euo pipefail
cd "$(dirname "$0")"

# What building and running the game needs.
packages=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev
  libpugixml-dev nlohmann-json3-dev
  sox libsox-fmt-mp3 lame espeak-ng python3
  fonts-noto-core fonts-noto-cjk libegl1 libgl1-mesa-dri xdg-utils
  ${ZIBOU_EXTRA_PACKAGES:-})
# What the tests and benchmarks need besides.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth desktop-file-utils appstream)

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
  # `play` and `install` build only the game and its sounds; `test` builds everything.
  local testing=$1
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIBOU_WERROR="${ZIBOU_WERROR:-OFF}" \
    -DBUILD_TESTING="$testing" -DZIBOU_BENCH="$testing" >/dev/null
  if [ "$testing" = ON ]; then
    cmake --build build -j "$(nproc)"
  else
    cmake --build build -j "$(nproc)" --target zibou zibou_sounds zibou_icons
  fi
}

cmd="${1:-play}"
shift || true
case "$cmd" in
  play)
    install_missing
    build OFF
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display here: running headless for 10 seconds of game time instead."
      exec ./build/zibou --headless --frames 300 "$@"
    fi
    exec ./build/zibou "$@"
    ;;
  test)
    packages+=("${test_packages[@]}")
    install_missing
    build ON
    ctest --test-dir build -j "$(nproc)" --output-on-failure
    ;;
  install)
    if [ $# -ne 1 ]; then
      echo "usage: ./zibou.sh install PREFIX" >&2
      exit 2
    fi
    install_missing
    build OFF
    cmake --install build --prefix "$1" --strip
    ;;
  *)
    echo "usage: ./zibou.sh play|test|install PREFIX" >&2
    exit 2
    ;;
esac
