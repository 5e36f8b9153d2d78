#!/usr/bin/env bash
# tmux with extended-keys on and its own entry (TERM=tmux-256color): the program asks for its
# extended keys, so Ctrl+Tab, which tmux otherwise does not send at all, ends the wait before
# section 4 and its code, 148, is typed at 1.:; after the end, and after Ctrl-C, tmux sends
# nothing for it again. Under GNU screen's entry, which tmux sets by default, tmux's answer to
# the question of the terminal's name says tmux: the same. GNU screen itself, in the same tmux,
# gets no such request. The program runs under script, which keeps the bytes tmux sent it,
# decoded here as the program decodes them.
PROG=$1
source "$(dirname "$0")/lib.sh"
command -v script >/dev/null || { echo "SKIP: script not installed"; exit 77; }
DEKODOL=$(dirname "$PROG")/tests/dekodol
[[ -x $DEKODOL ]] || fail "no $DEKODOL"
REAL=$PROG

# The program under script; then, with the terminal raw, what tmux sends for Ctrl+Tab and z
# (z alone: Ctrl+Tab sends nothing without extended keys).
PROG="$WORK/wrapped"
cat >"$PROG" <<WRAP
#!/usr/bin/env bash
script -q -e -f -O "$WORK/written" -I "$WORK/typed" -c "$REAL"
status=\$?
saved=\$(stty -g)
stty raw -echo
echo ready >"$WORK/raw"
head -c 1 | od -An -tx1 >"$WORK/afterwards"
stty "\$saved"
exit \$status
WRAP
chmod +x "$PROG"

# The bytes typed from the wait before section 4 (after "x x") to the Backspace, decoded.
chord_codes() {
  python3 - "$WORK/typed" <<'PY' | "$DEKODOL"
import sys
data = open(sys.argv[1], "rb").read()
start = data.index(b"\rx x") + 4
print(data[start:data.index(b"\x7f", start)].hex())
PY
}

# Runs with TERM=$1 up to the wait before section 4, where Ctrl+Tab is pressed; then the rest
# of the program by its keys, or Ctrl-C ($3); $2: the row 1.: shows after Ctrl+Tab.
run() {
  local term=$1 shown=$2 end=$3
  rm -f "$WORK/typed" "$WORK/written" "$WORK/raw" "$WORK/afterwards"
  PROG_SETUP="export TERM=$term"
  start 80 25
  t set -s extended-keys on
  expect_text "e?"
  for v in abc 12 5; do line "$v"; done
  expect_text "abc"
  keys x
  expect_text "Index"
  keys Space x
  expect_text "10.:1"
  keys C-Tab
  [[ -n $shown ]] && expect_text "$shown"
  keys BSpace
  if [[ $end == keys ]]; then
    expect_text "1.:"
    array_entries
    last_sections
    keys x
  else
    keys C-c
  fi
  for ((i = 0; i < 200; i++)); do [[ -s "$WORK/raw" ]] && break; sleep 0.05; done
  keys C-Tab z
  local want=0
  [[ $end == keys ]] || want=130
  if [[ -n ${PANE_WRAP:-} ]]; then  # GNU screen keeps tmux's alternate screen: its status only
    wait_exit
    [[ $(cat "$WORK/status") == "$want" ]] || fail "$term, $end: exit status $(cat "$WORK/status")"
  else
    expect_given_back "$want" "$term, $end"
  fi
  [[ $(tr -d ' \n' <"$WORK/afterwards") == 7a ]] ||
    fail "$term, $end: after the program Ctrl+Tab still sends $(cat "$WORK/afterwards")"
  stop
}

# How often the program wrote the request for extended keys and its reset.
requests() {
  python3 -c 'import sys; d = open(sys.argv[1], "rb").read(); print(d.count(b"\x1b[>4;1m"), d.count(b"\x1b[>4m"))' "$WORK/written"
}

# The request and its reset, each once; under GNU screen's entry neither.
run tmux-256color "1.:?" keys
[[ $(requests) == "1 1" ]] || fail "tmux: extended keys asked for and given back $(requests) times"
[[ $(chord_codes) == k:148 ]] || fail "Ctrl+Tab in tmux gave $(chord_codes), not k:148"
run tmux-256color "1.:?" ctrl-c
[[ $(requests) == "1 1" ]] || fail "tmux, Ctrl-C: extended keys asked for and given back $(requests) times"
run screen-256color "1.:?" keys
[[ $(requests) == "1 1" ]] || fail "tmux as screen: extended keys asked for and given back $(requests) times"
[[ $(chord_codes) == k:148 ]] || fail "Ctrl+Tab in tmux as screen gave $(chord_codes), not k:148"
SESSION=tomb-e2e-$$
trap 'command screen -S "$SESSION" -X quit >/dev/null 2>&1 || true; tmux -S "$SOCK" kill-server >/dev/null 2>&1 || true; rm -rf "$WORK"' EXIT
PANE_WRAP="screen -c /dev/null -q -S $SESSION" run screen "" keys
command screen -S "$SESSION" -X quit >/dev/null 2>&1 || true
[[ $(requests) == "0 0" ]] || fail "GNU screen: tmux's extended keys asked for $(requests)"
echo "ok"
