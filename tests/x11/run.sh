#!/usr/bin/env bash
# make test-x11: the built program in real terminal emulators (xterm, kitty, alacritty, st) on a
# virtual X display, driven by xdotool. A test that finds its emulator missing skips (77).
set -uo pipefail
PROG=${1:?program}
fails=0
for t in "$(dirname "$0")"/*_test.sh; do
  [[ -e "$t" ]] || continue
  printf '%s ... ' "$(basename "$t" .sh)"
  out=$(timeout 300 bash "$t" "$PROG" 2>&1)
  case $? in
    0) echo ok ;;
    77) echo skipped; echo "$out" | tail -1 ;;
    *) echo FAILED; echo "$out" | tail -30; fails=$((fails + 1)) ;;
  esac
done
exit $((fails > 0))
