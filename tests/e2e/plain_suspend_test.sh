#!/usr/bin/env bash
# The plain transcript on a terminal (TERM=dumb) across Ctrl-Z and fg in a shell with job
# control: the row being typed, prompt and all, is shown again after fg, as a line editor
# shows it, and the entry goes on from what was typed before the stop.
PROG=$1
source "$(dirname "$0")/lib.sh"

job_shell 80 25 dumb
keys -l '"$P" 2>err'
keys Enter

# The last row of the pane that holds anything.
last_row() { screen | tail -n 1; }

expect_last() {
  local want=$1 what=$2 i
  for ((i = 0; i < 200; i++)); do
    [[ $(last_row) == "$want" ]] && return 0
    sleep 0.05
  done
  fail "$what: the last row is '$(last_row)', not '$want'; screen: $(screen)"
}

expect_last 'e?' "the first prompt"
keys -l 12
expect_last 'e?12' "typed before the stop"
keys C-z
for ((i = 0; i < 200; i++)); do screen | grep -q 'Stopped' && break; sleep 0.05; done
screen | grep -q 'Stopped' || fail "no shell prompt while stopped: $(screen)"
keys -l fg
keys Enter
expect_last 'e?12' "the row after fg"
# Once only: the row comes back one time, below the shell's lines (the shell may write its
# message on the row as it was left).
[[ $(screen | grep -c '^e?12') == 2 ]] || fail "the row is not shown exactly once again: $(screen)"

keys -l 3
expect_last 'e?123' "typed after fg"
keys Enter
for ((i = 0; i < 200; i++)); do screen | grep -qx 'e beolvasása után:123(TRUE)' && break; sleep 0.05; done
screen | grep -qx 'e beolvasása után:123(TRUE)' || fail "the entry did not read 123: $(screen)"
expect_last 'e?' "the prompt after the entry"

# A stop at a wait for a key, right after a line end: no row to show again but the empty one.
keys -l 5
keys Enter
expect_last 'e beolvasása után:5(FALSE)' "the end of the first section"
keys C-z
for ((i = 0; i < 200; i++)); do [[ $(screen | grep -c 'Stopped') == 2 ]] && break; sleep 0.05; done
keys -l fg
keys Enter
sleep 0.3
[[ $(screen | grep -c 'beolvasása után:5(FALSE)') == 1 ]] || fail "a finished row shown again: $(screen)"
keys C-c
# The shell drops the rest of a command line whose job Ctrl-C ended, so it is asked after.
expect_last '$' "the shell after Ctrl-C"
keys -l 'echo $? >status'
keys Enter
for ((i = 0; i < 200; i++)); do [[ -s "$WORK/status" ]] && break; sleep 0.05; done
[[ $(cat "$WORK/status" 2>/dev/null) == 130 ]] || fail "exit status $(cat "$WORK/status" 2>/dev/null); screen: $(screen)"

# The transcript to a file, the keys from the terminal: a file is no line editor's screen, so
# the stop leaves no trace in it.
keys -l 'clear; "$P" 2>err >log'
keys Enter
for ((i = 0; i < 200; i++)); do [[ $(tail -c 2 "$WORK/log" 2>/dev/null) == 'e?' ]] && break; sleep 0.05; done
keys -l 12
keys C-z
for ((i = 0; i < 200; i++)); do screen | grep -q 'Stopped' && break; sleep 0.05; done
keys -l fg
keys Enter
sleep 0.3
keys -l 3
keys Enter
for ((i = 0; i < 200; i++)); do grep -q '123(TRUE)' "$WORK/log" && break; sleep 0.05; done
printf '%34sElem-próba\n\r\r\ne létrehozása után:1(FALSE)\n\re?123\r\ne beolvasása után:123(TRUE)\n\re?' '' >"$WORK/want"
cmp -s "$WORK/want" "$WORK/log" || fail "transcript to a file across a stop: $(od -c "$WORK/log")"
keys C-c
echo "ok"
