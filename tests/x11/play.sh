# The program played in a real terminal, for the tests that source it after lib.sh: scripts run
# in the terminal ask its keyboard modes before and after the program, which runs under
# script(1) so that what it writes and what the terminal sends are kept; check plays one run
# and compares them. Needs script and od, and the build's key decoder tool.
need script od
DEKODOL=$(dirname "$PROG")/tests/dekodol
[[ -x $DEKODOL ]] || fail "no $DEKODOL (make build)"

# Runs in the terminal: the modes asked before and after the program, which runs under script
# so that the bytes it writes and those the terminal sends are kept (script passes both ways
# through unchanged).
cat >"$WORK/modes.sh" <<'MODES'
# The terminal's reply to one question, ended by the reply to device attributes (CSI c).
ask() {
  local saved r=
  saved=$(stty -g)
  stty raw -echo
  printf '%b\033[c' "$1" >/dev/tty
  IFS= read -r -s -d c -t 5 r </dev/tty || true
  stty "$saved"
  printf '%s %q\n' "$1" "$r"
}
# The reply to an OSC question, up to its ST's backslash (or whatever came in a second).
ask_osc() {
  local saved r=
  saved=$(stty -g)
  stty raw -echo
  printf '%b' "$1" >/dev/tty
  IFS= read -r -s -d '\' -t 1 r </dev/tty || true
  stty "$saved"
  printf '%s %q\n' "$1" "$r"
}
modes() {
  ask_osc '\033]12;?\033\\'  # the cursor's colour
  ask '\033[?u'        # the progressive protocol's flags
  ask '\033[?1049h\033[?u\033[?1049l'  # and the alternate screen's, which keeps its own
  ask '\033[?4m'       # XTQMODKEYS: modifyOtherKeys
  ask '\033[?1036$p'   # DECRQM: metaSendsEscape
  ask '\033[?1$p'      # DECRQM: cursor keys' application mode
  ask '\033[?66$p'     # DECRQM: the keypad's application mode
}
PS1='[sh]$ '
MODES
cat >"$WORK/inner.sh" <<'INNER'
# With a third argument the program is not run here but typed at an interactive shell.
export W=$1 P=$2
exec 2>"$W/inner-err"
source "$W/modes.sh"
modes >"$W/before"
echo ready >"$W/ready"
if [[ -n ${3:-} ]]; then
  script -q -e -f -O "$W/bytes" -I "$W/typed" -c "bash --rcfile $W/modes.sh -i"
else
  script -q -e -f -O "$W/bytes" -I "$W/typed" -c "$P"
fi
echo $? >"$W/status"
modes >"$W/after"
echo done >"$W/done"
exec sleep 600
INNER

# Waits (up to 10 s) until the program has written the text.
wait_shown() {
  local i
  for ((i = 0; i < 100; i++)); do
    grep -qaF -- "$1" "$WORK/bytes" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "$2: the program did not show $1; the terminal sent $(od -An -c "$WORK/typed" | tail -3)"
}

# Plays the program from its first prompt to its end: in section 1 $1 (keys that enter 5),
# then at the wait before section 4 the chord $2, which must end it; Backspace then takes
# back the character its code typed at 1.: (if it typed one).
play() {
  local entry=$1 chord=$2
  keys $entry Return x space x
  keys "$chord"
  wait_shown "Tömb elemei?" "$chord"
  keys BackSpace
  array_entries
  keys x x x x
}

# The PC codes that the bytes typed for the chord (between the key that opened section 3 and
# the Backspace) give.
chord_codes() {
  python3 - "$WORK/typed" <<'PY' | "$DEKODOL"
import sys
data = open(sys.argv[1], "rb").read()
start = data.index(b"\rx x") + 4
print(data[start:data.index(b"\x7f", start)].hex())
PY
}

# Bytes the program has written so far.
written() { stat -c %s "$WORK/bytes"; }

# At the shell's prompt (after byte $1), types a command line; prints the bytes written
# before it was typed, after which the next prompt comes.
at_prompt() {
  shown '[sh]$ ' "$1"
  written
  xdotool type --delay 40 -- "$2"
  keys Return
}

# The program typed at an interactive shell and stopped at its first prompt with Ctrl-Z; while
# it is stopped the shell keeps the modes the terminal answers in $WORK/stopped; then fg, and
# once the program has set its modes again the run as play; then the shell's exit.
play_stopped() {
  local sets=$1 entry=$2 chord=$3 since
  since=$(at_prompt 0 '"$P"')
  shown "$sets" "$since"
  since=$(written)
  keys ctrl+z
  since=$(at_prompt "$since" 'modes >"$W/s"; mv "$W/s" "$W/stopped"')
  wait_file "$WORK/stopped" "the shell did not run the line typed while the program was stopped"
  since=$(at_prompt "$since" fg)
  shown "$sets" "$since"
  since=$(written)
  play "$entry" "$chord"
  since=$(at_prompt "$since" exit)
}

play_direct() { play "$2" "$3"; }

# One run in one terminal. how: direct (the program run by itself) or stopped (play_stopped);
# class: its window class; sets: bytes the program must send it; asked: part of a reply to a
# mode question before the program, so that the check is not empty; entry: keys that enter 5
# in section 1; chord and code; then the command line.
check() {
  local how=$1 class=$2 sets=$3 asked=$4 entry=$5 chord=$6 code=$7 shelled=
  shift 7
  [[ $how == stopped ]] && shelled=1
  rm -f "$WORK"/{ready,status,before,stopped,after,done,bytes,typed}
  "$@" bash "$WORK/inner.sh" "$WORK" "$PROG" $shelled >"$WORK/$class.log" 2>&1 &
  TERM_PID=$!
  local win what="$class, $how, $chord"
  win=$(wait_window "$class") || fail "$class did not open: $(tail -5 "$WORK/$class.log")"
  wait_file "$WORK/ready"
  sleep 0.5
  xdotool windowfocus --sync "$win"
  "play_$how" "$(printf "$sets")" "$entry" "$chord"
  wait_file "$WORK/done"
  [[ $(cat "$WORK/status") == 0 ]] || fail "$what: exit status $(cat "$WORK/status")"
  grep -qaF "után:5(FALSE)" "$WORK/bytes" || fail "$what: section 1 did not read 5"
  [[ $(chord_codes) == "k:$code" ]] || fail "$what: the chord gave $(chord_codes), not k:$code"
  grep -qF -- "$asked" "$WORK/before" || fail "$what: the mode's question unanswered: $(cat "$WORK/before")"
  grep -qaF -- "$(printf "$sets")" "$WORK/bytes" ||
    fail "$what: the program did not set $sets: $(head -c 300 "$WORK/bytes" | cat -v)"
  if [[ $how == stopped ]]; then
    diff -u "$WORK/before" "$WORK/stopped" >&2 || fail "$what: keyboard modes changed while stopped"
  fi
  diff -u "$WORK/before" "$WORK/after" >&2 || fail "$what: keyboard modes changed"
  kill "$TERM_PID" 2>/dev/null || true
  wait "$TERM_PID" 2>/dev/null || true
  TERM_PID=
}

# kitty's own shortcuts (Ctrl+Tab is its next tab) cleared, so that the chords reach the program.
KITTY=(kitty -o remember_window_size=no -o initial_window_width=80c -o initial_window_height=25c
  -o clear_all_shortcuts=yes)
KITTY_SETS='\033[>5u'
