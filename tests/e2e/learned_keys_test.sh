#!/usr/bin/env bash
# A key string that only the terminal's own terminfo entry knows: a made-up entry, found through
# TERMINFO, sends F5 as ESC [ 99 ~. The program learns it, so F5 ends the wait before section
# 2, and its second code (63) ends the wait inside it at once; also when its bytes come in two
# reads. At the wait before section 4 its second code is F5's own: the first entry's line gets
# it typed, "?".
PROG=$1
source "$(dirname "$0")/lib.sh"
X="$E2E_DIR/expected"

mkdir -p "$WORK/terminfo"
printf 'tomb-teszt|a terminal whose F5 no table knows,\n\tkf5=\\E[99~, use=xterm-256color,\n' >"$WORK/src"
tic -x -o "$WORK/terminfo" "$WORK/src" || fail "tic could not compile the entry"

PROG_SETUP="export TERMINFO='$WORK/terminfo' TERM=tomb-teszt" start 80 25
expect_screen "$X/0-prompt.txt"
line 5
expect_text "e beolvasása után:5(FALSE)"
keys -l $'\e[99~'
expect_screen "$X/2-index.txt"
keys x
expect_screen "$X/3-tomb.txt"
keys -l $'\e[99~'
expect_text "1.:?"
stop

# The same string in two reads, 20 ms apart (well within the Esc wait), cut at every byte.
python3 - "$PROG" "$WORK/terminfo" <<'PY' || fail "F5 in two reads"
import os, re, sys, time
sys.path.insert(0, os.environ["E2E_DIR"])
from ptyprog import Program

prog, terminfo = sys.argv[1:3]
key = b"\x1b[99~"
failed = []
for cut in range(1, len(key)):
    p = Program(prog, env={"TERMINFO": terminfo, "TERM": "tomb-teszt"})
    try:
        p.wait_for(b"e?")
        p.write(b"5\r")
        p.wait_for("5(FALSE)".encode())
        since = len(p.out)
        p.write(key[:cut])
        time.sleep(0.02)
        p.write(key[cut:])
        p.wait_for("Ciklus lefelé".encode(), since)  # section 2 to its last wait
        p.pump(0.2)
        # The keypad's mode may come meanwhile: this terminal never answers the question.
        after = re.sub(rb"\x1b\[\?[0-9;]*[hl]|\x1b[=>]", b"", bytes(p.out[since:]))
        if b"?" in after or "Tömb".encode() in after:
            failed.append(f"cut {cut}: keys besides F5: {after[-200:]!r}")
    except AssertionError as e:
        failed.append(f"cut {cut}: {e}")
    finally:
        p.close()
sys.exit("\n".join(failed) or 0)
PY
echo ok
