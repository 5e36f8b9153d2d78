#!/usr/bin/env bash
# The walkthrough on systems this machine stands in for, each a shim preloaded into the program:
# poll() refusing terminals (macOS), and no C.UTF-8 (macOS before 15): every screen the same.
# The shims are built beside the failing-allocation one; a build without it skips (77).
PROG=$1 SHIM=${2:-}
[[ -n $SHIM ]] || { echo "skip: no shims in this build"; exit 77; }
source "$(dirname "$0")/lib.sh"
X="$E2E_DIR/expected"
SHIMS=$(dirname "$SHIM")
REAL=$PROG

# The program under a preloaded shim, as the pane starts it (lib.sh's PROG).
preloaded() {
  printf '#!/bin/sh\nLD_PRELOAD=%s %s exec "%s"\n' "$SHIMS/lib$1.so" "${2:-}" "$REAL" >"$WORK/prog-$1"
  chmod +x "$WORK/prog-$1"
  PROG=$WORK/prog-$1
}

for shim in PollTerminalNelkul CUtf8Nelkul; do
  preloaded "$shim"
  start 80 25
  expect_screen "$X/0-prompt.txt"
  walkthrough_screens
  keys x
  expect_given_back 0 "walkthrough under $shim"
  stop
done

# Widths still from a UTF-8 locale where C.UTF-8 alone is missing: Ω, beyond the Hungarian
# letters, is drawn as itself, not as the stand-in.
preloaded CUtf8Nelkul TOMB_NINCS_LOCALE=C.UTF-8
start 80 25
expect_screen "$X/0-prompt.txt"
t send-keys -t e2e -l 'Ω'
{ head_rows; echo 'e?Ω'; } | expect_rows
keys C-c
expect_given_back 130 "Ω without C.UTF-8"
echo ok
