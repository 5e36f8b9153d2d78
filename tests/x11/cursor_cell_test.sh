#!/usr/bin/env bash
# In real alacritty, which draws the cursor in the text colour of the cell under it: at the
# first prompt (e?) and at the array's first entry (1.:) the cursor's cell on the screenshot is
# not the window's light grey, so a person sees where typing goes.
PROG=$1
source "$(dirname "$0")/lib.sh"
need alacritty script import convert
start_x

alacritty --config-file /dev/null -o window.dimensions.columns=80 -o window.dimensions.lines=25 \
  --class TombProba -e script -q -f -O "$WORK/bytes" -c "$PROG" >"$WORK/alacritty.log" 2>&1 &
TERM_PID=$!
win=$(wait_window TombProba)
xdotool windowfocus --sync "$win" || true

cell_size "$win"

# The mean brightness (0-1) of the cell at column $2, row $3 of the screenshot $1.
cell() { convert "$1" -crop "$(cell_area "$2" "$3")" -format '%[fx:mean]' info:; }

# The cursor's cell at column $2, row $3 against a blank cell of the window, on a screenshot.
check() {
  local name=$1 x=$2 y=$3 shot="$WORK/$1.png" at blank
  import -window "$win" "$shot"
  at=$(cell "$shot" "$x" "$y")
  blank=$(cell "$shot" 60 20)
  awk -v a="$at" -v b="$blank" 'BEGIN { exit !(b - a > 0.2 || a - b > 0.2) }' ||
    fail "$name: the cursor's cell ($x,$y) is as bright as the window ($at against $blank)"
}

shown 'e?' 0
check prompt 3 4
since=$(stat -c %s "$WORK/bytes")
keys 5 Return x space x x
shown '1.:' "$since"
check entry 4 4
# Ctrl-C ends the program, and with it script and alacritty (killing alacritty leaves script).
keys ctrl+c
for ((i = 0; i < 100; i++)); do
  kill -0 "$TERM_PID" 2>/dev/null || break
  sleep 0.1
done
echo ok
