#!/usr/bin/env bash
# The walkthrough in a real terminal: every section's screen as tmux shows it, exit status 0,
# and the terminal's modes as they were before.
PROG=$1
source "$(dirname "$0")/lib.sh"
X="$E2E_DIR/expected"

start 80 25
expect_screen "$X/0-prompt.txt"  # typed only once the terminal is in the program's hands
walkthrough_screens

# The colours of written cells: black on light grey, never the terminal's defaults.
t capture-pane -p -e -t e2e | head -1 | grep -q $'\e\\[30;47m\\|\e\\[30m\e\\[47m\\|\e\\[47;30m' ||
  fail "the title row is not black on light grey: $(t capture-pane -p -e -t e2e | head -1 | od -c | head -3)"

keys x
expect_given_back 0 walkthrough
echo "ok"
