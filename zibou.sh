#!/usr/bin/env bash
# One entry point for people and CI: installs what is missing, builds, then plays, tests or installs.
#   ./zibou.sh play [game options...]   build the game and its sounds and start it in a window
#   ./zibou.sh test                     build everything and run every test
#   ./zibou.sh install PREFIX           build the game and install it under PREFIX (bin/, share/)
#   ./zibou.sh package                  build the game in Release and make the Debian package
#                                       build-package/zibou_VERSION-1_ARCH.deb from it
#   ./zibou.sh web [--serve|--test]     build the game for web browsers into build-web/site (and
#                                       serve that folder on 127.0.0.1:8080, or run the web tests)
# ZIBOU_WERROR=ON makes warnings errors (CI does); ZIBOU_EXTRA_PACKAGES names more Debian packages
# to install first (CI's clang).
set -euo pipefail
cd "$(dirname "$0")"

# What building and running the game needs.
packages=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev libmpg123-dev
  libpugixml-dev nlohmann-json3-dev
  sox libsox-fmt-mp3 lame espeak-ng python3
  fonts-noto-core fonts-noto-cjk fonttools libegl1 libgl1-mesa-dri xdg-utils
  ${ZIBOU_EXTRA_PACKAGES:-})
# What the tests and benchmarks need besides.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth desktop-file-utils appstream)
# What the web build needs: emscripten, the tools that fetch and build the libraries' Debian sources,
# and those that cut the fonts down and draw the icons; its tests add a browser and node's package manager.
web_packages=(emscripten dpkg-dev debian-archive-keyring fontconfig librsvg2-bin googletest)
web_test_packages=(chromium)
# A machine's own node may bring npm with it, and then conflicts with Debian's npm package.
command -v npm >/dev/null || web_test_packages+=(npm)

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

# The Debian package: a Release build of only what the package holds (the game, its art, sounds,
# fonts, icons and manual page), made into a .deb by cpack, with Debian's hardening flags. The sounds
# and fonts come from the main build tree when it has them (brought up to date first), as they do not
# depend on the build type; ccache is used when the machine has it.
build_package() {
  local sounds="" launcher=() flags
  if [ -f build/CMakeCache.txt ] && [ -f build/data/sounds.stamp ]; then
    local targets=(zibou_sounds)
    [ -f build/data/fonts/fonts.stamp ] && targets+=(zibou_fonts)
    cmake --build build -j "$(nproc)" --target "${targets[@]}"
    sounds="$PWD/build/data"
  fi
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
  fi
  # Debian's flags with all its hardening, without the debugging information that the package strips.
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  flags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS | sed 's/\(^\| \)-g\( \|$\)/ /')"
  cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DZIBOU_PACKAGE=ON \
    -DCMAKE_INSTALL_PREFIX=/usr -DZIBOU_WERROR="${ZIBOU_WERROR:-OFF}" -DBUILD_TESTING=OFF -DZIBOU_BENCH=OFF \
    -DZIBOU_SOUND_DATA_DIR="$sounds" "${launcher[@]}" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
  cmake --build build-package -j "$(nproc)"
  rm -f build-package/zibou_*.deb
  (cd build-package && cpack -G DEB >/dev/null)
  echo "The package: $(ls build-package/zibou_*.deb)"
}

# The web build: the libraries once into a cache outside the tree, then the module, data and page.
# The sound set comes from the desktop build tree when it has one.
build_web() {
  local deps sounds=""
  deps="$(tools/web/build-deps.sh)"
  local desktop=""
  [ -f build/data/sounds.stamp ] && sounds="$PWD/build/data"
  [ -x build/zibou ] && desktop="$PWD/build/zibou"
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DZIBOU_WEB=ON \
    -DZIBOU_WEB_DEPS="$deps" -DZIBOU_SOUND_DATA_DIR="$sounds" -DZIBOU_WERROR="${ZIBOU_WERROR:-OFF}" \
    -DBUILD_TESTING="$1" -DZIBOU_DESKTOP_ZIBOU="$desktop" >/dev/null
  cmake --build build-web -j "$(nproc)"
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
  package)
    # dpkg-dev works out the package's dependencies from the program, after cpack finds it with file.
    packages+=(dpkg-dev file)
    install_missing
    build_package
    ;;
  web)
    packages=(build-essential cmake ninja-build python3 sox libsox-fmt-mp3 lame espeak-ng
      fonts-noto-core fonts-noto-cjk "${web_packages[@]}")
    install_missing
    export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
    if [ "${1:-}" = "--test" ]; then
      # The unit tests under node and the page in headless Chromium, compared with the desktop
      # build's pictures when there is one.
      packages+=("${web_test_packages[@]}")
      install_missing
      build_web ON
      ctest --test-dir build-web -L web -j "$(nproc)" --output-on-failure
      exit
    fi
    build_web OFF
    echo "The web build is in build-web/site: serve that folder with any static web server."
    if [ "${1:-}" = "--serve" ]; then
      exec python3 tools/web/serve.py build-web/site --port "${ZIBOU_WEB_PORT:-8080}"
    fi
    ;;
  *)
    echo "usage: ./zibou.sh play|test|install PREFIX|package|web [--serve|--test]" >&2
    exit 2
    ;;
esac
