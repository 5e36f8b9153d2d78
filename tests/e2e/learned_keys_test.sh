#!/usr/bin/env bash
# A key string that only the terminal's own terminfo entry knows: a made-up entry, found through
# TERMINFO, sends F5 as ESC [ 99 ~. The program learns it, so F5 ends the wait before section
# 2, and its second code (63) ends the wait inside it at once.
PROG=$1
source "$(dirname "$0")/lib.sh"
X="$E2E_DIR/expected"

mkdir -p "$WORK/terminfo"
printf 'tomb-teszt|a terminal whose F5 no table knows,\n\tkf5=\\E[99~, use=xterm-256color,\n' >"$WORK/src"
tic -x -o "$WORK/terminfo" "$WORK/src" || fail "tic could not compile the entry"

PROG_SETUP="export TERMINFO='$WORK/terminfo' TERM=tomb-teszt" start 80 25
expect_screen "$X/0-prompt.txt"
line 5
expect_text "e beolvasása után:5(FALSE)"
keys -l $'\e[99~'
expect_screen "$X/2-index.txt"
stop
echo ok
