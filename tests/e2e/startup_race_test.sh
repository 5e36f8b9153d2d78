#!/usr/bin/env bash
# A SIGINT at a random moment of start-up, over many runs: whenever it comes, before the
# terminal is touched, while it is being taken or after, the program ends by SIGINT and leaves
# the terminal as it found it. The runs left raw or on the alternate screen are counted: none.
PROG=$1
source "$(dirname "$0")/lib.sh"

RUNS=${RUNS:-1500} python3 - "$PROG" <<'PY' || fail "the start-up race"
import os, random, signal, sys, time
sys.path.insert(0, os.environ["E2E_DIR"])
from ptyprog import Program

prog, runs = sys.argv[1], int(os.environ["RUNS"])
rng = random.Random(9)
broken, endings = [], {}
for n in range(runs):
    p = Program(prog)
    p.started()
    # Most runs within the first milliseconds, where the terminal is taken; some later.
    delay = rng.uniform(0, 0.004) if n % 50 else rng.uniform(0, 0.15)
    end = time.perf_counter() + delay
    while time.perf_counter() < end:
        pass
    os.kill(p.pid, signal.SIGINT)
    how = p.wait_exit()
    endings[how] = endings.get(how, 0) + 1
    wrong = p.given_back()
    if how != "signal SIGINT" or wrong:
        broken.append(f"run {n} after {delay * 1000:.2f} ms: {how}, {wrong}")
    p.close()
print(f"{runs} runs: {endings}", file=sys.stderr)
sys.exit("\n".join(broken[:10]) + f"\n{len(broken)} of {runs} runs left the terminal wrong" if broken else 0)
PY
echo "ok"
