#!/usr/bin/env bash
# A terminal that ignores the alternate screen (tmux with alternate-screen off, as xterm with
# titeInhibit): after the end, Ctrl-C, a failure and at Ctrl-Z no row of the program stays on
# the screen, whatever the entry says, and the shell scrolls the whole of a tall terminal.
PROG=$1
source "$(dirname "$0")/lib.sh"
X="$E2E_DIR/expected"

shell() { ALT_OFF=1 job_shell "$@"; }

# No row the program drew is on the screen: only the shell's rows from the top.
expect_no_program_rows() {
  local what=$1 rows
  rows=$(screen | grep -e 'Elem-próba' -e 'létrehozása' -e 'beolvasása' -e 'e?' -e 'Tömb' || true)
  [[ -z $rows ]] || fail "$what: rows of the program left on the screen: $rows"
}

# The end after the walkthrough in an 80 x 40 pane: a clean screen, and the shell then scrolls
# all 40 rows (the program's scroll region is gone).
shell 80 40 xterm
line '"$P" 2>err; echo status $?'
expect_screen "$X/0-prompt.txt"
for v in abc 12 5; do line "$v"; done
expect_screen "$X/1-elem.txt"
keys x Space x x
array_entries
expect_screen "$X/4-beolvasas.txt"
keys x x x x
expect_rows <<<$'status 0\n$'
line 'seq 1 60'
expect_text 60
expect_format '#{cursor_y}' 39  # the prompt on the bottom row, not on row 25
[[ $(screen | tail -n 2 | tr '\n' ' ') == '60 $ ' ]] || fail "the shell does not scroll the whole pane: $(screen | tail -n 3)"
expect_no_program_rows "the end in 80 x 40"
stop

# Ctrl-C at a prompt, for a known and an unknown entry (the shell drops the rest of the line
# and starts on a new row); SIGTERM, a deadly signal; end of input, the failure path.
for c in "xterm C-c" "no-such-terminal C-c" "xterm TERM" "xterm </dev/null"; do
  read -r term how <<<"$c"
  shell 80 25 "$term"
  if [[ $how == C-c || $how == TERM ]]; then
    line '"$P" 2>err; echo status $?'
    expect_screen "$X/0-prompt.txt"
    keys -l 12
    case $how in
      C-c) keys C-c && expect_rows <<<$'\n$' ;;
      TERM) kill -TERM "$(job_pid)" && expect_rows <<<$'status 143\n$' ;;
    esac
  else
    line '"$P" 2>err '"$how"'; echo status $?'
    expect_rows <<<$'status 1\n$'
  fi
  expect_no_program_rows "TERM=$term, $how"
  stop
done

# Ctrl-Z: the shell's "Stopped" on a clean screen; fg brings the program back as it was.
shell 80 25 xterm
line '"$P" 2>err; echo status $?'
expect_screen "$X/0-prompt.txt"
keys -l 12
keys C-z
expect_text Stopped
expect_no_program_rows "Ctrl-Z"
line fg
{ head_rows; echo 'e?12'; } | expect_rows
keys C-c
expect_rows <<<$'\n$'
echo "ok"
