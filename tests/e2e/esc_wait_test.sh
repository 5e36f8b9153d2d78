#!/usr/bin/env bash
# The wait after an Esc that tells a lone Esc from the start of a key's sequence goes on for the
# time left when a signal (a resize) interrupts it: an arrow key whose bytes arrive apart, with
# resizes between them, is still the arrow (nothing typed, nothing erased); resizes that go on
# long after a lone Esc do not hold it back. Keys from the terminal, the screen as its plain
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


def wait_shown(text, then=""):
    """Until the transcript holds text, and then after it, if given; fails after 10 s."""
    for _ in range(400):
        at = shown().find(text)
        if at >= 0 and then in shown()[at + len(text):]:
            return
        time.sleep(0.025)
    raise AssertionError(f"not in the transcript: {text!r}; it holds {shown()[-300:]!r}")


# typed after "12": bytes, and ("resize", count, gap in s) or ("resizes for", seconds, gap) | what
# the transcript shows then. The arrow's bytes come 1 ms apart, far inside the 50 ms Esc window;
# the resizes after a lone Esc go on ten times that window.
cases = [
    ([b"\x1b", ("resize", 1, 0.001), b"[A\r"],                "e?12\n" + E + "12(TRUE)\n"),
    ([b"\x1b", ("resize", 3, 0.001), b"[", ("resize", 2, 0.001), b"A\r"], "e?12\n" + E + "12(TRUE)\n"),
    ([b"\x1b", ("resizes for", 0.5, 0.005), b"[A\r"],         "e?12\b \b\b \b[A\n" + E + "0(TRUE)\n"),
]
WINDOW = 0.050
TRIES = 5


def resize(pid, step):
    kind, amount, gap = step
    end = time.monotonic() + amount
    n = 0
    while n < amount if kind == "resize" else time.monotonic() < end:
        time.sleep(gap)
        os.kill(pid, signal.SIGWINCH)
        n += 1
    time.sleep(gap)


def run(steps, want):
    """One run of a case: None when judged and right, "retry" when a busy machine kept the
    arrow's bytes from going within half the Esc window (that run judges nothing), else what
    went wrong."""
    start, arrow = time.monotonic(), "[A" not in want
    with open(log, "wb") as out:
        p = Program(prog, stdout=out.fileno())
    try:
        wait_shown("e?")
        p.write(b"12")
        wait_shown("e?12")
        start = time.monotonic()
        for step in steps:
            if isinstance(step, bytes):
                p.write(step)
            else:
                resize(p.pid, step)
        took = time.monotonic() - start
        wait_shown(E, "(TRUE)")
        if arrow and took > WINDOW / 2:
            return "retry"
        if want not in shown():
            return f"transcript {shown()[-120:]!r}, not ...{want!r}"
        p.write(b"\x03")
        how, wrong = p.wait_exit(), p.given_back()
        if how != "signal SIGINT" or wrong:
            return f"Ctrl-C: {how}, {wrong}"
        return None
    except AssertionError as e:
        return str(e)
    finally:
        p.close()


failed = []
for steps, want in cases:
    for _ in range(TRIES):
        result = run(steps, want)
        if result != "retry":
            break
    if result == "retry":
        result = f"in {TRIES} runs the arrow's bytes never went within {WINDOW / 2 * 1000:.0f} ms"
    if result:
        failed.append(f"{steps}: {result}")
sys.exit("\n".join(failed) or 0)
PY
echo "ok"
