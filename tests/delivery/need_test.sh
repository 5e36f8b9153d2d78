#!/usr/bin/env bash
# .ci/need against a package list of its own and stand-ins for dpkg-query and apt-get: it asks for
# what the groups name and the machine lacks, each once, with one line saying what and why; with
# nothing missing it says nothing; without apt it stops with the list; an unknown group is an error.
SOURCE=$1
source "$(dirname "$0")/lib.sh"

mkdir -p "$WORK/ci" "$WORK/bin"
cp "$SOURCE/.ci/need" "$WORK/ci/need"
printf '# a list of its own\nbuild: aa bb\ntest: bb cc dd\n' >"$WORK/ci/packages"
for tool in dirname grep env; do ln -s "$(command -v "$tool")" "$WORK/bin/$tool"; done
# dpkg-query: bb installed, dd with its triggers pending (unpacked), the rest unknown.
cat >"$WORK/bin/dpkg-query" <<'END'
#!/bin/bash
case ${@: -1} in
  bb) echo installed ;;
  dd) echo triggers-pending ;;
  *) echo "dpkg-query: no packages found matching ${@: -1}" >&2; exit 1 ;;
esac
END
printf '#!/bin/bash\necho "$*" >>"%s/apt-calls"\n' "$WORK" >"$WORK/bin/apt-get"
printf '#!/bin/bash\nexec "$@"\n' >"$WORK/bin/sudo"  # for a run that is not root's
chmod +x "$WORK/bin/dpkg-query" "$WORK/bin/apt-get" "$WORK/bin/sudo"

need() {  # PATH-DIR GROUP... -> status in $status, stdout in out, stderr in err
  local dir=$1
  shift
  status=0
  env -i PATH="$dir" /bin/bash "$WORK/ci/need" "make test" "$@" >"$WORK/out" 2>"$WORK/err" || status=$?
}

need "$WORK/bin" build test
[[ $status == 0 ]] || fail "with apt: status $status: $(cat "$WORK/err")"
[[ $(cat "$WORK/out") == "make test: installing aa cc (missing here; groups build test of .ci/packages)" ]] ||
  fail "with apt: said '$(cat "$WORK/out")'"
[[ $(cat "$WORK/apt-calls") == $'-qq update\n-qq install -y --no-install-recommends aa cc' ]] ||
  fail "apt-get calls: $(cat "$WORK/apt-calls")"

rm -f "$WORK/apt-calls"
sed -i 's/^build: aa bb$/build: bb dd/' "$WORK/ci/packages"
need "$WORK/bin" build
[[ $status == 0 && ! -s $WORK/out && ! -s $WORK/err && ! -e $WORK/apt-calls ]] ||
  fail "nothing missing: status $status, '$(cat "$WORK/out" "$WORK/err")'"

rm "$WORK/bin/apt-get"
need "$WORK/bin" build test
[[ $status == 1 ]] || fail "without apt: status $status"
[[ $(cat "$WORK/err") == "make test needs these Debian packages (or your system's equivalents): cc" ]] ||
  fail "without apt: said '$(cat "$WORK/err")'"

need "$WORK/bin" nosuch
[[ $status == 2 && $(cat "$WORK/err") == *"no group 'nosuch'"* ]] || fail "unknown group: status $status"
echo ok
