#!/usr/bin/env bash
# Runs a Windows program under wine64 in the test prefix (WINEPREFIX, made by tests/windows/run.sh),
# with wine's own chatter off; the exit status is the program's.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX is not set: run make test-windows}"
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all} LANG=${LANG:-C.UTF-8}
exec /usr/lib/wine/wine64 "$@"
