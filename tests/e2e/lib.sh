# Helpers for running the built program in a tmux pane of its own server.
# Source it with PROG set; each test gets a private socket and a scratch folder.

set -euo pipefail
# The program writes the locale's character set; what the tests expect is UTF-8.
export LC_ALL=C.UTF-8
export E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
PROG=$(realpath "$PROG")  # the tests run it from other folders
WORK=$(mktemp -d)
SOCK="$WORK/tmux.0"  # in the scratch folder, so that the socket goes with it (tmux leaves it)
STARTS=0
trap 'tmux -S "$SOCK" kill-server >/dev/null 2>&1 || true; rm -rf "$WORK"' EXIT

t() { tmux -S "$SOCK" -f /dev/null "$@"; }

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts the program in a W x H pane, inside a shell that records the terminal's modes before
# and after, the exit status, the program's pid and its standard error. REDIR, if given, is
# a redirection for the program, such as '</dev/null', '< <(printf 7)' or '>"$WORK/log"'.
# The shell survives the signal keys (Ctrl-C, Ctrl-\) so that it can record what happened.
# PROG_SETUP, if set, holds shell lines run just before the program (export TERM=...), and
# PANE_WRAP a command that the pane runs the shell under (screen -c /dev/null, say).
start() {
  local w=${1:-80} h=${2:-25} redir=${3:-}
  rm -f "$WORK/before" "$WORK/after" "$WORK/status" "$WORK/pid" "$WORK/err"
  cat >"$WORK/run.sh" <<RUN
exec 2>"$WORK/shell-err"  # not the pane: the shell's own "Quit", "Terminated"
trap : INT QUIT
ulimit -c 0
stty -g >"$WORK/before"
echo "shell screen"
${PROG_SETUP:-}
bash -c 'echo \$\$ >"\$0"; exec "\$1"' "$WORK/pid" "$PROG" 2>"$WORK/err" $redir
echo \$? >"$WORK/status"
stty -g >"$WORK/after"
echo "shell again"
exec sleep 600
RUN
  # A socket of its own for every start: a server still going away after stop must not take
  # the new session's clients with it ("server exited unexpectedly").
  SOCK="$WORK/tmux.$((++STARTS))"
  t new-session -d -s e2e -x "$w" -y "$h" "LC_ALL=C.UTF-8 ${PANE_WRAP:-} bash $WORK/run.sh"
  t set-option -g status off >/dev/null
}

# Ends the tmux server, so that start can run again.
stop() { t kill-server >/dev/null 2>&1 || true; }

# The pane as text rows, trailing blank rows dropped.
screen() { t capture-pane -p -t e2e | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }

# Waits until the pane shows exactly the expected rows (a file), then returns; fails after 10 s.
expect_screen() {
  local want=$1 i
  for ((i = 0; i < 200; i++)); do
    if diff -q <(screen) "$want" >/dev/null; then return 0; fi
    sleep 0.05
  done
  diff -u "$want" <(screen) >&2 || true
  fail "screen differs from $(basename "$want")"
}

# As expect_screen, with the expected rows on standard input.
expect_rows() {
  local f
  f=$(mktemp -p "$WORK")
  cat >"$f"
  expect_screen "$f"
}

# Waits until a tmux format (such as '#{alternate_on}') has the given value; fails after 10 s.
expect_format() {
  local format=$1 want=$2 i
  for ((i = 0; i < 200; i++)); do
    [[ $(t display -p -t e2e "$format") == "$want" ]] && return 0
    sleep 0.05
  done
  fail "$format is $(t display -p -t e2e "$format"), not $want"
}

# Waits until the program has ended and the shell has written its status.
wait_exit() {
  local i
  for ((i = 0; i < 200; i++)); do
    [[ -s "$WORK/status" && -s "$WORK/after" ]] && return 0
    sleep 0.05
  done
  fail "the program did not end"
}

# Waits until the program has started and written its pid; prints the pid.
program_pid() {
  local i
  for ((i = 0; i < 200; i++)); do
    [[ -s "$WORK/pid" ]] && { cat "$WORK/pid"; return 0; }
    sleep 0.05
  done
  fail "the program did not start"
}

# Waits until the pane shows the shell's rows around the program's run. A console host that
# clears the terminal when it starts drawing (Wine's) takes the first away: a run under one
# sets HOST_CLEARS=1.
expect_shell_rows() {
  local want=$'shell screen\nshell again' i
  for ((i = 0; i < 200; i++)); do
    [[ $(screen) == "$want" ]] && return 0
    [[ ${HOST_CLEARS:-} == 1 && $(screen) == 'shell again' ]] && return 0
    sleep 0.05
  done
  diff -u <(echo "$want") <(screen) >&2 || true
  fail "the shell's rows are not back"
}

# The program ended with the given status and gave the terminal back: the same modes, the
# main screen with the cursor shown, and the colours reset for what the shell writes next.
expect_given_back() {
  local want=$1 what=${2:-}
  wait_exit
  [[ $(cat "$WORK/status") == "$want" ]] || fail "$what: exit status $(cat "$WORK/status"), not $want"
  cmp -s "$WORK/before" "$WORK/after" ||
    fail "$what: terminal modes changed: $(cat "$WORK/before") -> $(cat "$WORK/after")"
  expect_format '#{alternate_on} #{cursor_flag}' '0 1'
  expect_shell_rows
  t capture-pane -p -e -t e2e | grep -qx 'shell again' || fail "$what: colours left set on the main screen"
}

keys() { t send-keys -t e2e "$@"; }
line() {
  t send-keys -t e2e -l -- "$1"
  t send-keys -t e2e Enter
}

# The walkthrough's entries at the array prompts, 0 rejected at position 9.
array_entries() {
  local v
  for v in 2 4 6 8 10 1 3 5 0 9 7; do line "$v"; done
}

# The walkthrough from the first prompt to the final listing, each screen checked, and the grey
# of the whole window where erases made most of it (after section 1 and after the entries).
walkthrough_screens() {
  local v x=$E2E_DIR/expected
  for v in abc 12 5; do line "$v"; done
  expect_screen "$x/1-elem.txt"
  expect_grey
  keys x
  expect_screen "$x/2-index-fel.txt"
  keys Space
  expect_screen "$x/2-index.txt"
  keys x
  expect_screen "$x/3-tomb.txt"
  keys x
  array_entries
  expect_screen "$x/4-beolvasas.txt"
  expect_grey
  last_sections
}

# From the key that opens section 5 to the final listing, each screen checked.
last_sections() {
  local x=$E2E_DIR/expected
  keys x
  expect_screen "$x/5-egyenkent.txt"
  keys x
  expect_screen "$x/6-modositas.txt"
  keys x
  expect_screen "$x/6-lista.txt"
}

# Waits until some row of the pane holds the text; fails after 10 s.
expect_text() {
  local i
  for ((i = 0; i < 200; i++)); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  screen >&2
  fail "no row shows $1"
}

# Every cell of the top-left 80 x 25 of the pane is on light grey. With GREY=written only the
# cells tmux shows as written are judged (see grey.py).
expect_grey() {
  local bad
  bad=$(t capture-pane -p -e -N -t e2e | python3 "$E2E_DIR/grey.py" 80 25 ${GREY:-}) || true
  [[ -z $bad ]] || fail "cells not on light grey: $bad"
}

# The shell has the whole screen back: no row of the program stays, the shell's own rows only.
expect_clean_exit() {
  local rows
  rows=$(screen | grep -v -x -e 'shell screen' -e 'shell again' -e '' || true)
  [[ -z $rows ]] || fail "rows of the program left on the screen: $rows"
  [[ $(screen | tail -1) == "shell again" ]] || fail "the shell's row is not the last one"
}

# The rows above the first prompt of section 1.
head_rows() { head -n 3 "$E2E_DIR/expected/0-prompt.txt"; }

# Waits until section 1 shows one entry and what it read ("7(FALSE)"), then any further rows.
expect_read() {
  local entry=$1 result=$2
  shift 2
  {
    head_rows
    printf 'e?%s\ne beolvasása után:%s\n' "$entry" "$result"
    if (($#)); then printf '%s\n' "$@"; fi
  } | expect_rows
}

# An interactive shell with job control (dash keeps no terminal modes of its own) in a W x H
# pane, TERM as given; with ALT_OFF=1 the pane keeps no alternate screen, as xterm with
# titeInhibit. The program is "$P" there; EXTRA_ENV adds NAME=VALUE words to its environment.
job_shell() {
  local w=$1 h=$2 term=$3
  SOCK="$WORK/tmux.$((++STARTS))"
  t new-session -d -s e2e -x "$w" -y "$h" -c "$WORK" \
    "env -i PATH=$PATH HOME=$WORK TERM=$term LC_ALL=C.UTF-8 PS1='$ ' P=$PROG ${EXTRA_ENV:-} \
      ASAN_OPTIONS=${ASAN_OPTIONS:-} UBSAN_OPTIONS=${UBSAN_OPTIONS:-} dash -i"
  t set-option -g status off >/dev/null
  [[ ${ALT_OFF:-} == 1 ]] && t set-option -g alternate-screen off >/dev/null
  expect_rows <<<'$'
}

# The pid of the program that the job shell runs.
job_pid() {
  local i
  for ((i = 0; i < 200; i++)); do
    pgrep -P "$(t display -p -t e2e '#{pane_pid}')" && return 0
    sleep 0.05
  done
  fail "the program did not start"
}
