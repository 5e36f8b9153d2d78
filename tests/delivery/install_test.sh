#!/usr/bin/env bash
# cmake --install puts the program into bin/, its manual page into share/man/man1/ and the
# library into include/, lib/ and share/doc/: the public headers alone (the console's free
# functions, the types, the array; no device, renderer, signals or key grammar), the static
# libraries, the CMake package, the pkg-config file and the licence, nothing else; the installed
# program runs the walkthrough, and the installed page is the one in docs/ with the version in
# its footer.
BUILD=$1 EXPECTED=$2 PAGE=$3
source "$(dirname "$0")/lib.sh"

cmake --install "$BUILD" --prefix "$WORK/prefix" >"$WORK/log" 2>&1 || fail "cmake --install: $(cat "$WORK/log")"
files=$(files_under "$WORK/prefix" | grep -v '^lib/cmake/TombProba/TombProbaTargets-')
diff -u - <(echo "$files") >&2 <<END || fail "installed files differ"
bin/tomb-proba
include/tomb-proba/console/Kivitel.hpp
include/tomb-proba/console/Konzol.hpp
include/tomb-proba/console/Leallas.hpp
include/tomb-proba/container/OTomb.hpp
include/tomb-proba/types/OE_1_10_Unit.hpp
include/tomb-proba/types/OI_1_10_Unit.hpp
lib/cmake/TombProba/TombProbaConfig.cmake
lib/cmake/TombProba/TombProbaConfigVersion.cmake
lib/cmake/TombProba/TombProbaFuggosegek.cmake
lib/cmake/TombProba/TombProbaTargets.cmake
lib/libtomb-proba-console.a
lib/libtomb-proba-types.a
lib/pkgconfig/tomb-proba.pc
share/doc/tomb-proba/LICENSE
share/man/man1/tomb-proba.1
END
cmp -s "$(dirname "$0")/../../LICENSE" "$WORK/prefix/share/doc/tomb-proba/LICENSE" || fail "the licence differs"
# The public headers include one another as <tomb-proba/…> and nothing of the sources besides.
! grep -h '^#include' "$WORK/prefix/include/tomb-proba"/*/*.hpp | grep -v '^#include <[a-z_]*>$' |
  grep -v '^#include <tomb-proba/' || fail "a public header includes something else"
walkthrough "$WORK/prefix/bin/tomb-proba" "$EXPECTED" "installed program"
same_page_with_version "$PAGE" "$WORK/prefix/share/man/man1/tomb-proba.1" "$(project_version)" "installed"
echo ok
