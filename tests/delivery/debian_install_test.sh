#!/usr/bin/env bash
# The package made by the Debian package test installed on this machine: dpkg -i, the walkthrough
# from /usr/bin, man tomb-proba, dpkg --purge leaving nothing; then debian/tests (autopkgtest on
# this machine, the null runner) with both packages, purged after. Root only, and only where
# neither package is installed already; else a skip (77).
OUT=$1 EXPECTED=$2
source "$(dirname "$0")/lib.sh"
version=$(project_version)
((EUID == 0)) || { echo "skip: dpkg -i needs root"; exit 77; }
for p in tomb-proba libtomb-proba-dev; do
  ! dpkg-query -W "$p" >/dev/null 2>&1 || { echo "skip: $p is installed here already"; exit 77; }
done
command -v man >/dev/null || { echo "skip: no man here"; exit 77; }
deb=$(echo "$OUT"/a/tomb-proba_"$version"_*.deb)
[[ -f $deb ]] || fail "no package in $OUT/a"

trap 'dpkg --purge tomb-proba libtomb-proba-dev >/dev/null 2>&1; rm -rf "$WORK"' EXIT
dpkg -i "$deb" >"$WORK/log" 2>&1 || fail "dpkg -i: $(cat "$WORK/log")"
[[ $(command -v tomb-proba) == /usr/bin/tomb-proba ]] || fail "tomb-proba is not /usr/bin/tomb-proba"
walkthrough /usr/bin/tomb-proba "$EXPECTED" "installed package"
MANWIDTH=80 man -P cat tomb-proba 2>/dev/null | tr -s ' ' | sed 's/^ //' >"$WORK/man"
grep -q '^tomb-proba - ' "$WORK/man" || fail "man tomb-proba: no NAME line: $(head -5 "$WORK/man")"
grep -q "^tomb-proba $version " "$WORK/man" || fail "man tomb-proba: no footer with $version: $(tail -2 "$WORK/man")"
dpkg --purge tomb-proba >"$WORK/log" 2>&1 || fail "dpkg --purge: $(cat "$WORK/log")"
[[ ! -e /usr/bin/tomb-proba && ! -e /usr/share/man/man1/tomb-proba.1.gz && ! -e /usr/share/doc/tomb-proba ]] ||
  fail "files left after purge"

# autopkgtest: the tree the packages were built from (less its build), the packages themselves.
command -v autopkgtest >/dev/null || fail "autopkgtest is not installed (.ci/packages, group package)"
tree=$(echo "$OUT"/a/deb/tomb-proba-"$version")
rm -rf "$tree/debian/build"
status=0
autopkgtest "$deb" "$(echo "$OUT"/a/libtomb-proba-dev_"$version"_*.deb)" "$tree/" -- null >"$WORK/log" 2>&1 || status=$?
[[ $status == 0 ]] || fail "autopkgtest: status $status: $(tail -30 "$WORK/log")"
grep -Eq '^walkthrough +PASS$' "$WORK/log" && grep -Eq '^build-example +PASS$' "$WORK/log" ||
  fail "autopkgtest: $(grep -E 'PASS|FAIL|SKIP' "$WORK/log")"
dpkg --purge tomb-proba libtomb-proba-dev >"$WORK/log" 2>&1 || fail "dpkg --purge after autopkgtest: $(cat "$WORK/log")"
echo ok
