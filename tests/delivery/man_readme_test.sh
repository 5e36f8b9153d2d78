#!/usr/bin/env bash
# The README and the manual page name the same keys and exit statuses; and the check notices
# when one of them drifts: a key or a status dropped, renamed or added on either side.
README=$1 PAGE=$2
source "$(dirname "$0")/lib.sh"
CHECK="$(dirname "$0")/man_readme.py"

python3 "$CHECK" "$README" "$PAGE" || fail "the README and the manual page differ"

# Each drift: the file it happens in, and the sed expression that makes it.
drifts=(
  'page|/^\.B Esc$/,/^Erases the whole line\.$/d'
  'page|s/^\.B Ctrl\\-Z$/.B Ctrl\\-Y/'
  'page|s/^\.B 217$/.B 218/'
  'readme|/^| *| *Backspace *|/d'
  'readme|s/^| 1 |/| 2 |/'
  'readme|s/^| *anywhere *| *`\?Ctrl-C`\? *|/&\n| | F1 | help |/'
)
for drift in "${drifts[@]}"; do
  where=${drift%%|*} expr=${drift#*|}
  cp "$README" "$WORK/README.md"
  cp "$PAGE" "$WORK/page.1"
  file="$WORK/page.1"
  [[ $where == readme ]] && file="$WORK/README.md"
  sed -i -e "$expr" "$file"
  ! cmp -s "$file" "$([[ $where == readme ]] && echo "$README" || echo "$PAGE")" ||
    fail "the drift '$expr' changed nothing in the $where"
  if python3 "$CHECK" "$WORK/README.md" "$WORK/page.1" >"$WORK/out"; then
    fail "the drift '$expr' in the $where went unnoticed"
  fi
done
echo ok
