# Helpers for the tests of what is delivered: a scratch folder, and the walkthrough through a pipe.
set -euo pipefail
export LC_ALL=C.UTF-8  # the program writes the locale's character set; the checks read UTF-8
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs PROGRAM through the whole walkthrough, keys from a pipe and the screen to a file, and checks
# that it ends with status 0, says nothing on standard error, writes no escape byte, and that every
# screen in EXPECTED (a folder of row files) stands in the transcript as a block of its rows.
walkthrough() {
  local prog=$1 expected=$2 what=$3 status=0 f
  { printf 'abc\n12\n5\nx xx'; printf '%s\n' 2 4 6 8 10 1 3 5 0 9 7; printf 'xxxx'; } |
    timeout 20 "$prog" >"$WORK/transcript" 2>"$WORK/err" || status=$?
  [[ $status == 0 ]] || fail "$what: exit status $status, stderr: $(cat "$WORK/err")"
  [[ ! -s "$WORK/err" ]] || fail "$what: stderr: $(cat "$WORK/err")"
  ! grep -q $'\e' "$WORK/transcript" || fail "$what: an escape byte in the transcript"
  local transcript
  transcript=$(tr -d '\r' <"$WORK/transcript")
  for f in "$expected"/*.txt; do
    [[ $transcript == *"$(cat "$f")"* ]] || fail "$what: $(basename "$f") is not in the transcript"
  done
}

# Lists the files under a folder, relative to it, sorted.
files_under() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }

# The version the project declares, project(VERSION).
project_version() {
  sed -n 's/^project(tomb-proba VERSION \([0-9.]*\).*/\1/p' "$(dirname "${BASH_SOURCE[0]}")/../../CMakeLists.txt"
}

# The delivered manual page COPY is the one in docs/ (PAGE), but for its footer, which names the
# version: .TH's fourth field is "tomb-proba VERSION".
same_page_with_version() {
  local page=$1 copy=$2 version=$3 what=$4
  [[ $(sed -n 's/^\.TH TOMB-PROBA 1 [0-9-]* "\([^"]*\)".*/\1/p' "$copy") == "tomb-proba $version" ]] ||
    fail "$what manual page: its footer is not 'tomb-proba $version': $(grep '^\.TH' "$copy")"
  diff <(grep -v '^\.TH' "$page") <(grep -v '^\.TH' "$copy") >/dev/null ||
    fail "$what manual page is not the one in docs/"
}
