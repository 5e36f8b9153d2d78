#!/usr/bin/env bash
# An allocation that fails anywhere in start-up or in drawing the first screens: for each n,
# the n-th allocation throws std::bad_alloc (FoglalasHiba.cpp, preloaded; $2). Every such run
# gives the terminal back, writes one line on standard error and ends with status 2; the
# sweep ends at the first n that the program outlives through section 2's first screen.
PROG=$1
SHIM=${2:-}
source "$(dirname "$0")/lib.sh"
[[ -n $SHIM ]] || { echo "skipped: no failing-allocation shim (a sanitizer build)"; exit 77; }

python3 - "$PROG" "$SHIM" "$WORK/err" <<'PY' || fail "failing allocations"
import os, sys
sys.path.insert(0, os.environ["E2E_DIR"])
from ptyprog import Program

prog, shim, err = sys.argv[1:4]
# typed once the previous text is shown | the text it brings
steps = [(b"", "e?"), (b"12\r", "12(TRUE)"), (b"7\r", "7(FALSE)"), (b"x", "10(FALSE)")]
failed = []
for n in range(1, 2000):
    with open(err, "wb") as e:
        p = Program(prog, env={"LD_PRELOAD": shim, "TOMB_FOGLALAS_HIBA": str(n)}, stderr=e.fileno())
    try:
        for typed, shown in steps:
            since = len(p.out)
            p.write(typed)
            p.wait_for(shown.encode(), since)
        survived = True
    except AssertionError:
        survived = False
    if survived:
        p.close()
        break
    try:
        how, wrong = p.wait_exit(), p.given_back()
    except AssertionError as e:
        how, wrong = str(e), None
    message = open(err, "rb").read().decode()
    if how != "exit 2" or wrong or message.count("\n") != 1 or not message.startswith("tomb-proba:"):
        failed.append(f"allocation {n} failing: {how}, {wrong}, standard error {message!r}")
    p.close()
print(f"allocations 1 to {n - 1} failed one at a time", file=sys.stderr)
sys.exit("\n".join(failed[:10]) or (n < 50 and f"only {n - 1} allocations before section 2") or 0)
PY
echo "ok"
