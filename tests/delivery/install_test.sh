#!/usr/bin/env bash
# cmake --install puts the program into bin/, its manual page into share/man/man1/ and the
# library (headers, static libraries, CMake package, pkg-config file) into include/ and lib/,
# nothing else; the installed program runs the walkthrough, and the installed page is the one in
# docs/ with the version in its footer.
BUILD=$1 EXPECTED=$2 PAGE=$3
source "$(dirname "$0")/lib.sh"

cmake --install "$BUILD" --prefix "$WORK/prefix" >"$WORK/log" 2>&1 || fail "cmake --install: $(cat "$WORK/log")"
files=$(files_under "$WORK/prefix")
[[ $(grep -Ev '^(include/tomb-proba/(console|types|container)/[^/]+\.hpp|lib/.*)$' <<<"$files") == \
  $'bin/tomb-proba\nshare/man/man1/tomb-proba.1' ]] || fail "installed files: $files"
[[ $(grep '^lib/' <<<"$files" | grep -v '^lib/cmake/TombProba/TombProbaTargets-') == \
  $'lib/cmake/TombProba/TombProbaConfig.cmake\nlib/cmake/TombProba/TombProbaConfigVersion.cmake\nlib/cmake/TombProba/TombProbaTargets.cmake\nlib/libtomb-proba-console.a\nlib/libtomb-proba-types.a\nlib/pkgconfig/tomb-proba.pc' ]] ||
  fail "installed library files: $(grep '^lib/' <<<"$files")"
walkthrough "$WORK/prefix/bin/tomb-proba" "$EXPECTED" "installed program"
same_page_with_version "$PAGE" "$WORK/prefix/share/man/man1/tomb-proba.1" "$(project_version)" "installed"
echo ok
