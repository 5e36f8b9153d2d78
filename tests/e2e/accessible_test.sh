#!/usr/bin/env bash
# ACCESSIBLE=1 on a terminal, for a screen reader: the walkthrough as the plain transcript, with
# no escape sequence at all (no alternate screen, no cursor move, no colour); each key wait
# announced in one line, which is then the last thing written; Backspace and Esc erasing in the
# line as a line terminal does. Without the wait lines the transcript is the pipe's, byte for byte.
PROG=$1
source "$(dirname "$0")/lib.sh"

python3 - "$PROG" <<'PY' || fail "ACCESSIBLE"
import os, subprocess, sys, time
sys.path.insert(0, os.environ["E2E_DIR"])
from ptyprog import Program

prog = sys.argv[1]
WAIT = "(Nyomjon le egy billentyűt!)\r\n".encode()
EDIT = b"ab\b \bc\b \b\b \b"  # "ab", Backspace, "c", Esc
ENTRIES = [b"2", b"4", b"6", b"8", b"10", b"1", b"3", b"5", b"0", b"9", b"7"]
KEYS = b"abc\r12\r5\rx xx" + b"".join(e + b"\r" for e in ENTRIES) + b"xxxx"

pipe = subprocess.run([prog], input=KEYS, capture_output=True, timeout=20,
                      env={**os.environ, "TERM": "xterm"})
assert pipe.returncode == 0, f"through a pipe: status {pipe.returncode}"

p = Program(prog, env={"ACCESSIBLE": "1"})
waits = 0


def at_wait():
    """The next wait line has come, ends the output, and nothing follows it meanwhile."""
    global waits
    end = time.monotonic() + 10
    while p.out.count(WAIT) <= waits:
        assert time.monotonic() < end and not p.done(), f"no wait line {waits + 1}: {bytes(p.out[-300:])!r}"
        p.pump(0.05)
    waits += 1
    p.pump(0.2)
    assert p.out.endswith(WAIT), f"wait line {waits} is not the last thing written: {bytes(p.out[-300:])!r}"


def typed(keys, echo):
    p.write(keys)
    p.wait_for(echo, since=len(p.out) - 40)


try:
    p.wait_for(b"e?")
    typed(b"ab", b"e?ab")
    typed(b"\x7f", b"ab\b \b")
    typed(b"c", b"\b \bc")
    typed(b"\x1b", b"c\b \b\b \b")  # a lone Esc, once its wait is over
    for entry in (b"abc", b"12", b"5"):
        p.write(entry + b"\r")
    at_wait()
    for key in b"x x":
        p.write(bytes([key]))
        at_wait()
    p.write(b"x")  # section 4 asks for the entries at once
    for e in ENTRIES:
        p.write(e + b"\r")
    at_wait()
    for key in b"xxx":
        p.write(bytes([key]))
        at_wait()
    p.write(b"x")
    how, wrong = p.wait_exit(), p.given_back()
    assert how == "exit 0" and not wrong, f"end: {how}, {wrong}"
    out = bytes(p.out)
    esc = out.find(b"\x1b")
    assert esc < 0, f"an escape byte: {out[max(esc - 40, 0):esc + 40]!r}"
    assert waits == 8 and out.count(WAIT) == 8, f"{out.count(WAIT)} wait lines"
    plain = out.replace(WAIT, b"").replace(b"e?" + EDIT, b"e?", 1)
    assert plain == pipe.stdout, f"not the pipe's transcript:\n{plain!r}\n{pipe.stdout!r}"
finally:
    p.close()
PY
echo ok
