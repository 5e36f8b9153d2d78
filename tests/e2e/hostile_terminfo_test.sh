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
# Also: a table of refused entries (a %s template, a corrupt file where no child can be made).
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
((crash < 128)) || export CORRUPT_CRASHES=1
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

# One table of entries the program refuses or reads with care, run on a pseudo-terminal: a
# template that takes a string where a number is given (setaf, cup) is a broken entry like the
# corrupt one; where no child process can be made (RLIMIT_NPROC of 0, for a user other than
# root), the corrupt file is refused from its own bounds and a whole one is used. Each refusal
# is one line naming TERM, status 1, nothing written to the terminal; the lookup's child leaves
# no core file, also under ulimit -c unlimited.
entry setafs -e 's/\tsetaf=[^,]*,/\tsetaf=\\E[38;5;%p1%sm,/'
entry cups -e 's/\tcup=[^,]*,/\tcup=\\E[%i%p1%s;%p2%dH,/'
entry whole
chmod -R a+rX "$WORK"
python3 - "$PROG" "$TI" "$WORK" <<'PY' || fail "the entries"
import os, resource, shutil, signal, sys
sys.path.insert(0, os.environ["E2E_DIR"])
from ptyprog import Program

prog, ti, work = sys.argv[1:]
# That user may not reach the build folder (a clone under a private folder): a copy of the
# program where it can.
own = f"{work}/tomb-proba"
shutil.copy(prog, own)
os.chmod(own, 0o755)
unprivileged = f"{work}/unprivileged"
with open(unprivileged, "w") as f:  # no child process can be made by this user
    # (A sanitizer's leak check stops the world from a thread of its own, which cannot be made
    # here either: off for this user's runs.)
    f.write('#!/bin/sh\nexport ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"\n'
            f'exec setpriv --reuid=65534 --regid=65534 --clear-groups prlimit --nproc=0 "{own}"\n')
os.chmod(unprivileged, 0o755)
resource.setrlimit(resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
corrupt = os.path.exists(f"{ti}/c/corrupt") and os.environ.get("CORRUPT_CRASHES") == "1"
# TERM, started as, refused
entries = [("setafs", prog, True), ("cups", prog, True)] + ([("corrupt", prog, True)] if corrupt else [])
if os.geteuid() == 0:
    entries += [("whole", unprivileged, False)] + ([("corrupt", unprivileged, True)] if corrupt else [])
else:
    print("note: not root, so no other user to run without child processes; those rows skipped", file=sys.stderr)
failed = []
for term, run, refused in entries:
    err = f"{work}/{term}.err"
    os.chdir(work)
    p = Program(run, env={"TERMINFO": ti, "TERM": term}, stderr=os.open(err, os.O_WRONLY | os.O_CREAT | os.O_TRUNC))
    what = f"{term}{', no child processes' if run != prog else ''}"
    try:
        if refused:
            how, wrong = p.wait_exit(), p.given_back()
            lines = open(err, encoding="utf-8").read().splitlines()
            named = len(lines) == 1 and lines[0].startswith("tomb-proba: ") and f"TERM={term}" in lines[0]
            if how != "exit 1" or wrong or p.out or not named:
                failed.append(f"{what}: {how}, {wrong}, wrote {bytes(p.out)[:60]!r}, said {lines}")
        else:
            p.wait_for(b"e?")
            os.kill(p.pid, signal.SIGTERM)
            how = p.wait_exit()
            if how != "signal SIGTERM" or p.given_back():
                failed.append(f"{what}: {how}, {p.given_back()}")
        cores = [f for f in os.listdir(work) if f.startswith("core")]
        if cores:
            failed.append(f"{what}: core files {cores}")
    except AssertionError as e:
        failed.append(f"{what}: {e}")
    finally:
        p.close()
sys.exit("\n".join(failed) if failed else 0)
PY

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
