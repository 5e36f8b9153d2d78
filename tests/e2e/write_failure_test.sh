#!/usr/bin/env bash
# A screen write that fails ends the program with status 217: a full device, a pipe that
# nobody reads any more (before the first write, or after some), never a death by SIGPIPE.
# A pipe that takes only part of a write at a time loses nothing.
PROG=$1
source "$(dirname "$0")/lib.sh"
cd "$WORK"

expect_status() {
  local want=$1 got=$2 what=$3
  [[ $got == "$want" ]] || fail "$what: exit status $got, not $want; stderr: $(cat err 2>/dev/null)"
}

# A full device.
status=0
printf '7\n' | timeout 10 "$PROG" >/dev/full 2>err || status=$?
expect_status 217 $status "standard output /dev/full"

# A pipe whose reader closed before the program started.
mkfifo gone
exec 3<>gone 4>gone
exec 3<&-
status=0
printf '7\n' | timeout 10 "$PROG" >&4 2>err || status=$?
exec 4>&-
expect_status 217 $status "a pipe with no reader"

# A pipe whose reader leaves at the prompt; the next key makes the program write its echo.
mkfifo in out
timeout 10 "$PROG" <in >out 2>err &
pid=$!
exec 5>in 6<out
IFS= read -r -d '?' -u 6 shown || fail "no prompt: $shown"
[[ $shown == *"e létrehozása után:1(FALSE)"*e ]] || fail "before the prompt: $shown"
exec 6<&-
printf '7\n' >&5
status=0
wait $pid || status=$?
exec 5>&-
expect_status 217 $status "a pipe whose reader left"

# A non-blocking pipe read slowly: the program meets a full pipe, short writes and EAGAIN,
# and still the whole transcript arrives, the same as in a file.
{
  printf 'a\n'
  for ((n = 0; n < 3000; n++)); do printf '12\n'; done
  printf '7\n'
} >keys
status=0
timeout 10 "$PROG" <keys >whole 2>err || status=$?
expect_status 1 $status "into a file"
status=0
python3 - "$PROG" <<'PY' || status=$?
import os, subprocess, sys, time
r, w = os.pipe()
os.set_blocking(w, False)
with open("keys", "rb") as keys:
    p = subprocess.Popen([sys.argv[1]], stdin=keys, stdout=w, stderr=subprocess.DEVNULL)
os.close(w)
time.sleep(0.2)  # lets the pipe fill up first
got = bytearray()
while chunk := os.read(r, 1000):
    got += chunk
with open("slow", "wb") as f:
    f.write(got)
sys.exit(p.wait())
PY
expect_status 1 $status "into a slow non-blocking pipe"
cmp whole slow || fail "the slow pipe lost or changed bytes"
echo "ok"
