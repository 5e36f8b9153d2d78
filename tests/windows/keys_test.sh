#!/usr/bin/env bash
# Keys with no character through the Windows console, as wine's console host turns the
# terminal's keys into key events: each gives 0, which ends the wait before section 4, and then
# its PC code, which the first entry of section 4 takes as the character of that code. Esc
# erases it and the walkthrough ends as usual. (Ctrl-C is no way out here: under wine it also
# reaches the console host, which may close the console first.)
PROG=$1
source "$(dirname "$0")/../e2e/lib.sh"
X="$E2E_DIR/expected"

# key (tmux) | PC code | the character of that code
cases=(
  "Up          | 72      | H"
  "C-Left      | 115     | s"
  "S-F1        | 84      | T"
  "C-F1        | 94      | ^"
  "M-F1        | 104     | h"
  "M-x         | 45      | -"
  "M-1         | 120     | x"
)
for c in "${cases[@]}"; do
  IFS='|' read -r key code char <<<"$c"
  key=$(echo $key) char=$(echo $char)
  start 80 25
  expect_screen "$X/0-prompt.txt"
  line 5
  keys x
  expect_screen "$X/2-index-fel.txt"
  keys x
  keys x
  expect_screen "$X/3-tomb.txt"
  keys "$key"
  expect_rows <<ROWS || fail "$key: not code $code"
                                Tömb-beolvasás

Tömb elemei?
1.:$char
ROWS
  keys Escape  # alone: an Esc with keys right behind it is an Alt for the console host
  expect_rows <<ROWS
                                Tömb-beolvasás

Tömb elemei?
1.:
ROWS
  array_entries
  expect_screen "$X/4-beolvasas.txt"
  last_sections
  keys x
  expect_given_back 0 "after $key"
  stop
done
echo "ok"
