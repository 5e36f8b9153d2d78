# Helpers for running the built program in a tmux pane of its own server.
# Source it with PROG set; each test gets a private socket and a scratch folder.

set -euo pipefail
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SOCK="tomb-e2e-$$-$RANDOM"
WORK=$(mktemp -d)
trap 'tmux -L "$SOCK" kill-server >/dev/null 2>&1 || true; rm -rf "$WORK"' EXIT

t() { tmux -L "$SOCK" -f /dev/null "$@"; }

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts the program in a W x H pane, inside a shell that records the terminal's modes before
# and after and the exit status.
start() {
  local w=${1:-80} h=${2:-25}
  cat >"$WORK/run.sh" <<RUN
stty -g >"$WORK/before"
"$PROG"
echo \$? >"$WORK/status"
stty -g >"$WORK/after"
exec sleep 600
RUN
  t new-session -d -s e2e -x "$w" -y "$h" "LC_ALL=C.UTF-8 bash $WORK/run.sh"
  t set-option -g status off >/dev/null
}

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

# Waits until the program has ended and the shell has written its status.
wait_exit() {
  local i
  for ((i = 0; i < 200; i++)); do
    [[ -s "$WORK/status" && -s "$WORK/after" ]] && return 0
    sleep 0.05
  done
  fail "the program did not end"
}

keys() { t send-keys -t e2e "$@"; }
line() {
  t send-keys -t e2e -l -- "$1"
  t send-keys -t e2e Enter
}
