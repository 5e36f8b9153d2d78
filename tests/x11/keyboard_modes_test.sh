#!/usr/bin/env bash
# In real xterm and kitty: the program, played through to its last key, asks the terminal for
# its keyboard and sets the modes that fit (the progressive protocol in kitty, modifyOtherKeys
# and metaSendsEscape in xterm, the keypad's application mode in both), and after it ends the
# terminal answers the questions for those modes as it did before the program started.
PROG=$1
source "$(dirname "$0")/lib.sh"
need xterm kitty script
start_x

# Runs in the terminal: the modes asked before and after the program, which runs under script
# so that the bytes it writes are kept (script passes both ways through unchanged).
cat >"$WORK/inner.sh" <<'INNER'
W=$1 P=$2
exec 2>"$W/inner-err"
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
modes() {
  ask '\033[?u'        # the progressive protocol's flags
  ask '\033[?1049h\033[?u\033[?1049l'  # and the alternate screen's, which keeps its own
  ask '\033[?4m'       # XTQMODKEYS: modifyOtherKeys
  ask '\033[?1036$p'   # DECRQM: metaSendsEscape
  ask '\033[?1$p'      # DECRQM: cursor keys' application mode
  ask '\033[?66$p'     # DECRQM: the keypad's application mode
}
modes >"$W/before"
echo ready >"$W/ready"
script -q -e -O "$W/bytes" -c "$P"
echo $? >"$W/status"
modes >"$W/after"
echo done >"$W/done"
exec sleep 600
INNER

# The keys that play the program from its first prompt to its end.
play() {
  keys 5 Return x space x x
  local v
  for v in 2 4 6 8 10 1 3 5 0 9 7; do keys $(echo "$v" | sed 's/./& /g') Return; done
  keys x x x x
}

# Runs the program in one terminal; $1 its window class, $2 a text its bytes must hold, $3
# a reply the question for its own mode gets before the program (so the check is not empty),
# then the command line that starts it.
check() {
  local class=$1 sets=$2 asked=$3
  shift 3
  rm -f "$WORK"/{ready,status,before,after,done,bytes}
  "$@" bash "$WORK/inner.sh" "$WORK" "$PROG" >"$WORK/$class.log" 2>&1 &
  TERM_PID=$!
  local win
  win=$(wait_window "$class")
  wait_file "$WORK/ready"
  sleep 0.5
  xdotool windowfocus --sync "$win"
  play
  wait_file "$WORK/done"
  [[ $(cat "$WORK/status") == 0 ]] || fail "$class: exit status $(cat "$WORK/status")"
  grep -qF -- "$asked" "$WORK/before" || fail "$class: the mode's question unanswered: $(cat "$WORK/before")"
  grep -qaF -- "$(printf "$sets")" "$WORK/bytes" ||
    fail "$class: the program did not set $sets: $(head -c 300 "$WORK/bytes" | cat -v); before: $(cat "$WORK/before")"
  diff -u "$WORK/before" "$WORK/after" >&2 || fail "$class: keyboard modes changed"
  kill "$TERM_PID" 2>/dev/null || true
  wait "$TERM_PID" 2>/dev/null || true
  TERM_PID=
}

check XTerm '\033[>4;2m\033[?1036s\033[?1036h' '>4;' xterm -geometry 80x25 -e
check kitty '\033[>1u' '?0u' kitty -o remember_window_size=no -o initial_window_width=80c \
  -o initial_window_height=25c
echo ok
