#!/usr/bin/env bash
# The signals that end the program: from the keyboard and by kill, at a prompt and in the
# middle of drawing; every signal whose default action ends a process. Each gives the terminal
# back and ends as that signal ends a program, also on a terminal that stopped reading, where
# the restore gives up on the exit bytes within its bound.
PROG=$1
source "$(dirname "$0")/lib.sh"

prompt_rows() {
  expect_rows <<ROWS
                                  Elem-próba

e létrehozása után:1(FALSE)
e?$1
ROWS
}

# sent as      ends by  when
cases=(
  "key C-c       INT      prompt"
  "key C-\\      QUIT     prompt"
  "kill INT      INT      prompt"
  "kill TERM     TERM     prompt"
  "kill HUP      HUP      prompt"
  "kill QUIT     QUIT     prompt"
  "kill TERM     TERM     drawing"
  "kill INT      INT      drawing"
  "kill USR1     USR1     drawing"
  "kill SEGV     SEGV     drawing"
)
# Every other deadly signal by kill at a prompt; the faults among them (SEGV, BUS, FPE, ILL,
# TRAP, SYS, ABRT) as well, as the handler that restores cannot tell who sent them.
deadly=(USR1 USR2 ALRM VTALRM PROF XCPU XFSZ PWR STKFLT IO ABRT SEGV BUS FPE ILL TRAP SYS RTMIN RTMAX)
for sig in "${deadly[@]}"; do cases+=("kill $sig $sig prompt"); done
for c in "${cases[@]}"; do
  read -r how what sig where <<<"$c"
  start 80 25
  pid=$(program_pid)
  prompt_rows ""
  if [[ $where == prompt ]]; then
    keys -l 12
    prompt_rows 12
  else
    # A thousand wrong entries keep it scrolling and writing when the signal comes. They fit
    # the terminal's input queue whole, so none arrive after the end to be echoed by it.
    for ((n = 0; n < 1000; n++)); do echo 12; done >"$WORK/flood"
    t load-buffer "$WORK/flood"
    t paste-buffer -t e2e
    for ((n = 0; n < 200; n++)); do
      screen | grep -q '12(TRUE)' && break
      sleep 0.05
    done
  fi
  if [[ $how == key ]]; then keys "$what"; else kill -s "$what" "$pid"; fi
  expect_given_back $((128 + $(kill -l "$sig"))) "$how $what at $where"
  [[ ! -s "$WORK/err" ]] || fail "$how $what: standard error: $(cat "$WORK/err")"
  stop
done

# A hang-up ignored by whoever started the program (as nohup does) stays ignored.
real=$PROG
printf '#!/usr/bin/env bash\ntrap "" HUP\nexec "%s"\n' "$real" >"$WORK/nohup.sh"
chmod +x "$WORK/nohup.sh"
PROG=$WORK/nohup.sh
start 80 25
PROG=$real
pid=$(program_pid)
prompt_rows ""
kill -s HUP "$pid"
keys -l 7
prompt_rows 7
keys C-c
expect_given_back 130 "HUP ignored, then C-c"
# A terminal that stops reading: resized again and again, the program repaints until its output
# fills the terminal and it is held in a write. SIGTERM, SIGINT and SIGHUP each still end it,
# within the restore's bound, its line discipline given back as found.
python3 - "$PROG" <<'PY' || fail "a terminal that stops reading"
import os, signal, sys, time
sys.path.insert(0, os.environ["E2E_DIR"])
from ptyprog import Program


def held(pid):
    with open(f"/proc/{pid}/wchan") as f:
        return f.read() not in ("do_sys_poll", "do_select", "0")


failed = []
for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
    p = Program(sys.argv[1])
    try:
        p.wait_for(b"e?")
        for i in range(1000):
            if held(p.pid):
                break
            p.resize(80 + i % 2, 25)
            time.sleep(0.005)
        else:
            raise AssertionError("the terminal never filled")
        os.kill(p.pid, sig)
        sent = time.monotonic()
        for _ in range(100):  # nothing read meanwhile: the terminal stays stuck
            pid, p.status = os.waitpid(p.pid, os.WNOHANG)
            if pid:
                break
            time.sleep(0.05)
        else:
            raise AssertionError("not ended in 5 s")
        print(f"{sig.name} on a stuck terminal: ended in {(time.monotonic() - sent) * 1000:.0f} ms", file=sys.stderr)
        if not os.WIFSIGNALED(p.status) or os.WTERMSIG(p.status) != sig or not p.modes_back():
            failed.append(f"{sig.name}: status {p.status:#x}, modes given back: {p.modes_back()}")
    except AssertionError as e:
        failed.append(f"{sig.name}: {e}")
    finally:
        p.close()
sys.exit("\n".join(failed) if failed else 0)
PY
echo "ok"
