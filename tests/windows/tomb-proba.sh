#!/usr/bin/env bash
# tomb-proba.exe (TOMB_EXE) under wine as the end-to-end tests start a program. timeout stays in
# the foreground: in a background process group wine's console host would lose the terminal.
exec timeout --foreground 120 "$(dirname "$0")/wine.sh" "${TOMB_EXE:?TOMB_EXE is not set}"
