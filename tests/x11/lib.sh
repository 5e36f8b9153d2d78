# Helpers for running the built program in real terminal emulators on a virtual X display.
# Source it with PROG set; each test gets an Xvfb display and a scratch folder of its own.
set -euo pipefail
export X11_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
PROG=$(realpath "$PROG")
WORK=$(mktemp -d)
XVFB_PID=
# A terminal killed may leave what it ran going (script keeps its own pseudo-terminal): all
# that names the scratch folder goes with it.
cleanup_x11() {
  [[ -n "${TERM_PID:-}" ]] && kill "$TERM_PID" 2>/dev/null || true
  pkill -f -- "$WORK/" 2>/dev/null || true
  [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup_x11 EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Exits with 77 (a skip) unless every named command is installed.
need() {
  local c
  for c in "$@"; do command -v "$c" >/dev/null || { echo "SKIP: $c not installed"; exit 77; }; done
}

# A display of its own (Xvfb picks a free number and reports it on a descriptor); arguments
# are more options for Xvfb. It does not reset when its last client leaves: a reset loses the
# keyboard layout set, and a terminal that connects while it resets is refused.
start_x() {
  need Xvfb xdotool
  exec {dfd}<> <(:)
  Xvfb -displayfd "$dfd" -screen 0 1280x1024x24 -nolisten tcp -noreset "$@" >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local n=
  read -r -t 20 n <&"$dfd" || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
  exec {dfd}<&-
  export DISPLAY=:$n
  # Software rendering: no GPU here, and kitty and alacritty need OpenGL.
  export LIBGL_ALWAYS_SOFTWARE=1
}

# Waits (up to 20 s) for a window of the given class and prints its id.
wait_window() {
  local class=$1 i id
  for ((i = 0; i < 200; i++)); do
    id=$(xdotool search --onlyvisible --class "$class" 2>/dev/null | head -1 || true)
    if [[ -n "$id" ]]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  fail "no $class window"
}

# Waits (up to 20 s) until a file exists and is not empty; $2, if given, says what the wait
# failing means.
wait_file() {
  local f=$1 i
  for ((i = 0; i < 200; i++)); do
    [[ -s "$f" ]] && return 0
    sleep 0.1
  done
  fail "timed out waiting for $f${2:+: $2}"
}

# Keys to the focused window, as a person types them (xdotool key names: alt+a, ctrl+Tab).
keys() { xdotool key --delay 60 "$@"; }

# Waits until the program's bytes, as script(1) keeps them in $WORK/bytes, hold the text after
# `since` bytes and then stay as they are.
shown() {
  local text=$1 since=$2 i size=-1
  for ((i = 0; i < 200; i++)); do
    if tail -c +"$((since + 1))" "$WORK/bytes" 2>/dev/null | grep -qaF -- "$text"; then
      [[ $(stat -c %s "$WORK/bytes") == "$size" ]] && return 0
      size=$(stat -c %s "$WORK/bytes")
    fi
    sleep 0.25
  done
  fail "did not see $text: $(tail -c 300 "$WORK/bytes" | cat -v)"
}

# The walkthrough's entries at the array prompts, 0 rejected at position 9, typed key by key.
array_entries() {
  local v
  for v in 2 4 6 8 10 1 3 5 0 9 7; do keys $(echo "$v" | sed 's/./& /g') Return; done
}

# Rows of a screen's text without their trailing blanks, and no blank rows at the end.
rows() { sed 's/ *$//' "$1" | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }

# The terminal's two reports of the margins' mode in $WORK/typed, one asked before the program
# and one after it: both off (2), as found. $1 names the terminal.
margins_off_before_and_after() {
  local i reports
  for ((i = 0; i < 40; i++)); do
    [[ $(grep -aoF $'\e[?69;' "$WORK/typed" | wc -l) -ge 2 ]] && break
    sleep 0.1
  done
  reports=$(grep -aoE $'\e\\[\\?69;[0-9]\\$y' "$WORK/typed" | cat -v | tr '\n' ' ')
  [[ $reports == '^[[?69;2$y ^[[?69;2$y ' ]] || fail "$1's margins' mode, at the start and after the end: $reports"
}

# The size of one cell of an 80 x 25 window (its id $1), in pixels, into cw and ch.
cell_size() {
  read -r W H < <(xdotool getwindowgeometry "$1" | awk '/Geometry/ { split($2, g, "x"); print g[1], g[2] }')
  cw=$((W / 80)) ch=$((H / 25))
}

# The crop of the cell at column $1, row $2 (cell_size first).
cell_area() { echo "${cw}x${ch}+$((($1 - 1) * cw))+$((($2 - 1) * ch))"; }
