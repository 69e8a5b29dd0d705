#!/usr/bin/env bash
# The Debian package on this machine, as a family would use it: installed with apt from the file
# `./zibou.sh package` made, the installed game run (its version, the asset check, a level played
# headless from a script with a throwaway data folder), then purged, and every path the package had
# installed checked gone, but for the shared folders that other packages own.
# Needs root and the game's libraries installed already (the test command installs them), so that
# apt has nothing to download. The package is purged again whatever fails.
# Usage: packaging/check_install.sh FILE.deb
set -euo pipefail
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "usage: packaging/check_install.sh FILE.deb" >&2
  exit 2
fi
deb="$(realpath "$1")"
if dpkg-query -W -f='${Status}' zibou 2>/dev/null | grep -q "installed"; then
  echo "zibou is installed already: this check installs and purges it, so remove it first" >&2
  exit 2
fi
work="$(mktemp -d)"
purge() { DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq zibou >/dev/null; }
trap 'dpkg-query -W zibou >/dev/null 2>&1 && purge; rm -rf "$work"' EXIT
fail() { echo "== the installed package: $*" >&2; exit 1; }

# Recommends are left out: they are the OpenGL drivers, which a machine running the tests has.
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
dpkg -L zibou >"$work/files"
zibou=/usr/games/zibou

# Run where nothing of the checkout can be found, with no variable pointing at other data and a home
# of its own, so that only the installed files serve and nothing is written outside the run's folder.
run() { (cd "$work" && env -u ZIBOU_ASSETS -u ZIBOU_SOUNDS -u ZIBOU_FONTS -u ZIBOU_CACHE HOME="$work/home" "$zibou" "$@"); }

version="$(dpkg-query -W -f='${Version}' zibou)"
[ "$(run --version)" = "zibou ${version%-*}" ] || fail "--version says '$(run --version)', the package is $version"

check="$(run --check-assets)" || fail "the asset check failed: $(tail -n 20 <<<"$check")"
last="$(tail -n 1 <<<"$check")"
[[ "$last" == *" 0 problems" ]] || fail "the asset check says '$last'"

# Level 1 from its start: a picture, Zibou found with a tap, a picture of the find.
cat >"$work/level.txt" <<EOF
wait 30
screenshot $work/start.png
wait-for Meca_Zibou 300
tap-class Meca_Zibou
wait 90
screenshot $work/found.png
EOF
run --headless --seed 1 --level 1 --data-dir "$work/data" --script "$work/level.txt" --trace "$work/trace.jsonl" ||
  fail "the scripted run of level 1 failed"
grep -q '"type":"load","screen":"Level1"' "$work/trace.jsonl" || fail "level 1 did not load"
grep -q '"type":"sound"' "$work/trace.jsonl" || fail "level 1 played no sound"
! grep -q '"tap-missed"' "$work/trace.jsonl" || fail "a tap missed: $(grep '"tap-missed"' "$work/trace.jsonl")"
for png in start found; do
  size="$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8] == b"\x89PNG\r\n\x1a\n" else "none")' "$work/$png.png")"
  [ "$size" = 1024x768 ] || fail "the screenshot $png.png is $size, not a 1024x768 picture"
done
[ -f "$work/data/PeekwoodMemory.json" ] || fail "the run kept no record in its data folder"
[ ! -e "$work/home" ] || fail "the run wrote into its home: $(find "$work/home" | head -n 5)"

purge
if dpkg-query -W -f='${Status}' zibou 2>/dev/null | grep -q "[a-z]"; then
  fail "after the purge dpkg still knows zibou: $(dpkg-query -W -f='${Status}' zibou)"
fi
# What is left must be a folder another package owns too (/usr/share/applications and the like).
left=()
while IFS= read -r path; do
  [ "$path" = "/." ] && continue
  [ -e "$path" ] || [ -L "$path" ] || continue
  if [ -d "$path" ] && [ ! -L "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; then
    continue
  fi
  left+=("$path")
done <"$work/files"
[ ${#left[@]} -eq 0 ] || fail "left behind after the purge: ${left[*]:0:10}"
echo "== the installed package: $version ran and was purged, $(wc -l <"$work/files") paths gone or shared"
