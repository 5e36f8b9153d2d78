#!/usr/bin/env bash
# make run shows the program alone: with the walkthrough's keys piped, its standard output is
# byte for byte the program's own when started directly, and nothing else is said (no make or
# build chatter), also on the first run, which configures and builds a new build folder.
SOURCE=$1
source "$(dirname "$0")/lib.sh"
keys() { printf 'abc\n12\n5\nx xx'; printf '%s\n' 2 4 6 8 10 1 3 5 0 9 7; printf 'xxxx'; }
status=0
BUILD=$WORK/build
keys | env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make -C "$SOURCE" --no-print-directory run BUILD="$BUILD" JOBS=4 \
  >"$WORK/run" 2>"$WORK/err" || status=$?
[[ $status == 0 ]] || fail "make run: status $status: $(cat "$WORK/err")"
[[ ! -s $WORK/err ]] || fail "make run said on standard error: $(head -5 "$WORK/err")"
keys | "$BUILD/tomb-proba" >"$WORK/direct" 2>/dev/null
cmp -s "$WORK/direct" "$WORK/run" || fail "make run shows more than the program: $(diff "$WORK/direct" "$WORK/run" | head -5)"
echo ok
