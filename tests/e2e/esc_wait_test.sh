#!/usr/bin/env bash
# The wait after an Esc that tells a lone Esc from the start of a key's sequence goes on for the
# time left when a signal (a resize) interrupts it: an arrow key whose bytes arrive apart, with
# resizes between them, is still the arrow (nothing typed, nothing erased); resizes that go on
# long after a lone Esc do not hold it back; a key well after the Esc is a key of its own. Keys from the terminal, the screen as its plain
# transcript in a file, so that the text can be compared exactly.
PROG=$1
source "$(dirname "$0")/lib.sh"

python3 - "$PROG" "$WORK/out" <<'PY' || fail "the Esc wait"
import os, signal, sys, time
sys.path.insert(0, os.environ["E2E_DIR"])
from ptyprog import Program

prog, log = sys.argv[1], sys.argv[2]
E = "e beolvasása után:"


def shown():
    with open(log, "rb") as f:
        return f.read().decode().replace("\r", "")


def wait_shown(text):
    for _ in range(400):
        if text in shown():
            return
        time.sleep(0.025)
    raise AssertionError(f"not in the transcript: {text!r}; it holds {shown()[-300:]!r}")


# typed after "12": bytes, ("resize", count, gap in s) and ("pause", 0, s) | what the
# transcript shows then
cases = [
    ([b"\x1b", ("resize", 1, 0.005), b"[A\r"],                "e?12\n" + E + "12(TRUE)\n"),
    ([b"\x1b", ("resize", 3, 0.003), b"[", ("resize", 2, 0.003), b"A\r"], "e?12\n" + E + "12(TRUE)\n"),
    ([b"\x1b", ("resize", 60, 0.005), b"[A\r"],               "e?12\b \b\b \b[A\n" + E + "0(TRUE)\n"),
    # A digit 150 ms after the Esc: the Esc key (the entry erased), then the digit, not Alt+5.
    ([b"\x1b", ("pause", 0, 0.15), b"5\r"],                   "e?12\b \b\b \b5\n" + E + "5(FALSE)\n"),
]
failed = []
for steps, want in cases:
    with open(log, "wb") as out:
        p = Program(prog, stdout=out.fileno())
    try:
        wait_shown("e?")
        p.write(b"12")
        wait_shown("e?12")
        for step in steps:
            if isinstance(step, bytes):
                p.write(step)
                continue
            what, count, gap = step
            for _ in range(count if what == "resize" else 0):
                time.sleep(gap)
                os.kill(p.pid, signal.SIGWINCH)
            time.sleep(gap)
        wait_shown(want)
        p.write(b"\x03")
        how, wrong = p.wait_exit(), p.given_back()
        if how != "signal SIGINT" or wrong:
            failed.append(f"{steps}: Ctrl-C: {how}, {wrong}")
    except AssertionError as e:
        failed.append(f"{steps}: {e}")
    finally:
        p.close()
sys.exit("\n".join(failed) or 0)
PY
echo "ok"
