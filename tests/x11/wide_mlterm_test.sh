#!/usr/bin/env bash
# In real mlterm wider and taller than the program's window, where the window scrolls within
# left and right margins (mlterm says it has them): the screens of the modification sections,
# as mlterm's snapshot keeps them (text only), are the expected rows, nothing beside them; as
# pixels, the window's cells are those of a run in mlterm of the window's own size, where no
# margins are needed, and all around them is mlterm's background. After the end, mlterm
# reports the margins' mode off, as it was.
PROG=$1
source "$(dirname "$0")/lib.sh"
need mlterm script import compare convert
start_x
X="$X11_DIR/../e2e/expected"
# mlterm reads its shortcuts from the home folder and writes its snapshots there: F12 snapshots.
export HOME=$WORK/home
mkdir -p "$HOME/.mlterm"
echo 'F12="proto:snapshot screen"' >"$HOME/.mlterm/key"

# The program, then mlterm's report of the margins' mode (DECRQM), which script keeps as input.
# Its process group is its own (script's session): a test that fails ends it, as killing
# mlterm leaves script and the program running.
cat >"$WORK/run.sh" <<'RUN'
echo $$ >"$2/run.pid"
"$1"
stty raw -echo
printf '\033[?69$p\033[c'
sleep 2
RUN
end_run() {
  [[ -s $WORK/run.pid ]] && kill -- -"$(cat "$WORK/run.pid")" 2>/dev/null || true
  cleanup_x11
}
trap end_run EXIT

# mlterm's screen, as its snapshot gives it, against the expected rows; then the window as
# pixels, into $WORK/<run>-<name>.png.
screen_is() {
  local run=$1 expected=$2 i snap
  rm -f "$HOME"/.mlterm/*.snp
  keys F12
  for ((i = 0; i < 40; i++)); do
    snap=$(ls "$HOME"/.mlterm/*.snp 2>/dev/null | head -1 || true)
    [[ -n $snap && -s $snap ]] && break
    sleep 0.1
  done
  [[ -s $snap ]] || fail "$run: no snapshot from mlterm"
  sleep 0.3
  rows "$expected" >"$WORK/want"
  rows "$snap" >"$WORK/got"
  diff -u "$WORK/want" "$WORK/got" >&2 || fail "$run: mlterm's screen is not $(basename "$expected")"
  steady_shot "$WORK/$run-$(basename "$expected" .txt).png"
}

# The window as pixels, once two screenshots a moment apart are the same (mlterm draws after
# it has read).
steady_shot() {
  local png=$1 i
  import -window "$win" "$png"
  for ((i = 0; i < 20; i++)); do
    sleep 0.2
    import -window "$win" "$WORK/again.png"
    [[ $(compare -metric AE "$png" "$WORK/again.png" null: 2>&1 || true) == 0 ]] && return 0
    mv "$WORK/again.png" "$png"
  done
  fail "mlterm's window did not settle"
}

# One run at the given size, from the first prompt to the end, after section 6's modification
# and list screens.
play() {
  local run=$1 size=$2 since
  rm -f "$WORK/bytes" "$WORK/typed" "$WORK/run.pid"
  # Two pixels between rows: without them the anti-aliased descender of g reaches into the row
  # below, and whether it stays there depends on the order mlterm redraws rows in.
  mlterm -g "$size" -w 12 -o 2 --sb=false -e script -q -f -O "$WORK/bytes" -I "$WORK/typed" \
    -c "bash $WORK/run.sh $PROG $WORK" >"$WORK/mlterm.log" 2>&1 &
  TERM_PID=$!
  win=$(wait_window mlterm)
  xdotool windowfocus --sync "$win" || true
  shown 'e?' 0
  keys 5 Return x space x x
  array_entries
  since=$(stat -c %s "$WORK/bytes")
  keys x x
  shown 'TRUE' "$since"
  screen_is "$run" "$X/6-modositas.txt"
  since=$(stat -c %s "$WORK/bytes")
  keys x
  shown '10.:7' "$since"
  screen_is "$run" "$X/6-lista.txt"
  keys x
  margins_off_before_and_after "$run: mlterm"
  wait "$TERM_PID" || true
  rm "$WORK/run.pid"
  TERM_PID=
  cp "$WORK/bytes" "$WORK/$run-bytes"
}

play wide 120x40
grep -qaF $'\e[?69h' "$WORK/wide-bytes" || fail "the window did not scroll within margins"
play exact 80x25
! grep -qaF $'\e[?69h' "$WORK/exact-bytes" || fail "margins in a terminal of the window's size"

# The wide run's top left, the size of the exact run's whole window, is that window pixel for
# pixel; the rest of the wide run is one colour, mlterm's background (the exact run's corner,
# its border).
size() { identify -format '%w %h\n' "$1"; }
for s in 6-modositas 6-lista; do
  read -r w h < <(size "$WORK/exact-$s.png")
  read -r W H < <(size "$WORK/wide-$s.png")
  convert "$WORK/wide-$s.png" -crop "${w}x${h}+0+0" +repage "$WORK/wide-$s-window.png"
  diff=$(compare -metric AE "$WORK/exact-$s.png" "$WORK/wide-$s-window.png" null: 2>&1 || true)
  [[ $diff == 0 ]] || fail "$s: $diff pixels of the window differ from mlterm's of the window's size"
  bg=$(convert "$WORK/exact-$s.png" -format '%[pixel:p{0,0}]' info:)
  for part in "$((W - w))x${H}+${w}+0" "${w}x$((H - h))+0+${h}"; do
    colours=$(convert "$WORK/wide-$s.png" -crop "$part" +repage -unique-colors -format '%w %[pixel:p{0,0}]' info:)
    [[ $colours == "1 $bg" ]] || fail "$s: outside the window ($part): $colours, not $bg alone"
  done
done
echo ok
