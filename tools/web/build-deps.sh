#!/usr/bin/env bash
# Builds the libraries the web build links (FreeType, HarfBuzz, SDL2, SDL2_image, SDL2_mixer,
# SDL2_ttf and pugixml) for WebAssembly from Debian's source packages, as static libraries with only
# what the game uses: MP3 through the mixer's own decoder, PNG through SDL_image's own loader and saver, SVG
# through its own rasteriser, HarfBuzz shaping for SDL_ttf.
#
# The result goes to a cache outside the work tree, ${XDG_CACHE_HOME:-$HOME/.cache}/zibou-web/KEY,
# where KEY changes with the source versions, the emscripten version and this script, so a
# finished prefix is reused until one of those changes. The apt configuration that fetches the
# sources is the script's own (APT_CONFIG), so the system's sources and lists stay untouched.
#
# Prints the prefix on its last line. Needs emcmake, cmake, ninja and dpkg-source (dpkg-dev).
# ZIBOU_WEB_APT_SOURCES replaces the deb-src lines (one a line) for a machine with its own mirror.
set -euo pipefail

script="$(readlink -f "$0")"
root="${XDG_CACHE_HOME:-$HOME/.cache}/zibou-web"
packages=(freetype harfbuzz libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf pugixml)
jobs="$(nproc)"

say() { echo "build-deps: $*" >&2; }

for tool in emcmake emcc cmake ninja dpkg-source apt-get; do
  command -v "$tool" >/dev/null || { say "$tool is missing"; exit 1; }
done
# Debian's emscripten finds its own JavaScript modules (acorn) only through NODE_PATH.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# --- the script's own apt configuration, for source packages only ---
apt_dir="$root/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts"
if [ -n "${ZIBOU_WEB_APT_SOURCES:-}" ]; then
  printf '%s\n' "$ZIBOU_WEB_APT_SOURCES" >"$apt_dir/sources.list.new"
else
  codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
  keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  {
    echo "deb-src [signed-by=$keyring] http://deb.debian.org/debian $codename $codename-updates main"
    echo "deb-src [signed-by=$keyring] http://deb.debian.org/debian-security $codename-security main"
  } >"$apt_dir/sources.list.new"
fi
mv "$apt_dir/sources.list.new" "$apt_dir/sources.list"
cat >"$apt_dir/apt.conf" <<EOF
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "$apt_dir/parts";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
APT::Sandbox::User "$(id -un)";
EOF
export APT_CONFIG="$apt_dir/apt.conf"

# Fresh lists when the network answers; the last ones otherwise, so a built cache works offline.
if ! apt-get update -qq >"$apt_dir/update.log" 2>&1; then
  if ! ls "$apt_dir/lists/"*Sources* >/dev/null 2>&1; then
    say "could not fetch the source lists:"; tail -n 20 "$apt_dir/update.log" >&2; exit 1
  fi
  say "source lists not refreshed (offline?); using the last ones"
fi

# The .dsc names carry each package's version: they, emcc's version and this script make the key.
dscs="$(for p in "${packages[@]}"; do
  apt-get source --print-uris -qq "$p" | grep -o "[^/']*\.dsc'" | tr -d "'"
done)"
[ "$(echo "$dscs" | wc -l)" -eq ${#packages[@]} ] || { say "a source package is missing: $dscs"; exit 1; }
key="$({ echo "$dscs"; emcc --version | head -n 1; cat "$script"; } | sha256sum | cut -c1-16)"
prefix="$root/$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work="$root/build-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/src"
log="$work/log.txt"
fail() { say "$1 failed; the last lines of $log:"; tail -n 40 "$log" >&2; exit 1; }

say "fetching the sources of ${packages[*]}"
(cd "$work/src" && apt-get source -qq "${packages[@]}") >>"$log" 2>&1 || fail "apt-get source"

srcdir() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

# One library: configure for wasm against what is already in the prefix, build, install.
build_one() {
  local name=$1 dir start=$SECONDS
  shift
  dir="$(srcdir "$name")"
  [ -n "$dir" ] || fail "finding the source of $name"
  emcmake cmake -S "$dir" -B "$work/build/$name" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
    "$@" >>"$log" 2>&1 || fail "configuring $name"
  cmake --build "$work/build/$name" -j "$jobs" >>"$log" 2>&1 || fail "building $name"
  cmake --install "$work/build/$name" >>"$log" 2>&1 || fail "installing $name"
  say "built $(basename "$dir") in $((SECONDS - start)) s"
}

build_one freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_one harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
  -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_INTROSPECTION=OFF
build_one libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF
build_one libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON \
  -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF
build_one libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=OFF
build_one libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON
build_one pugixml -DPUGIXML_BUILD_TESTS=OFF

# Only the finished prefix stays; older keys and this build's sources go.
touch "$prefix/.complete"
rm -rf "$work"
find "$root" -mindepth 1 -maxdepth 1 -type d ! -name apt ! -name "$key" -exec rm -rf {} +
say "done: $prefix"
echo "$prefix"
