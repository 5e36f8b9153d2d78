#!/usr/bin/env bash
# In real kitty on a Hungarian (QWERTZ) layout: kitty reports with each Alt chord the key's
# character on a US layout, and the program takes the PC code of that physical key, as a PC
# with a Hungarian layout gives it: Alt+z is the key of Y (21) and Alt+y that of Z (44), Alt+ö
# the key of 0 (129), Alt+é that of ; (39).
# kitty's cursor colour and keyboard modes are the same after the program as before.
PROG=$1
source "$(dirname "$0")/lib.sh"
need kitty setxkbmap
source "$X11_DIR/play.sh"
# The display keeps the layout setxkbmap gives it for the terminal that comes after (start_x's
# Xvfb does not reset when its last client leaves).
start_x
setxkbmap hu
# kitty's base layout is libxkbcommon's default: US, unless these name another.
unset XKB_DEFAULT_RULES XKB_DEFAULT_MODEL XKB_DEFAULT_LAYOUT XKB_DEFAULT_VARIANT XKB_DEFAULT_OPTIONS
# chord, its PC code
for c in "alt+z 21" "alt+y 44" "alt+odiaeresis 129" "alt+eacute 39"; do
  set -- $c
  check direct kitty "$KITTY_SETS" '?0u' 5 "$1" "$2" "${KITTY[@]}"
  grep -qF rgb: "$WORK/before" || fail "$1: kitty did not tell its cursor colour: $(cat "$WORK/before")"
done
echo ok
