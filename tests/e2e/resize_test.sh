#!/usr/bin/env bash
# Resizing the terminal under the program, smaller and larger, at a line read and at a key
# wait: each time the screen is drawn again with all of it that fits, and the program goes on.
# A terminal that grows beyond the size the program started with gives it a larger screen.
PROG=$1
source "$(dirname "$0")/lib.sh"
X="$E2E_DIR/expected"

resize() { t resize-window -t e2e -x "$1" -y "$2"; }

start 80 25
expect_screen "$E2E_DIR/expected/0-prompt.txt"
keys -l ab

# Fewer rows than the cursor's: only the top-left corner fits. tmux alone would keep the
# cursor's row in sight, so these rows can only come from the program.
resize 40 3
expect_rows <<ROWS
                                  Elem-p

e létrehozása után:1(FALSE)
ROWS

# Larger than the screen: all of it, and nothing beyond its 80 x 25.
resize 100 30
expect_rows <<ROWS
                                  Elem-próba

e létrehozása után:1(FALSE)
e?ab
ROWS
expect_format '#{cursor_x} #{cursor_y}' '4 3'

# The half-typed entry goes on, and the section ends as it would have.
for v in c 12 5; do line "$v"; done
expect_screen "$X/1-elem.txt"

# At the key wait: the title no longer fits in 30 columns, the rest does.
resize 30 10
sed '1s/.*//' "$X/1-elem.txt" >"$WORK/1-elem-30.txt"
expect_screen "$WORK/1-elem-30.txt"

# The next section drawn on the small terminal, then grown back whole.
keys x
sed '1s/.*//' "$X/2-index-fel.txt" | head -10 >"$WORK/2-index-fel-30.txt"
expect_screen "$WORK/2-index-fel-30.txt"
resize 100 30
expect_screen "$X/2-index-fel.txt"
keys Space
expect_screen "$X/2-index.txt"

# Back to the size it started with, and on to the next section.
resize 80 25
expect_screen "$X/2-index.txt"
keys x
expect_screen "$X/3-tomb.txt"
keys C-c
expect_given_back 130 "Ctrl-C after resizing"
stop

# Started small, grown between sections: a window call after the growth sees the larger
# screen. Section 2 sets its window before its key wait, when the terminal was still small, so
# it stays in the box; section 3 has the whole 80 x 25.
start 40 10
small_title() {
  printf '%33s%s\n%s\n\n' '' "${1:0:$((40 - 33))}" "${1:$((40 - 33))}"
}
{ small_title " Elem-próba"; printf 'e létrehozása után:1(FALSE)\ne?\n'; } >"$WORK/small-1"
expect_screen "$WORK/small-1"
line 7
{ small_title " Elem-próba"; printf 'e létrehozása után:1(FALSE)\ne?7\ne beolvasása után:7(FALSE)\n'; } >"$WORK/small-1"
expect_screen "$WORK/small-1"
resize 80 25
expect_screen "$WORK/small-1"
keys x
for n in 2 3 4 5 6 7 8 9 10; do echo " $n(FALSE)"; done >"$WORK/small-2"
expect_screen "$WORK/small-2"
keys Space x
expect_screen "$X/3-tomb.txt"
# tmux 3.3 mixes the alternate screen into the main one when a pane that grew while on the
# alternate screen leaves it; at the size the pane started with it does not.
resize 40 10
keys C-c
expect_given_back 130 "Ctrl-C after growing between sections"
stop

# Grown at the first prompt: section 1 goes on in its box, section 2 has the whole screen.
start 40 10
{ small_title " Elem-próba"; printf 'e létrehozása után:1(FALSE)\ne?\n'; } >"$WORK/small-1"
expect_screen "$WORK/small-1"
resize 80 25
line 7
keys x
expect_screen "$X/2-index-fel.txt"
resize 40 10
keys C-c
expect_given_back 130 "Ctrl-C after growing at a prompt"
echo "ok"
