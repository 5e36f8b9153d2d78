#!/usr/bin/env bash
# In real xterm and kitty: the program asks the terminal for its keyboard and sets the modes
# that fit (the progressive protocol in kitty, modifyOtherKeys and metaSendsEscape in xterm, the
# keypad's application mode in both). With them, chords the legacy keys cannot tell apart end
# the wait before section 4 and what the terminal sent for them is their PC code; in kitty Esc
# erases a line at once, a digit typed right after it not taken for Alt. After the program ends
# the terminal answers the questions for those modes as it did before the program started.
# Started from an interactive shell and stopped with Ctrl-Z, it gives the modes back while
# stopped and sets them again after fg; kitty's cursor colour is its own again after the end and
# while stopped. mlterm, asked what it knows, gets xterm's modes too; in
# st, as in them, Alt+Tab is Alt+Tab.
PROG=$1
source "$(dirname "$0")/lib.sh"
need xterm kitty
source "$X11_DIR/play.sh"
start_x

XTERM=(xterm -geometry 80x25 -e)
XTERM_SETS='\033[>4;2m\033[?1036s\033[?1036h'
# chord, its PC code
CHORDS=("alt+a 30" "ctrl+Tab 148" "alt+Escape 1" "ctrl+KP_Subtract 142")
for c in "${CHORDS[@]}"; do
  set -- $c
  check direct XTerm "$XTERM_SETS" '>4;' 5 "$1" "$2" "${XTERM[@]}"
  # Esc with 5 right after it: the line "12" erased, then 5.
  check direct kitty "$KITTY_SETS" '?0u' "1 2 Escape 5" "$1" "$2" "${KITTY[@]}"
done
# Chords that without the modes would be a character (á) and Tab. In kitty Ctrl-Z itself comes
# in the protocol's form.
check stopped XTerm "$XTERM_SETS" '>4;' 5 alt+a 30 "${XTERM[@]}"
check stopped kitty "$KITTY_SETS" '?0u' 5 ctrl+Tab 148 "${KITTY[@]}"
# Terminals not named xterm: mlterm, which reports metaSendsEscape when asked, gets xterm's
# modes; st only the keypad's, where Alt is ESC before the key (Alt+Tab ESC Tab, not the Linux
# console's Shift+Tab). mlterm's own shortcuts stay as they are: none of these chords is one.
if command -v mlterm >/dev/null; then
  for c in "alt+a 30" "ctrl+Tab 148" "alt+Tab 165" "alt+Escape 1"; do
    set -- $c
    check direct mlterm "$XTERM_SETS" '?1036;' 5 "$1" "$2" mlterm -e
  done
fi
if command -v stterm >/dev/null; then
  for c in "alt+a 30" "alt+Tab 165" "ctrl+Left 115"; do
    set -- $c
    check direct st-256color '\033[?1h\033=' '?6' 5 "$1" "$2" stterm -g 80x25 -e
  done
fi
echo ok
