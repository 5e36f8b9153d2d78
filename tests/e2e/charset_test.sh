#!/usr/bin/env bash
# The locale's character set: under hu_HU.ISO-8859-2 every screen's bytes read as Latin-2 give
# the same rows as the UTF-8 ones, a Latin-2 á typed is one character, and the transcript
# through a pipe is the UTF-8 one in Latin-2 bytes, whatever categories other than LC_CTYPE
# name. A set iconv lacks is named on standard error. A library program's own LC_CTYPE is read,
# not changed. An unset LANG, C and UTF-8 locales keep today's UTF-8 bytes. Skipped (77) where
# the locale is not generated.
PROG=$1
source "$(dirname "$0")/lib.sh"
X="$E2E_DIR/expected"
L2=hu_HU.ISO-8859-2
locale -a 2>/dev/null | grep -qix 'hu_HU.iso88592' || { echo "skip: no locale $L2"; exit 77; }

# The terminal: a Latin-2 terminal in the pane, as xterm under luit.
PANE_WRAP="python3 $E2E_DIR/luitszeru.py $L2 iso-8859-2" start 80 25
expect_screen "$X/0-prompt.txt"
expect_grey
t send-keys -t e2e -l 'á'
{ head_rows; echo 'e?á'; } | expect_rows
keys BSpace
expect_screen "$X/0-prompt.txt"  # one Backspace takes the whole letter away
walkthrough_screens
keys x
expect_given_back 0 "walkthrough under $L2"
stop

# The screen under LANG unset: UTF-8 as before (a Latin-2 reading would show no ó in the title).
PROG_SETUP="unset LC_ALL LANG" start 80 25
expect_screen "$X/0-prompt.txt"
keys C-c
expect_given_back 130 "LANG unset"
stop

# The transcript through a pipe, á typed at the first prompt as the locale's bytes.
run() {  # run OUT KEYS [VAR=VALUE...]: the program with those keys and that locale
  local out=$1 keys=$2 status=0
  shift 2
  printf "$keys" | env -u LC_ALL -u LANG -u LC_CTYPE "$@" timeout 10 "$PROG" >"$WORK/$out" 2>"$WORK/err" || status=$?
  [[ $status == 1 ]] || fail "$out: exit status $status, stderr: $(cat "$WORK/err")"
}
run utf8 'á\n7\n'
cp "$WORK/err" "$WORK/err-utf8"
tr -d '\r' <"$WORK/utf8" | grep -qx 'e?á' || fail "UTF-8 transcript: $(od -c "$WORK/utf8" | head)"
run latin2 '\341\n7\n' LANG=$L2
iconv -f UTF-8 -t ISO-8859-2 "$WORK/utf8" | cmp -s - "$WORK/latin2" ||
  fail "Latin-2 transcript: $(od -c "$WORK/latin2" | head)"
# The end-of-input message on standard error in Latin-2 as well.
grep -q 'véget ért' "$WORK/err-utf8" || fail "UTF-8 message: $(cat "$WORK/err-utf8")"
iconv -f UTF-8 -t ISO-8859-2 "$WORK/err-utf8" | cmp -s - "$WORK/err" ||
  fail "Latin-2 message: $(od -c "$WORK/err")"
# The set from LC_CTYPE alone: other categories that name a locale the system lacks, or a LANG
# of garbage under a Latin-2 LC_CTYPE, leave the Latin-2 bytes.
for env in "LANG=$L2 LC_TIME=xx_YY.UTF-8" "LANG=$L2 LC_MESSAGES=xx_YY.bad" "LANG=garbage LC_CTYPE=$L2"; do
  # shellcheck disable=SC2086
  run other '\341\n7\n' $env
  cmp -s "$WORK/latin2" "$WORK/other" || fail "$env: not the Latin-2 transcript: $(od -c "$WORK/other" | head)"
done
# A set iconv lacks (a locale of the test's own, read through LOCPATH): one line on standard
# error names it, before the end-of-input message, and the transcript is the UTF-8 one.
zcat /usr/share/i18n/charmaps/ISO-8859-2.gz | sed 's/^<code_set_name> .*/<code_set_name> TOMB-NINCS/' >"$WORK/TOMB-NINCS"
mkdir "$WORK/loc"
localedef --no-archive -c -f "$WORK/TOMB-NINCS" -i hu_HU "$WORK/loc/tombnincs" >/dev/null 2>&1 || true
[[ $(LOCPATH=$WORK/loc LC_ALL=tombnincs locale charmap 2>/dev/null) == TOMB-NINCS ]] || fail "no test locale"
# glibc's newlocale leaks the list it makes of LOCPATH: no leak check under a sanitizer here.
run lacking 'á\n7\n' LOCPATH="$WORK/loc" LC_ALL=tombnincs ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
cmp -s "$WORK/utf8" "$WORK/lacking" || fail "a set iconv lacks: not the UTF-8 transcript: $(od -c "$WORK/lacking" | head)"
{
  echo 'tomb-proba: a(z) TOMB-NINCS karakterkészlet nem alakítható át, a kimenet UTF-8'
  cat "$WORK/err-utf8"
} | diff -u - "$WORK/err" >&2 || fail "a set iconv lacks: standard error"

# A library program that set its own LC_CTYPE keeps it, and its text comes in that set's bytes,
# whatever the environment says.
status=0
LC_ALL=C.UTF-8 "$(dirname "$PROG")/tests/hivo_locale" $L2 >"$WORK/lib" 2>"$WORK/err" || status=$?
[[ $status == 0 ]] || fail "a library program's locale: status $status, $(cat "$WORK/err")"
printf '\365\r\n' | cmp -s - "$WORK/lib" || fail "a library program's Latin-2 text: $(od -c "$WORK/lib")"

# What keeps UTF-8: no locale, C, POSIX, a UTF-8 locale, a locale the system lacks.
for env in LANG=C LC_ALL=POSIX LANG=hu_HU.UTF-8 LANG=xx_XX.ISO-8859-2 LC_ALL=C.UTF-8; do
  run same 'á\n7\n' "$env"
  cmp -s "$WORK/utf8" "$WORK/same" || fail "$env: the transcript is not the UTF-8 one: $(od -c "$WORK/same" | head)"
done
echo "ok"
