#!/usr/bin/env bash
# The end-of-input message on a legacy code page: under a Hungarian locale wine's code page is
# 852, and standard error (a file, no console) gets the message in it, é as one byte.
PROG=$1  # the .exe's wrapper (tomb-proba.sh)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

status=0
LANG=hu_HU.ISO-8859-2 "$PROG" </dev/null >/dev/null 2>"$WORK/err" || status=$?
[[ $status == 1 ]] || fail "end of input: exit status $status"
printf 'tomb-proba: a bemenet véget ért\n' | iconv -f UTF-8 -t CP852 >"$WORK/want"
tr -d '\r' <"$WORK/err" | cmp -s - "$WORK/want" || fail "the message in code page 852: $(od -c "$WORK/err")"
echo "ok"
