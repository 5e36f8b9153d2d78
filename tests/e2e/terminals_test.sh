#!/usr/bin/env bash
# The walkthrough under the terminal descriptions users meet: the same screens, the whole
# 80 x 25 window on light grey at every wait (also where erases and scrolls do not colour), and
# after the end no row of the program left on the shell's screen. GNU screen with its default
# settings is the real terminal that neither fills in the current colour nor keeps an alternate
# screen; TERM=dumb gets the plain text and not one escape byte.
PROG=$1
source "$(dirname "$0")/lib.sh"
X="$E2E_DIR/expected"

# The walkthrough, each screen checked for its rows and its colours.
walk() {
  local what=$1
  expect_screen "$X/0-prompt.txt"
  expect_grey
  for v in abc 12 5; do line "$v"; done
  expect_screen "$X/1-elem.txt"
  expect_grey
  keys x
  expect_screen "$X/2-index-fel.txt"
  expect_grey
  keys Space
  expect_screen "$X/2-index.txt"
  keys x
  expect_screen "$X/3-tomb.txt"
  expect_grey
  keys x
  array_entries
  expect_screen "$X/4-beolvasas.txt"
  expect_grey
  local s
  for s in 5-egyenkent 6-modositas 6-lista; do
    keys x
    expect_screen "$X/$s.txt"
    expect_grey
  done
  keys x
  wait_exit
  [[ $(cat "$WORK/status") == 0 ]] || fail "$what: exit status $(cat "$WORK/status")"
  cmp -s "$WORK/before" "$WORK/after" || fail "$what: terminal modes changed"
  expect_clean_exit
  echo "ok: $what"
}

for term in xterm-256color kitty linux screen no-such-terminal; do
  [[ $term == no-such-terminal ]] || infocmp "$term" >/dev/null || fail "no terminfo entry for $term"
  # An entry that promises bce may leave blanks to an erase, which tmux does not show.
  GREY=
  infocmp -1 "$term" 2>/dev/null | grep -qx $'\tbce,' && GREY=written
  PROG_SETUP="export TERM=$term" start 80 25
  walk "TERM=$term"
  stop
done
GREY=

PROG_SETUP="unset TERM" start 80 25
walk "TERM unset"
stop

# GNU screen with no settings of its own: no bce, the alternate screen ignored. Screen keeps its
# session when the pane goes (it detaches): the session has a name of its own, by which it is
# ended after the walk, before the pane, and at the end of a failed walk too.
command -v screen >/dev/null || fail "GNU screen is not installed"
SESSION=tomb-e2e-$$
trap 'command screen -S "$SESSION" -X quit >/dev/null 2>&1 || true; tmux -S "$SOCK" kill-server >/dev/null 2>&1 || true; rm -rf "$WORK"' EXIT
PANE_WRAP="screen -c /dev/null -q -S $SESSION" start 80 26
walk "inside GNU screen"
command screen -S "$SESSION" -X quit >/dev/null 2>&1 || true
stop

# A dumb terminal: the plain transcript, keys still one at a time.
PROG_SETUP="export TERM=dumb; while [ ! -e '$WORK/go' ]; do sleep 0.02; done" start 80 25
t pipe-pane -o -t e2e "cat >>'$WORK/bytes'"
touch "$WORK/go"
expect_text "e létrehozása után:1(FALSE)"
line 5
expect_text "e beolvasása után:5(FALSE)"
keys x
expect_text "Ciklus fölfelé 1-től"
keys x
expect_text " 1(FALSE)"
keys x
expect_text "Tömb létrehozása után"
keys x
array_entries
expect_text "Tömb beolvasása után"
keys x
keys x
keys x
expect_text "Tömb módosítása után"
keys x
wait_exit
[[ $(cat "$WORK/status") == 0 ]] || fail "TERM=dumb: exit status $(cat "$WORK/status")"
sleep 0.2
grep -q "Tömb módosítása után" "$WORK/bytes" || fail "TERM=dumb: the transcript was not recorded"
if grep -q $'\e' "$WORK/bytes"; then
  fail "TERM=dumb: escape bytes sent: $(grep -o $'\e.\{0,6\}' "$WORK/bytes" | head -3 | od -c | head -3)"
fi
echo "ok: TERM=dumb"
