#!/usr/bin/env bash
# Keys from a pipe or a terminal and the screen to a file: LF, CR and CR LF each end a line,
# and the transcript is the program's plain text, without a single escape byte.
PROG=$1
source "$(dirname "$0")/lib.sh"
X="$E2E_DIR/expected"

# The walkthrough's keys, with the entries ended by $1.
walkthrough_keys() {
  local e=$1
  printf "abc${e}12${e}5${e}"'x xx'
  printf "%s$e" 2 4 6 8 10 1 3 5 0 9 7
  printf 'xxxx'
}

# Line ends, as printf writes them; the last mixes all three.
for ends in '\n' '\r' '\r\n' 'mixed'; do
  if [[ $ends == mixed ]]; then
    printf 'abc\r\n12\r5\nx xx2\n4\r6\r\n8\n10\r1\r\n3\n5\r0\r\n9\n7\rxxxx' >"$WORK/keys"
  else
    walkthrough_keys "$ends" >"$WORK/keys"
  fi
  status=0
  timeout 10 "$PROG" <"$WORK/keys" >"$WORK/out-$ends" 2>"$WORK/err" || status=$?
  [[ $status == 0 ]] || fail "line ends $ends: exit status $status, stderr: $(cat "$WORK/err")"
  [[ ! -s "$WORK/err" ]] || fail "line ends $ends: stderr: $(cat "$WORK/err")"
  ! grep -q $'\e' "$WORK/out-$ends" || fail "line ends $ends: an escape byte in the transcript"
  cmp -s "$WORK/out-\n" "$WORK/out-$ends" || fail "line ends $ends: transcript differs from the one with LF"
done

# Every screen of the walkthrough stands in the transcript as a block of its rows.
transcript=$(tr -d '\r' <"$WORK/out-\n")
for f in "$X"/*.txt; do
  [[ $transcript == *"$(cat "$f")"* ]] || fail "$(basename "$f") is not in the transcript: $transcript"
done

# A short run exactly: 7, then end of input at the wait that opens section 2.
status=0
printf '7\n' | timeout 10 "$PROG" >"$WORK/out" 2>"$WORK/err" || status=$?
[[ $status == 1 ]] || fail "7 then end of input: exit status $status"
printf '%34sElem-próba\n\r\r\ne létrehozása után:1(FALSE)\n\re?7\r\ne beolvasása után:7(FALSE)\n\r' '' >"$WORK/want"
cmp "$WORK/want" "$WORK/out" || fail "transcript: $(od -c "$WORK/out")"
[[ $(wc -l <"$WORK/err") == 1 && $(cat "$WORK/err") == tomb-proba:* ]] || fail "stderr: $(cat "$WORK/err")"

# Keys from a terminal, the screen to a file: the terminal is taken for its keys alone and
# given back; the file holds the same plain text.
start 80 25 ">$WORK/log"
for ((i = 0; i < 200; i++)); do grep -q 'e?' "$WORK/log" 2>/dev/null && break; sleep 0.05; done
line 7
keys x
{
  printf '%34sElem-próba\n\ne létrehozása után:1(FALSE)\ne?7\ne beolvasása után:7(FALSE)\n' ''
  cat "$X/2-index-fel.txt"
} >"$WORK/want"
for ((i = 0; i < 200; i++)); do
  cmp -s "$WORK/want" <(tr -d '\r' <"$WORK/log") && break
  sleep 0.05
done
diff "$WORK/want" <(tr -d '\r' <"$WORK/log") >&2 || fail "keys from a terminal: transcript"
keys C-c
expect_given_back 130 "keys from a terminal, screen to a file"
! grep -q $'\e' "$WORK/log" || fail "keys from a terminal: an escape byte in the transcript"

# Bidi controls, zero-width, combining and wide characters typed at the prompt: the transcript
# shows each as the screen draws it, one ? cell, so nothing reorders or joins what cat shows;
# accented letters stay themselves.
status=0
printf 'a\u202Eb\u0301c\u200Bd\u4E2De\u200Ff\u2067g\u00e9\u0151\n7\n' |
  timeout 10 "$PROG" >"$WORK/out" 2>"$WORK/err" || status=$?
[[ $status == 1 ]] || fail "bidi and combining input: exit status $status"
[[ $(tr -d '\r' <"$WORK/out") == *$'\ne?a?b?c?d?e?f?géő\ne beolvasása után:0(TRUE)\ne?7\n'* ]] ||
  fail "bidi and combining input: $(od -c "$WORK/out")"

# Keys from a pipe, the screen a terminal: what a person types on the terminal meanwhile is
# not echoed over the screen, and the terminal's echo is back after the end.
mkfifo "$WORK/keys-in"
stop
start 80 25 "<$WORK/keys-in"
exec 3>"$WORK/keys-in"
expect_screen "$X/0-prompt.txt"
keys -l hello
printf '5\n' >&3
expect_read 5 "5(FALSE)"
exec 3>&-
expect_given_back 1 "keys from a pipe, typing on the terminal"

# Controls, C1 controls, escape sequences and bad bytes typed at the prompt: the transcript
# stays valid UTF-8 with no control but CR, LF and BS, and the program still reads on.
status=0
printf 'a\001b\302\233c\033[2Jd\t\377e\033]0;x\007\033\033\b\n7\n' |
  timeout 10 "$PROG" >"$WORK/out" 2>"$WORK/err" || status=$?
[[ $status == 1 ]] || fail "typed controls: exit status $status"
python3 - "$WORK/out" <<'PY' || fail "typed controls: $(od -c "$WORK/out")"
import sys
text = open(sys.argv[1], "rb").read().decode("utf-8")  # fails on a raw byte
bad = [hex(ord(c)) for c in text if (ord(c) < 32 and c not in "\r\n\b") or 0x7F <= ord(c) < 0xA0]
sys.exit(f"controls in the transcript: {bad}" if bad else 0)
PY
[[ $(tr -d '\r' <"$WORK/out") == *$'\n7\ne beolvasása után:7(FALSE)' ]] || fail "typed controls: 7 was not read after them"
echo "ok"

# From a pipe an ESC is the Esc key: 12, Esc, 5 reads 5, and the next line is the key that goes on.
status=0
printf '12\e5\r7\r' | timeout 10 "$PROG" >"$WORK/out" 2>"$WORK/err" || status=$?
[[ $status == 1 ]] || fail "12 Esc 5: exit status $status"
grep -q 'e beolvasása után:5(FALSE)' "$WORK/out" || fail "12 Esc 5 did not read 5: $(cat -v "$WORK/out")"
! grep -q 'e beolvasása után:12' "$WORK/out" || fail "12 Esc 5 read the 12"
echo "ok: Esc from a pipe"
