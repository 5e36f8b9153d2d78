#!/usr/bin/env bash
# Every key string of the common terminals' terminfo entries, and Alt with every printable key,
# typed at the first prompt of a real terminal: none of them leaks a character into the entry
# (the keypad's keys type their own), and the prompt still reads what is typed after them.
PROG=$1
source "$(dirname "$0")/lib.sh"
X="$E2E_DIR/expected"
command -v infocmp >/dev/null || fail "infocmp is missing (ncurses-bin)"
infocmp rxvt-unicode >/dev/null 2>&1 || fail "the terminfo entries of ncurses-term are missing"

python3 "$E2E_DIR/terminfo_keys.py" plan >"$WORK/plan"
[[ -s "$WORK/plan" ]] || fail "no key strings found"

start 80 25
cp "$X/0-prompt.txt" "$WORK/empty-entry"
expect_screen "$WORK/empty-entry"

# Each string is one key press of its own; forty to a tmux call.
args=()
n=0
while IFS=$'\t' read -r hex _ _; do
  args+=(send-keys -t e2e -H $(sed 's/../& /g' <<<"$hex") ';')
  if ((++n % 40 == 0)); then
    t "${args[@]}"
    args=()
  fi
done <"$WORK/plan"
((${#args[@]})) && t "${args[@]}"
keys 5

# The 5 comes after all of them, so once it shows every key has been read.
for ((i = 0; i < 200; i++)); do
  row=$(screen | sed -n 4p)
  [[ $row == *5 ]] && break
  sleep 0.05
done
[[ $row == e\?*5 ]] || fail "the 5 typed after the keys is not at the prompt: $(screen)"
python3 "$E2E_DIR/terminfo_keys.py" match "$WORK/plan" "${row#e?}" || fail "a key string leaked"

# Esc clears the entry (the Esc timeout passes before the row changes); then 5 is read.
keys Escape
expect_screen "$WORK/empty-entry"
keys 5 Enter
expect_read 5 "5(FALSE)"
keys x
expect_screen "$E2E_DIR/expected/2-index-fel.txt"

keys C-c
expect_given_back 130 "Ctrl-C after the key strings"
echo "ok"
