#!/usr/bin/env bash
# Ctrl-Z and fg in an interactive shell with job control: while stopped the shell has the
# terminal as it was, and fg brings back the very same screen, colours and cursor included.
PROG=$1
source "$(dirname "$0")/lib.sh"
X="$E2E_DIR/expected"

job_shell 80 25 screen
keys -l 'stty -g >before; "$P" 2>err'
keys Enter

# What tmux shows: the rows with their colours, and the cursor.
shown() {
  t capture-pane -p -e -t e2e | python3 "$E2E_DIR/cells.py"
  t display -p -t e2e '#{cursor_x} #{cursor_y} #{cursor_flag}'
}

# Stops the program, checks the terminal as the shell has it, then brings the program back
# with the given command line and checks that the screen is the same as before the stop.
stop_and_resume() {
  local fg=$1 was
  was=$(shown)
  keys C-z
  expect_format '#{alternate_on} #{cursor_flag}' '0 1'
  for ((i = 0; i < 200; i++)); do screen | grep -q 'Stopped' && break; sleep 0.05; done
  screen | grep -q 'Stopped' || fail "no shell screen while stopped: $(screen)"
  rm -f "$WORK/stopped"
  keys -l 'stty -g >stopped'
  keys Enter
  for ((i = 0; i < 200; i++)); do [[ -s "$WORK/stopped" ]] && break; sleep 0.05; done
  cmp -s "$WORK/before" "$WORK/stopped" ||
    fail "terminal modes while stopped: $(cat "$WORK/before") -> $(cat "$WORK/stopped")"
  keys -l "$fg"
  keys Enter
  for ((i = 0; i < 200; i++)); do [[ $(shown) == "$was" ]] && return 0; sleep 0.05; done
  diff -u <(echo "$was") <(shown) >&2 || true
  fail "the screen after fg is not the one before the stop"
}

# Stopped in the middle of a line read, with a half-typed entry.
expect_screen "$E2E_DIR/expected/0-prompt.txt"
keys -l 12
expect_format '#{cursor_x} #{cursor_y}' '4 3'
stop_and_resume fg

# The entry goes on where it was: 12 becomes 1, then 10.
keys BSpace
line 0
expect_read 10 "10(FALSE)"

# Stopped at a key wait, on a screen that has scrolled.
keys x Space x x
array_entries
expect_screen "$X/4-beolvasas.txt"
stop_and_resume 'fg; echo $? >status; stty -g >after'
last_sections
keys x
for ((i = 0; i < 200; i++)); do [[ -s "$WORK/after" ]] && break; sleep 0.05; done
[[ $(cat "$WORK/status") == 0 ]] || fail "exit status $(cat "$WORK/status")"
cmp -s "$WORK/before" "$WORK/after" || fail "terminal modes changed: $(cat "$WORK/before") -> $(cat "$WORK/after")"
expect_format '#{alternate_on} #{cursor_flag}' '0 1'

# Ctrl-Z with the stop ignored by whoever started the program (trap "" TSTP), its parent
# waiting for it under the same shell: a stop would leave nobody to continue it, so there is
# none, and the program goes on.
rm -f "$WORK/status" "$WORK/after"
keys -l "bash -c 'trap \"\" TSTP; \"\$P\"; exit \$?' 2>err"
keys Enter
expect_screen "$E2E_DIR/expected/0-prompt.txt"
keys C-z
line 7
expect_read 7 "7(FALSE)"
# The shell drops the rest of a command line whose job Ctrl-C ended, so it is asked after.
keys C-c
expect_format '#{alternate_on} #{cursor_flag}' '0 1'
keys -l 'echo $? >status; stty -g >after'
keys Enter
for ((i = 0; i < 200; i++)); do [[ -s "$WORK/after" ]] && break; sleep 0.05; done
[[ $(cat "$WORK/status") == 130 ]] || fail "TSTP ignored: exit status $(cat "$WORK/status")"
cmp -s "$WORK/before" "$WORK/after" || fail "TSTP ignored: terminal modes changed"
stop

# Ctrl-Z where no shell has job control: nobody could continue a stopped program, so the
# system does not stop it, and it goes on with its screen drawn again.
start 80 25
expect_screen "$E2E_DIR/expected/0-prompt.txt"
keys -l 12
expect_format '#{cursor_x} #{cursor_y}' '4 3'
keys C-z
line 0
expect_read 120 "120(TRUE)" "e?"
keys C-c
expect_given_back 130 "Ctrl-C after Ctrl-Z without job control"
echo "ok"
