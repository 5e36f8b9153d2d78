#!/usr/bin/env bash
# Bad input typed at a prompt in a real terminal: controls, escape sequences and characters
# that take other than one cell, random bytes, an overlong line, thousands of pasted lines.
# Nothing crashes or hangs, nothing typed acts on the terminal, and the program still answers.
PROG=$1
source "$(dirname "$0")/lib.sh"
X="$E2E_DIR/expected"

start 80 25
cp "$X/0-prompt.txt" "$WORK/empty-entry"
expect_screen "$WORK/empty-entry"
title=$(t display -p -t e2e '#{pane_title}')

# Bytes as they come, in one chunk: pasted, with no line end turned into another.
paste_bytes() {
  t load-buffer "$1"
  t paste-buffer -r -t e2e
}

# Each control, wide or combining character, C1 control and bad byte is one stand-in cell;
# escape sequences (clear screen, set title, OSC ended by BEL or by ST) are dropped whole,
# ESC ] being an Alt key whose rest is typed; DEL and BS erase.
printf 'a\001b\033[2Jc\033]0;pwn\007d\302\205e\346\227\245fe\314\201g\377h\233i\033]2;x\033\\j\tk\177l\b' >"$WORK/typed"
paste_bytes "$WORK/typed"
# Sent as keys this time, not pasted.
keys -H 1b 5b 32 4a 41 07 c2 9b 33 e2 80 8b 34
{ head_rows; echo 'e?a?bc0;pwn?d?e?fe?g�h�i2;xj?A??3?4'; } >"$WORK/controls"
expect_screen "$WORK/controls"
expect_format '#{cursor_x} #{cursor_y} #{alternate_on}' '35 3 1'
[[ $(t display -p -t e2e '#{pane_title}') == "$title" ]] || fail "the pane title changed"
keys Escape
expect_screen "$WORK/empty-entry"

# Random bytes, all but the line ends (CR, LF and the keypad Enter's ESC O M) and the
# signal keys; the same every run. Esc then clears the entry, whatever it holds.
python3 -c '
import random, sys
r = random.Random(1234)
skip = set(b"\r\nM\x03\x1a\x1c")
sys.stdout.buffer.write(bytes(b for b in r.randbytes(20000) if b not in skip))
' >"$WORK/random"
paste_bytes "$WORK/random"
keys Escape
expect_screen "$WORK/empty-entry"
expect_format '#{cursor_x} #{cursor_y} #{alternate_on}' '2 3 1'
[[ $(t display -p -t e2e '#{pane_title}') == "$title" ]] || fail "random bytes changed the pane title"

# An overlong line: 254 characters echoed, wrapped at the edge, and read as one number.
keys -l "$(printf '1%.0s' {1..300})"
keys Enter
{
  head_rows
  printf 'e?%s\n' "$(printf '1%.0s' {1..78})"
  printf '1%.0s' {1..80} && echo && printf '1%.0s' {1..80} && echo && printf '1%.0s' {1..16} && echo
  printf 'e beolvasása után:0(TRUE)\ne?\n'
} >"$WORK/long"
expect_screen "$WORK/long"

# Thousands of lines at once, the last one good: the last screenful, then the next section.
for ((n = 0; n < 3000; n++)); do echo $((n % 9 + 11)); done >"$WORK/flood"
echo 7 >>"$WORK/flood"
t load-buffer "$WORK/flood"
t paste-buffer -t e2e
{
  tail -n 12 "$WORK/flood" | head -n 11 | while read -r v; do
    printf 'e?%s\ne beolvasása után:%s(TRUE)\n' "$v" "$v"
  done
  printf 'e?7\ne beolvasása után:7(FALSE)\n'
} >"$WORK/flooded"
expect_screen "$WORK/flooded"
keys x
expect_screen "$X/2-index-fel.txt"

keys C-c
expect_given_back 130 "Ctrl-C after bad input"
echo "ok"
