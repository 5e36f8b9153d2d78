#!/usr/bin/env bash
# The package made by the Debian package test installed on this machine: dpkg -i, the walkthrough
# from /usr/bin, man tomb-proba, dpkg --purge leaving nothing. Root only, and only where
# tomb-proba is not installed already; else a skip (77).
OUT=$1 EXPECTED=$2
source "$(dirname "$0")/lib.sh"
version=$(project_version)
((EUID == 0)) || { echo "skip: dpkg -i needs root"; exit 77; }
! dpkg-query -W tomb-proba >/dev/null 2>&1 || { echo "skip: tomb-proba is installed here already"; exit 77; }
command -v man >/dev/null || { echo "skip: no man here"; exit 77; }
deb=$(echo "$OUT"/a/tomb-proba_"$version"_*.deb)
[[ -f $deb ]] || fail "no package in $OUT/a"

trap 'dpkg --purge tomb-proba >/dev/null 2>&1; rm -rf "$WORK"' EXIT
dpkg -i "$deb" >"$WORK/log" 2>&1 || fail "dpkg -i: $(cat "$WORK/log")"
[[ $(command -v tomb-proba) == /usr/bin/tomb-proba ]] || fail "tomb-proba is not /usr/bin/tomb-proba"
walkthrough /usr/bin/tomb-proba "$EXPECTED" "installed package"
MANWIDTH=80 man -P cat tomb-proba 2>/dev/null | tr -s ' ' | sed 's/^ //' >"$WORK/man"
grep -q '^tomb-proba - ' "$WORK/man" || fail "man tomb-proba: no NAME line: $(head -5 "$WORK/man")"
grep -q "^tomb-proba $version " "$WORK/man" || fail "man tomb-proba: no footer with $version: $(tail -2 "$WORK/man")"
dpkg --purge tomb-proba >"$WORK/log" 2>&1 || fail "dpkg --purge: $(cat "$WORK/log")"
[[ ! -e /usr/bin/tomb-proba && ! -e /usr/share/man/man1/tomb-proba.1.gz && ! -e /usr/share/doc/tomb-proba ]] ||
  fail "files left after purge"
echo ok
