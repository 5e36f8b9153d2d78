#!/usr/bin/env bash
# The wait after an Esc that tells a lone Esc from the start of a key's sequence goes on for the
# time left when a signal (a resize) interrupts it: an arrow key whose bytes arrive apart, with
# resizes between them, is still the arrow (nothing typed, nothing erased); resizes that go on
# after a lone Esc do not hold it back; a key after the Esc was taken alone is a key of its own.
# Keys from the terminal, the screen as its plain transcript in a file, so that the text can be
# compared exactly. What comes after a lone Esc waits for the erase it shows, not for a time, so
# that a busy machine cannot make a lone Esc of a key.
PROG=$1
source "$(dirname "$0")/lib.sh"

python3 - "$PROG" "$WORK/out" <<'PY' || fail "the Esc wait"
import os, signal, sys, time
sys.path.insert(0, os.environ["E2E_DIR"])
from ptyprog import Program

prog, log = sys.argv[1], sys.argv[2]
E = "e beolvasása után:"
ERASED = "e?12\b \b\b \b"  # the entry erased: the Esc taken alone
WINDOW = 0.050  # the Esc window
TRIES = 5


def shown():
    with open(log, "rb") as f:
        return f.read().decode().replace("\r", "")


def wait_shown(text, then="", meanwhile=None):
    """Until the transcript holds text, and then after it, if given; meanwhile runs between
    looks (it takes its own time), else 25 ms go by. Fails after 10 s."""
    end = time.monotonic() + 10
    while time.monotonic() < end:
        at = shown().find(text)
        if at >= 0 and then in shown()[at + len(text):]:
            return
        meanwhile() if meanwhile else time.sleep(0.025)
    raise AssertionError(f"not in the transcript: {text!r}; it holds {shown()[-300:]!r}")


# typed after "12": bytes, ("resize", count, gap in s) or ("resize until shown", text, gap) |
# what the transcript shows then | whether the bytes must go within the window. The arrow's bytes
# go 1 ms apart, far inside the window; a run that a busy machine kept past half of it judges
# nothing and is run again. The resizes after a lone Esc, 5 ms apart, go on until the erase shows.
cases = [
    ([b"\x1b", ("resize", 1, 0.001), b"[A\r"],                "e?12\n" + E + "12(TRUE)\n", True),
    ([b"\x1b", ("resize", 3, 0.001), b"[", ("resize", 2, 0.001), b"A\r"], "e?12\n" + E + "12(TRUE)\n", True),
    ([b"\x1b", ("resize until shown", ERASED, 0.005), b"[A\r"], ERASED + "[A\n" + E + "0(TRUE)\n", False),
    # A digit after the Esc was taken alone: the Esc key (the entry erased), then the digit, not Alt+5.
    ([b"\x1b", ("resize until shown", ERASED, 0), b"5\r"],    ERASED + "5\n" + E + "5(FALSE)\n", False),
]


def step_out(p, step):
    kind, what, gap = step
    if kind == "resize":
        for _ in range(what):
            time.sleep(gap)
            os.kill(p.pid, signal.SIGWINCH)
        time.sleep(gap)
        return

    def resize():
        time.sleep(gap)
        os.kill(p.pid, signal.SIGWINCH)

    wait_shown(what, meanwhile=resize if gap else None)


def run(steps, want, timed):
    """One run of a case: None when right, "retry" when the timed bytes did not go within half
    the window, else what went wrong."""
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
                step_out(p, step)
        took = time.monotonic() - start
        wait_shown(E, ")\n")
        if timed and took > WINDOW / 2:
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
for steps, want, timed in cases:
    for _ in range(TRIES):
        result = run(steps, want, timed)
        if result != "retry":
            break
    if result == "retry":
        result = f"in {TRIES} runs the bytes never went within {WINDOW / 2 * 1000:.0f} ms"
    if result:
        failed.append(f"{steps}: {result}")
sys.exit("\n".join(failed) or 0)
PY
echo "ok"
