#!/usr/bin/env bash
# In real xterm wider and taller than the program's window, where the window scrolls within
# left and right margins (xterm says it has them; XTERM_VERSION taken away, so that only the
# answer tells): the screens of the modification sections, as xterm prints them (its print
# action, text only), are the expected rows, nothing beside them; after the end, xterm reports
# the margins' mode off, as it was.
PROG=$1
source "$(dirname "$0")/lib.sh"
need xterm script
start_x
X="$X11_DIR/../e2e/expected"

# The program, then xterm's report of the margins' mode (DECRQM), which script keeps as input.
cat >"$WORK/run.sh" <<'RUN'
"$1"
stty raw -echo
printf '\033[?69$p\033[c'
sleep 2
RUN
xterm -geometry 120x40 -fa Monospace -fs 7 -xrm "XTerm*printerCommand: cat > $WORK/print" \
  -xrm 'XTerm*printAttributes: 0' -xrm 'XTerm*VT100.translations: #override <Key>F12: print()' \
  -e env -u XTERM_VERSION script -q -f -O "$WORK/bytes" -I "$WORK/typed" -c "bash $WORK/run.sh $PROG" \
  >"$WORK/xterm.log" 2>&1 &
TERM_PID=$!
win=$(wait_window XTerm)
xdotool windowfocus --sync "$win" || true

# xterm's screen against the expected rows, nothing below or beside them.
screen_is() {
  local expected=$1 i
  rm -f "$WORK/print"
  keys F12
  for ((i = 0; i < 40; i++)); do [[ -s $WORK/print ]] && break; sleep 0.1; done
  sleep 0.3
  rows "$expected" >"$WORK/want"
  rows "$WORK/print" >"$WORK/got"
  diff -u "$WORK/want" "$WORK/got" >&2 || fail "xterm's screen is not $(basename "$expected")"
}

shown 'e?' 0
keys 5 Return x space x x
array_entries
since=$(stat -c %s "$WORK/bytes")
keys x x
shown 'TRUE' "$since"
screen_is "$X/6-modositas.txt"
grep -qaF $'\e[?69h' "$WORK/bytes" || fail "the window did not scroll within margins"
since=$(stat -c %s "$WORK/bytes")
keys x
shown '10.:7' "$since"
screen_is "$X/6-lista.txt"
keys x
margins_off_before_and_after xterm
echo ok
