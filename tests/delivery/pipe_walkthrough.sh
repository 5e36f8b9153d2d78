#!/usr/bin/env bash
# The walkthrough through a pipe for a build made elsewhere (clang with libc++, a POSIX-only
# build): status 0, nothing on standard error, no escape byte, every screen's rows in order.
# Usage: pipe_walkthrough.sh PROGRAM
PROG=$1
source "$(dirname "$0")/lib.sh"
walkthrough "$PROG" "$(dirname "$0")/../e2e/expected" "$PROG"
echo "ok: $PROG"
