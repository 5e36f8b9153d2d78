#!/usr/bin/env bash
# cmake --install puts the program into bin/ and its manual page into share/man/man1/, nothing
# else; the installed program runs the walkthrough and the installed page is the one in docs/.
BUILD=$1 EXPECTED=$2 PAGE=$3
source "$(dirname "$0")/lib.sh"

cmake --install "$BUILD" --prefix "$WORK/prefix" >"$WORK/log" 2>&1 || fail "cmake --install: $(cat "$WORK/log")"
[[ $(files_under "$WORK/prefix") == $'bin/tomb-proba\nshare/man/man1/tomb-proba.1' ]] ||
  fail "installed files: $(files_under "$WORK/prefix")"
walkthrough "$WORK/prefix/bin/tomb-proba" "$EXPECTED" "installed program"
cmp -s "$PAGE" "$WORK/prefix/share/man/man1/tomb-proba.1" || fail "the installed manual page is not the one in docs/"
echo ok
