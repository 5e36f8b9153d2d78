#!/usr/bin/env bash
# NO_COLOR=1: the full-screen program with no colour at all. The bytes of the whole walkthrough
# in a pseudo-terminal hold no SGR that sets a colour (only resets); the pictures drawn from it
# (libvterm) are docs/'s with every cell in the default colours, the same text in the same cells.
TOOL=$1 PROG=$2 DOCS=$3
source "$(dirname "$0")/lib.sh"
E2E=$(cd "$(dirname "$0")/../e2e" && pwd)

NO_COLOR=1 "$TOOL" "$PROG" "$WORK" || fail "kepernyokep failed"
strip() { sed 's/ fill="[^"]*"//g' "$1"; }
for f in "$DOCS"/*.svg; do
  diff -u <(strip "$f") <(strip "$WORK/$(basename "$f")") >&2 || fail "$(basename "$f"): text or layout differs"
done
# The terminal's default colours, as the pictures draw them: grey text on black.
others=$(grep -oh '<rect [^>]*\|<tspan [^>]*' "$WORK"/*.svg | grep -v -e '^<rect .*fill="#000000"' -e '^<tspan .*fill="#AAAAAA"' || true)
[[ -z $others ]] || fail "cells not in the default colours: $(sort <<<"$others" | uniq -c | head -5)"

python3 - "$PROG" "$E2E" <<'PY' || fail "NO_COLOR bytes"
import re, sys
sys.path.insert(0, sys.argv[2])
from ptyprog import Program

p = Program(sys.argv[1], env={"NO_COLOR": "1", "TERM": "xterm-256color"})
try:
    p.wait_for(b"e?")
    for keys, shown in [(b"abc\r12\r5\r", b"5(FALSE)"), (b"x", b"10(FALSE)"), (b" ", b"1(FALSE)"),
                        (b"x", b"10.:1"), (b"x2\r4\r6\r8\r10\r1\r3\r5\r0\r9\r7\r", b"10.:7"),
                        (b"x", b"e=7(FALSE)"), (b"x", b"7(TRUE)"), (b"x", b"10.:7")]:
        since = len(p.out)
        p.write(keys)
        p.wait_for(shown, since)
    p.write(b"x")
    how, wrong = p.wait_exit(), p.given_back()
    assert how == "exit 0" and not wrong, f"end: {how}, {wrong}"
    sgr = re.findall(rb"\x1b\[([0-9;:]*)m", bytes(p.out))
    assert sgr, "no SGR at all: the check would see nothing"
    colour = [s for s in sgr if any(c not in (b"", b"0") for c in re.split(rb"[;:]", s))]
    assert not colour, f"colour SGR: {sorted(set(colour))}"
finally:
    p.close()
PY
echo ok
