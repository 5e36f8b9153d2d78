#!/usr/bin/env bash
# In real st, which takes the keyboard question (CSI ? u) for "restore the cursor" and so
# restores the attributes saved when the alternate screen came: started after the shell set
# reverse video, the first screen is still black on light grey on the screenshot.
PROG=$1
source "$(dirname "$0")/lib.sh"
need st script import convert
start_x

st -c TombProba -g 80x25 -e sh -c 'printf "\033[7m"; exec script -q -f -O "$0" -c "$1"' "$WORK/bytes" "$PROG" \
  >"$WORK/st.log" 2>&1 &
TERM_PID=$!
win=$(wait_window TombProba)
xdotool windowfocus --sync "$win" || true
cell_size "$win"

# The mean of the red, green and blue (0-1) of the cell at column $2, row $3 of the screenshot.
cell() { convert "$1" -crop "$(cell_area "$2" "$3")" -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]' info:; }

shown 'e?' 0
import -window "$win" "$WORK/first.png"
# A blank cell of the window is light grey; the title's cells are mostly grey with black
# letters (in reverse video they are mostly black: st erases in the grey, but draws inverted).
read -r r g b <<<"$(cell "$WORK/first.png" 60 20)"
awk -v r="$r" -v g="$g" -v b="$b" 'BEGIN { exit !(r > 0.6 && r < 0.9 && (r - g) ^ 2 < 0.001 && (r - b) ^ 2 < 0.001) }' ||
  fail "a blank cell is $r $g $b, not light grey"
read -r mean least <<<"$(convert "$WORK/first.png" -crop "$((cw * 10))x${ch}+$((cw * 34))+0" -format '%[fx:mean] %[fx:minima]' info:)"
awk -v m="$mean" -v l="$least" 'BEGIN { exit !(m > 0.5 && l < 0.2) }' ||
  fail "the title is not black on grey: mean $mean, darkest $least"
# Ctrl-C ends the program, and with it script and st (killing st would leave script behind).
keys ctrl+c
for ((i = 0; i < 100; i++)); do
  kill -0 "$TERM_PID" 2>/dev/null || break
  sleep 0.1
done
echo ok
