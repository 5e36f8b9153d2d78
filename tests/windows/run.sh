#!/usr/bin/env bash
# make test-windows: the Windows build's tests under wine, in a wine prefix of the build's own
# (made on the first run), and that prefix's wine server ended afterwards.
set -euo pipefail
BUILD=${1:-build-windows}
export WINEPREFIX
WINEPREFIX=$(realpath "$BUILD")/wineprefix
export WINEDEBUG=-all LANG=C.UTF-8
WINESERVER=/usr/lib/wine/wineserver64  # wine64's own, whatever the wine alternatives say
trap '"$WINESERVER" -k 2>/dev/null || true' EXIT

if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
  echo "wine prefix: $WINEPREFIX"
  timeout 300 /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
  "$WINESERVER" -w
fi
ctest --test-dir "$BUILD" --output-on-failure -j"${JOBS:-2}"
