#!/bin/sh
# Rewrites the reference pictures from the program as it now draws, after a change that alters what
# the screens show on purpose. Look at every picture it writes before committing them.
#
#   tools/refpics/update.sh [NAME ...]      (all pictures, or only the ones named: level07 menu_main)
#
# ZIBOU_BUILD names the build folder (default: build).
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${ZIBOU_BUILD:-$root/build}
cmake --build "$build" --target zibou zibou_refpic
if [ $# -gt 0 ]; then set -- --only "$@"; fi
exec python3 "$root/tests/reference/compare.py" --zibou "$build/zibou" --tool "$build/zibou_refpic" \
    --out "$build/refpics" --update "$@"
