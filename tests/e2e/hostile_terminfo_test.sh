#!/usr/bin/env bash
# Entries built with tic in a private TERMINFO: exit strings of more than 256 bytes are sent
# whole; a corrupt compiled entry ends the program with one line naming TERM, status 1, the
# terminal untouched. Then the stop: two Ctrl-Z in one write, a burst of SIGTSTP, each needs one
# fg, and a stop after fg gives the terminal back as the first did.
PROG=$1
source "$(dirname "$0")/lib.sh"
X="$E2E_DIR/expected"
TI="$WORK/terminfo"
mkdir -p "$TI"

# xterm's entry under another name, with the changes given as sed expressions.
entry() {
  local name=$1
  shift
  infocmp -x xterm | sed -e "/^xterm|/s/^[^,]*,/$name|test entry,/" "$@" >"$WORK/$name.src"
  tic -x -o "$TI" "$WORK/$name.src" 2>/dev/null || fail "tic: $name"
}

# sgr0 of 300 bytes: with the rest of the exit bytes well above 256.
entry hostile -e "s/\tsgr0=[^,]*,/\tsgr0=$(printf '\\\\E[m%.0s' {1..100}),/"
[[ $(TERMINFO=$TI tput -T hostile sgr0 | wc -c) == 300 ]] || fail "the entry's sgr0 is not 300 bytes"
for how in end C-c; do
  PROG_SETUP="export TERMINFO=$TI TERM=hostile" start 80 25
  expect_screen "$X/0-prompt.txt"
  if [[ $how == C-c ]]; then
    keys C-c
    expect_given_back 130 "300-byte sgr0, Ctrl-C"
  else
    for v in abc 12 5; do line "$v"; done
    keys x Space x x
    array_entries
    keys x x x x
    expect_given_back 0 "300-byte sgr0, the end"
  fi
  stop
done

# A corrupt compiled entry: the extended part's last string offset made too small, which
# libtinfo reads past (tput itself crashes on it).
entry corrupt
python3 - "$TI/c/corrupt" <<'PY'
import struct, sys
f = sys.argv[1]
d = bytearray(open(f, "rb").read())
magic, names, bools, nums, strs, table = struct.unpack("<6h", d[:12])
at = 12 + names + bools
at += at % 2
at += nums * (4 if magic == 0o1036 else 2) + strs * 2 + table
at += at % 2
d[at + 8:at + 10] = struct.pack("<h", 160)
open(f, "wb").write(d)
PY
crash=$(TERMINFO=$TI bash -c 'tput -T corrupt kUP5 >/dev/null 2>&1; echo $?' 2>/dev/null)
if ((crash < 128)); then
  echo "note: this libtinfo reads the corrupt entry without crashing"
else
  PROG_SETUP="export TERMINFO=$TI TERM=corrupt" start 80 25
  wait_exit
  [[ $(cat "$WORK/status") == 1 ]] || fail "corrupt entry: exit status $(cat "$WORK/status")"
  [[ $(wc -l <"$WORK/err") == 1 ]] && grep -q '^tomb-proba: .*TERM=corrupt.*TERM=vt100' "$WORK/err" ||
    fail "corrupt entry: stderr: $(cat "$WORK/err")"
  cmp -s "$WORK/before" "$WORK/after" || fail "corrupt entry: terminal modes changed"
  [[ $(t capture-pane -p -e -t e2e | sed '/^$/d') == $'shell screen\nshell again' ]] ||
    fail "corrupt entry: the terminal was written to: $(t capture-pane -p -e -t e2e | od -c | head)"
  stop
  # The same with SIGCHLD ignored by whoever started the program.
  printf '#!/usr/bin/env python3\nimport os, signal\nsignal.signal(signal.SIGCHLD, signal.SIG_IGN)\nos.execv("%s", ["%s"])\n' \
    "$PROG" "$PROG" >"$WORK/nochld"
  chmod +x "$WORK/nochld"
  python3 - "$WORK/nochld" "$TI" <<'PY' || fail "corrupt entry, SIGCHLD ignored"
import os, sys
sys.path.insert(0, os.environ["E2E_DIR"])
from ptyprog import Program

p = Program(sys.argv[1], env={"TERMINFO": sys.argv[2], "TERM": "corrupt"}, stderr=os.open(os.devnull, os.O_WRONLY))
how, wrong = p.wait_exit(), p.given_back()
p.close()
sys.exit(None if (how, wrong, bytes(p.out)) == ("exit 1", None, b"") else f"{how}, {wrong}, wrote {bytes(p.out)[:80]!r}")
PY
fi

# Waits until the shell has said Stopped n times in all, the terminal given back.
stopped() {
  local n=$1 i
  expect_format '#{alternate_on} #{cursor_flag}' '0 1'
  for ((i = 0; i < 200; i++)); do
    (($(screen | grep -c Stopped) == n)) && return 0
    sleep 0.05
  done
  fail "not stopped $n times: $(screen)"
}

# Two Ctrl-Z in one write: one stop, and after one fg the program reads on.
job_shell 80 25 xterm
line '"$P" 2>err'
expect_screen "$X/0-prompt.txt"
pid=$(job_pid)
keys -l 12
keys C-z C-z
stopped 1
line fg
{ head_rows; echo 'e?12'; } | expect_rows
line 0
expect_read 120 "120(TRUE)" "e?"
# A burst of SIGTSTP for 50 ms, some of it while the program is stopping: one stop, one fg.
# The moment is the system's to choose, so three bursts.
for burst in 1 2 3; do
  python3 -c 'import os, signal, sys, time
end = time.monotonic() + 0.05
while time.monotonic() < end: os.kill(int(sys.argv[1]), signal.SIGTSTP)' "$pid"
  stopped $((burst + 1))
  line fg
  expect_read 120 "120(TRUE)" "e?"
done
line 7
expect_read 120 "120(TRUE)" "e?7" "e beolvasása után:7(FALSE)"
# Once more by kill after fg: stopped as cleanly, the main screen and the cursor back.
kill -TSTP "$pid"
stopped 5
line fg
expect_read 120 "120(TRUE)" "e?7" "e beolvasása után:7(FALSE)"
keys C-c
expect_format '#{alternate_on} #{cursor_flag}' '0 1'
echo "ok"
