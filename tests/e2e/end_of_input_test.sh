#!/usr/bin/env bash
# End of input in a key read and in a line read, from a pipe, a file, /dev/null and a terminal
# that hangs up: one line on standard error and status 1, never a loop that spins.
PROG=$1
source "$(dirname "$0")/lib.sh"

# A table's field without the blanks that line it up.
trim() {
  local s=$1
  s=${s#"${s%%[![:space:]]*}"}
  printf '%s' "${s%"${s##*[![:space:]]}"}"
}

expect_message() {
  [[ $(wc -l <"$1") == 1 && $(cat "$1") == tomb-proba:* ]] || fail "$2: standard error: $(cat "$1")"
}

printf '7\n' >"$WORK/key-read"     # section 1 done: the input ends at the wait for a key
printf '12\nab' >"$WORK/line-read" # the input ends in the middle of an entry
: >"$WORK/empty"

# standard input                 | where it ends
cases=(
  "< <(cat $WORK/key-read)       | key read"
  "< <(cat $WORK/line-read)      | line read"
  "<$WORK/key-read               | key read"
  "<$WORK/line-read              | line read"
  "<$WORK/empty                  | line read"
  "</dev/null                    | line read"
)
for c in "${cases[@]}"; do
  IFS='|' read -r redir where <<<"$c"
  redir=$(trim "$redir")
  what="stdin $redir, in a $(trim "$where")"
  # The screen a file, then a terminal.
  status=0
  eval "timeout 10 \"\$PROG\" >\"\$WORK/out\" 2>\"\$WORK/err\" $redir" || status=$?
  [[ $status == 1 ]] || fail "$what, stdout a file: exit status $status"
  expect_message "$WORK/err" "$what, stdout a file"
  start 80 25 "$redir"
  expect_given_back 1 "$what, stdout a terminal"
  expect_message "$WORK/err" "$what, stdout a terminal"
  stop
done

# A terminal that hangs up. As the controlling terminal it sends SIGHUP (status 129); as a
# terminal that is only open, its reads end (status 1).
# where      | controlling | keys  | shown after the keys | ends with
cases=(
  "line read | 0           | qz    | z                    | exit 1"
  "key read  | 0           | 7\r   | 7(FALSE)             | exit 1"
  "line read | 1           | qz    | z                    | signal 1"
  "key read  | 1           | 7\r   | 7(FALSE)             | signal 1"
)
for c in "${cases[@]}"; do
  IFS='|' read -r where controlling keys shown want <<<"$c"
  where=$(trim "$where") controlling=$(trim "$controlling") want=$(trim "$want")
  what="hang-up in a $where, controlling terminal $controlling"
  got=$(timeout 10 python3 "$E2E_DIR/hangup.py" "$PROG" "$(printf "$(trim "$keys")")" "$(trim "$shown")" \
    "$controlling" 2>"$WORK/err") || fail "$what: $got $(cat "$WORK/err")"
  [[ $got == "$want" ]] || fail "$what: $got, not $want"
  [[ $want == signal* ]] || expect_message "$WORK/err" "$what"
done
echo "ok"
