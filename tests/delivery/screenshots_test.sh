#!/usr/bin/env bash
# The pictures in docs/ are current: drawn again from the program, they show the same cells in the
# same colours. A picture holds only what libvterm shows, so a change in the bytes that draw the
# same screen changes none of them.
TOOL=$1 PROG=$2 DOCS=$3
source "$(dirname "$0")/lib.sh"

"$TOOL" "$PROG" "$WORK" || fail "kepernyokep failed"
(cd "$WORK" && ls ./*.svg) >"$WORK/drawn"
(cd "$DOCS" && ls ./*.svg) >"$WORK/kept"
diff "$WORK/kept" "$WORK/drawn" >&2 || fail "docs/ keeps other pictures than the tool draws"
for f in "$WORK"/*.svg; do
  diff -u "$DOCS/$(basename "$f")" "$f" >&2 || fail "docs/$(basename "$f") is not current: make screenshots"
done
echo ok
