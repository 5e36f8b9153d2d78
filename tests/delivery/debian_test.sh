#!/usr/bin/env bash
# The Debian packages from debian/ (make package): built twice from the same tree, they are the
# same files; the Maintainer is the project's, or DEBFULLNAME/DEBEMAIL's when set; lintian
# --pedantic finds no error or warning; the program is hardened; tomb-proba holds the program,
# its manual page (with the version), the copyright and the changelog, and the program taken out
# of it runs the walkthrough; libtomb-proba-dev holds the public headers, the static libraries,
# the CMake package and the pkg-config file, with the copyright (the licence); the build ran the
# unit tests, and with nocheck it runs none. The two builds stay in OUT for the install test.
SOURCE=$1 OUT=$2 EXPECTED=$3 PAGE=$4
source "$(dirname "$0")/lib.sh"
version=$(project_version)

rm -rf "$OUT"
for b in a b; do
  bash "$SOURCE/.ci/package" "$OUT/$b" >"$WORK/log" 2>&1 || fail "build $b: $(cat "$WORK/log")"
done
for deb in tomb-proba_${version}_amd64.deb tomb-proba-dbgsym_${version}_amd64.deb libtomb-proba-dev_${version}_amd64.deb; do
  deb=${deb/amd64/$(dpkg --print-architecture)}
  [[ -f $OUT/a/$deb ]] || fail "no $deb: $(ls "$OUT/a")"
  [[ $(sha256sum <"$OUT/a/$deb") == "$(sha256sum <"$OUT/b/$deb")" ]] || fail "two builds, two $deb"
done
deb=$(echo "$OUT"/a/tomb-proba_"$version"_*.deb)

lintian --pedantic --no-tag-display-limit "$OUT"/a/*.deb >"$WORK/lintian" 2>&1 || true
! grep -E '^[EW]: ' "$WORK/lintian" || fail "lintian: $(grep -E '^[EW]: ' "$WORK/lintian")"

dpkg-deb -x "$deb" "$WORK/root"
# Fortify and control flow protection are asked of the compiler (checked in the log): Debian's
# start files carry no IBT/SHSTK note, and calls the compiler proved safe keep their plain names.
hardening-check --nofortify --nocfprotection "$WORK/root/usr/bin/tomb-proba" >"$WORK/hc" ||
  fail "hardening-check: $(cat "$WORK/hc")"
grep -q -- '-D_FORTIFY_SOURCE=3.* -c .*/driver/main\.cpp' "$OUT/a/deb/build.log" ||
  fail "main.cpp was not compiled with -D_FORTIFY_SOURCE=3"
grep -q -- '-fcf-protection.* -c .*/driver/main\.cpp' "$OUT/a/deb/build.log" ||
  fail "main.cpp was not compiled with -fcf-protection"

[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "Version: $(dpkg-deb -f "$deb" Version)"
[[ $(dpkg-deb -f "$deb" Maintainer) == "$(sed -n 's/^Maintainer: //p' "$SOURCE/debian/control")" ]] ||
  fail "Maintainer: $(dpkg-deb -f "$deb" Maintainer)"
# The unit tests ran at build time, and passed; the terminals' and the delivery tests did not.
grep -q -- "ctest .*-E '^(e2e|delivery)_'" "$OUT/a/deb/build.log" || fail "the package build ran no ctest"
grep -q '^100% tests passed, 0 tests failed out of [1-9]' "$OUT/a/deb/build.log" || fail "the package build's tests did not all pass"
! grep -q 'Test #[0-9]*: \(e2e\|delivery\)_' "$OUT/a/deb/build.log" || fail "the package build ran a terminal or delivery test"
# With DEBFULLNAME and DEBEMAIL, as dch takes them, the package is theirs; this build, with
# nocheck, builds and runs no test.
DEBFULLNAME="A Packager" DEBEMAIL=packager@example.org DEB_BUILD_OPTIONS=nocheck DEB_BUILD_PROFILES=nocheck \
  bash "$SOURCE/.ci/package" "$OUT/c" >"$WORK/log" 2>&1 || fail "build c: $(cat "$WORK/log")"
grep -q -- '-DTOMB_TESTS=OFF' "$OUT/c/deb/build.log" || fail "nocheck: the tests were configured"
! grep -q -- 'ctest' "$OUT/c/deb/build.log" || fail "nocheck: ctest ran"
[[ $(dpkg-deb -f "$OUT"/c/tomb-proba_"$version"_*.deb Maintainer) == "A Packager <packager@example.org>" ]] ||
  fail "Maintainer with DEBEMAIL set: $(dpkg-deb -f "$OUT"/c/tomb-proba_"$version"_*.deb Maintainer)"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libtinfo6; do
  [[ ", $depends" == *", $lib (>= "* ]] || fail "Depends lacks $lib: '$depends'"
done
[[ $(files_under "$WORK/root") == $'usr/bin/tomb-proba\nusr/share/doc/tomb-proba/changelog.gz\nusr/share/doc/tomb-proba/copyright\nusr/share/man/man1/tomb-proba.1.gz' ]] ||
  fail "packaged files: $(files_under "$WORK/root")"
cmp -s "$SOURCE/debian/copyright" "$WORK/root/usr/share/doc/tomb-proba/copyright" || fail "copyright differs"
grep -q 'Copyright (c) 2026 the tomb-proba authors' "$SOURCE/LICENSE" || fail "LICENSE lacks the copyright line"
gzip -dc "$WORK/root/usr/share/man/man1/tomb-proba.1.gz" >"$WORK/page"
same_page_with_version "$PAGE" "$WORK/page" "$version" "packaged"
walkthrough "$WORK/root/usr/bin/tomb-proba" "$EXPECTED" "packaged program"

dev=$(echo "$OUT"/a/libtomb-proba-dev_"$version"_*.deb)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
dpkg-deb -x "$dev" "$WORK/dev"
diff -u - <(files_under "$WORK/dev" | grep -v "^usr/lib/$multiarch/cmake/TombProba/TombProbaTargets-") >&2 <<END ||
usr/include/tomb-proba/console/Kivitel.hpp
usr/include/tomb-proba/console/Konzol.hpp
usr/include/tomb-proba/console/Leallas.hpp
usr/include/tomb-proba/container/OTomb.hpp
usr/include/tomb-proba/types/OE_1_10_Unit.hpp
usr/include/tomb-proba/types/OI_1_10_Unit.hpp
usr/lib/$multiarch/cmake/TombProba/TombProbaConfig.cmake
usr/lib/$multiarch/cmake/TombProba/TombProbaConfigVersion.cmake
usr/lib/$multiarch/cmake/TombProba/TombProbaFuggosegek.cmake
usr/lib/$multiarch/cmake/TombProba/TombProbaTargets.cmake
usr/lib/$multiarch/libtomb-proba-console.a
usr/lib/$multiarch/libtomb-proba-types.a
usr/lib/$multiarch/pkgconfig/tomb-proba.pc
usr/share/doc/libtomb-proba-dev/changelog.gz
usr/share/doc/libtomb-proba-dev/copyright
END
  fail "libtomb-proba-dev's files differ"
cmp -s "$SOURCE/debian/copyright" "$WORK/dev/usr/share/doc/libtomb-proba-dev/copyright" || fail "-dev: copyright differs"
grep -q 'Permission is hereby granted' "$WORK/dev/usr/share/doc/libtomb-proba-dev/copyright" || fail "-dev: no licence text"
[[ $(dpkg-deb -f "$dev" Depends) == *libncurses-dev* ]] || fail "-dev Depends: $(dpkg-deb -f "$dev" Depends)"
echo ok
