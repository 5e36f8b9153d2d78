#!/usr/bin/env bash
# The Debian package that cpack makes of the build: the program and the manual page (compressed),
# Depends taken from the binary by dpkg-shlibdeps, and the program extracted from it runs the
# walkthrough.
BUILD=$1 EXPECTED=$2 PAGE=$3
source "$(dirname "$0")/lib.sh"

(cd "$BUILD" && cpack -G DEB -B "$WORK/out") >"$WORK/log" 2>&1 || fail "cpack: $(cat "$WORK/log")"
debs=("$WORK"/out/*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "not one package: ${debs[*]}"
deb=${debs[0]}

[[ $(dpkg-deb -f "$deb" Package) == tomb-proba ]] || fail "Package: $(dpkg-deb -f "$deb" Package)"
[[ $(dpkg-deb -f "$deb" Architecture) == "$(dpkg --print-architecture)" ]] ||
  fail "Architecture: $(dpkg-deb -f "$deb" Architecture)"
# The libraries every C++ program needs, named with a version, as dpkg-shlibdeps writes them.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6; do
  [[ ", $depends" == *", $lib (>= "* ]] || fail "Depends lacks $lib: '$depends'"
done

dpkg-deb -x "$deb" "$WORK/root"
[[ $(files_under "$WORK/root") == $'usr/bin/tomb-proba\nusr/share/man/man1/tomb-proba.1.gz' ]] ||
  fail "packaged files: $(files_under "$WORK/root")"
walkthrough "$WORK/root/usr/bin/tomb-proba" "$EXPECTED" "packaged program"
gzip -dc "$WORK/root/usr/share/man/man1/tomb-proba.1.gz" | cmp -s "$PAGE" - ||
  fail "the packaged manual page is not the one in docs/"
echo ok
