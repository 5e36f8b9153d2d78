#!/usr/bin/env bash
# Closed standard descriptors: a closed input ends at once with status 1 and a message, a
# closed output is a failed write (217), a closed error output changes nothing. The program's
# own descriptors never take 0, 1 or 2, and the terminal is given back each time. A start that
# cannot make the descriptors it needs ends with the manual page's status 2 and one line.
PROG=$1
source "$(dirname "$0")/lib.sh"

# redirection | status | standard error
cases=(
  "<&-          | 1      | message"
  ">&-          | 217    | empty"
  "<&- >&-      | 1      | message"
  ">&- 2>&-     | 217    | empty"
  "<&- 2>&-     | 1      | empty"
)
for c in "${cases[@]}"; do
  IFS='|' read -r redir want err <<<"$c"
  redir=$(echo $redir) want=$(echo $want) err=$(echo $err)
  start 80 25 "$redir"
  expect_given_back "$want" "$redir"
  case $err in
    message) [[ $(wc -l <"$WORK/err") == 1 && $(cat "$WORK/err") == tomb-proba:* ]] ||
      fail "$redir: standard error: $(cat "$WORK/err")" ;;
    empty) [[ ! -s "$WORK/err" ]] || fail "$redir: standard error: $(cat "$WORK/err")" ;;
  esac
  stop
done

# Standard error closed: the program runs as ever, with /dev/null in its place and its own
# descriptors above 2.
start 80 25 "2>&-"
pid=$(program_pid)
expect_screen "$E2E_DIR/expected/0-prompt.txt"
tty=$(t display -p -t e2e '#{pane_tty}')
for fd in 0 1 2; do
  want=$tty
  ((fd < 2)) || want=/dev/null
  [[ $(readlink "/proc/$pid/fd/$fd") == "$want" ]] || fail "fd $fd is $(readlink "/proc/$pid/fd/$fd"), not $want"
done
line 7
expect_read 7 "7(FALSE)"
keys C-c
expect_given_back 130 "standard error closed"
# A sanitizer checks memory through a pipe of its own, which it cannot make here: the row is for
# the program as it ships.
if ldd "$PROG" 2>/dev/null | grep -q 'lib[at]san\|libubsan'; then
  echo "ok (too few descriptors skipped: a sanitizer build)"
  exit 0
fi
# No descriptor left above the standard three and the lookup's: status 2, one line, the terminal
# untouched.
# (Whatever the test's runner left open above 2 is closed first: the loader needs descriptor 3.)
printf '#!/bin/sh\nexec 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&- prlimit --nofile=4 "%s"\n' "$(realpath "$PROG")" >"$WORK/fewfds"
chmod +x "$WORK/fewfds"
python3 - "$WORK/fewfds" "$WORK/fewfds.err" <<'PY' || fail "too few descriptors"
import os, sys
sys.path.insert(0, os.environ["E2E_DIR"])
from ptyprog import Program

p = Program(sys.argv[1], stderr=os.open(sys.argv[2], os.O_WRONLY | os.O_CREAT | os.O_TRUNC))
how, wrong = p.wait_exit(), p.given_back()
p.close()
said = open(sys.argv[2], encoding="utf-8").read().splitlines()
ok = how == "exit 2" and not wrong and len(said) == 1 and said[0].startswith("tomb-proba: ")
sys.exit(None if ok else f"{how}, {wrong}, said {said}, wrote {bytes(p.out)[:80]!r}")
PY
echo "ok"
