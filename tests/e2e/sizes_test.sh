#!/usr/bin/env bash
# Absurd terminal sizes: started at 65535 x 65535, then a storm of resizes between 10000 x 10000,
# 65535 x 65535, 1 x 1 and 80 x 25. The program runs on, gives the terminal back, and its peak
# resident size (VmHWM) stays within MAX_KB of a run that stays at 80 x 25 doing the same.
PROG=$1
source "$(dirname "$0")/lib.sh"

MAX_KB=${MAX_KB:-2048} python3 - "$PROG" <<'PY' || fail "absurd sizes"
import os, sys
sys.path.insert(0, os.environ["E2E_DIR"])
from ptyprog import Program

prog, max_kb = sys.argv[1], int(os.environ["MAX_KB"])
STORM = [(10000, 10000), (80, 25), (65535, 65535), (1, 1)] * 25 + [(80, 25)]


def run(cols, rows, storm):
    """The program's peak resident size in KiB after the storm and one entry."""
    p = Program(prog, cols, rows)
    try:
        p.wait_for("e?".encode())
        for size in storm:
            p.resize(*size)
            p.pump(0.005)
        since = len(p.out)
        p.write(b"7\r")
        p.wait_for("7(FALSE)".encode(), since)
        peak = p.memory_kb()
        p.write(b"\x03")
        how, wrong = p.wait_exit(), p.given_back()
        if how != "signal SIGINT" or wrong:
            sys.exit(f"{cols} x {rows}: Ctrl-C: {how}, {wrong}")
        return peak
    finally:
        p.close()


base = run(80, 25, [(80, 25)] * len(STORM))
big = run(65535, 65535, STORM)
print(f"peak resident: {base} KiB at 80 x 25, {big} KiB at 65535 x 65535 with the storm", file=sys.stderr)
sys.exit(f"{big - base} KiB beyond the 80 x 25 run, more than {max_kb}" if big - base > max_kb else 0)
PY
echo "ok"
