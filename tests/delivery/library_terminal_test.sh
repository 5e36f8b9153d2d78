#!/usr/bin/env bash
# A library program on a terminal (a tmux pane): the example writes inline on the main screen,
# as a line program does, and its whole transcript is still on the pane after it ends, the
# terminal's modes as they were; a program that asks for the full screen draws on the alternate
# screen, which takes its rows away at the end.
LISTA=$1 FOGYASZTO=$2 EXPECTED=$3
PROG=$LISTA
source "$(dirname "$0")/../e2e/lib.sh"

# Waits until the pane's last row is ROW: the program asks for the next entry (a key typed
# before it has the terminal would be echoed by the terminal itself).
expect_last_row() {
  local i
  for ((i = 0; i < 200; i++)); do
    [[ $(screen | tail -1) == "$1" ]] && return 0
    sleep 0.05
  done
  fail "the last row is '$(screen | tail -1)', not '$1'"
}

start 80 30  # room for the transcript and the shell's rows around it
prompts=(1 2 3 4 5 6 7 8 9 9 10)  # 0 is refused at 9
entries=(2 4 6 8 10 1 3 5 0 9 7)
for k in "${!entries[@]}"; do
  expect_last_row "${prompts[k]}.:"
  expect_format '#{alternate_on}' 0
  line "${entries[k]}"
done
wait_exit
[[ $(cat "$WORK/status") == 0 ]] || fail "the example ended with $(cat "$WORK/status"): $(cat "$WORK/err")"
cmp -s "$WORK/before" "$WORK/after" || fail "terminal modes changed: $(cat "$WORK/before") -> $(cat "$WORK/after")"
expect_format '#{alternate_on}' 0
{ echo "shell screen"; cat "$EXPECTED"; echo "shell again"; } | expect_rows
stop

PROG=$(realpath "$FOGYASZTO")
cat >"$WORK/teljes" <<END
#!/bin/sh
exec "$PROG" teljes
END
chmod +x "$WORK/teljes"
PROG=$WORK/teljes
start 80 25
expect_given_back 0 "full screen"
echo ok
