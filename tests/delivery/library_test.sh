#!/usr/bin/env bash
# The checked types as a library, taken by the example consumer in examples/lista three ways:
# find_package against an installed prefix, pkg-config against the same prefix, and
# add_subdirectory of the sources, where tomb-proba builds its libraries alone. Each build reads
# ten entries through a pipe (0 is asked again) and lists them; the transcript is checked whole.
SOURCE=$1 BUILD=$2 EXPECTED=$3
source "$(dirname "$0")/lib.sh"
version=$(sed -n 's/^project(tomb-proba VERSION \([0-9.]*\).*/\1/p' "$SOURCE/CMakeLists.txt")

# Runs a build of the example with the entries on standard input, and the lines after them if
# any; checks the transcript.
run_lista() {
  local prog=$1 what=$2 status=0
  shift 2
  printf '%s\n' 2 4 6 8 10 1 3 5 0 9 7 "$@" | timeout 20 "$prog" >"$WORK/out" 2>"$WORK/err" || status=$?
  [[ $status == 0 ]] || fail "$what: exit status $status, stderr: $(cat "$WORK/err")"
  [[ ! -s "$WORK/err" ]] || fail "$what: stderr: $(cat "$WORK/err")"
  tr -d '\r' <"$WORK/out" | diff -u "$EXPECTED" - >&2 || fail "$what: the transcript differs"
}

configure_build() {  # SOURCE BUILD [cmake options]
  local src=$1 out=$2
  shift 2
  cmake -S "$src" -B "$out" "$@" >"$WORK/log" 2>&1 && cmake --build "$out" -j2 >>"$WORK/log" 2>&1
}

# 1. Installed: headers under include/tomb-proba/, the CMake package and its version, the .pc.
prefix=$WORK/prefix
cmake --install "$BUILD" --prefix "$prefix" >"$WORK/log" 2>&1 || fail "cmake --install: $(cat "$WORK/log")"
for f in include/tomb-proba/types/OE_1_10_Unit.hpp include/tomb-proba/types/OI_1_10_Unit.hpp \
  include/tomb-proba/container/OTomb.hpp include/tomb-proba/console/Konzol.hpp \
  lib/cmake/TombProba/TombProbaConfig.cmake lib/cmake/TombProba/TombProbaConfigVersion.cmake \
  lib/pkgconfig/tomb-proba.pc; do
  [[ -f $prefix/$f ]] || fail "not installed: $f"
done
configure_build "$SOURCE/examples/lista" "$WORK/found" -DCMAKE_PREFIX_PATH="$prefix" ||
  fail "find_package build: $(cat "$WORK/log")"
run_lista "$WORK/found/lista" "find_package build"
# A line left after the entries is input ahead: the listing's lines wait unwritten, and only the
# program's end writes them.
run_lista "$WORK/found/lista" "find_package build, a line left after the entries" 11
# Input that ends before the ten entries: the message and status 1, as the program ends.
status=0
printf '1\n2\n' | timeout 20 "$WORK/found/lista" >/dev/null 2>"$WORK/err" || status=$?
[[ $status == 1 && $(cat "$WORK/err") == "tomb-proba: a bemenet véget ért" ]] ||
  fail "end of input: status $status, stderr: $(cat "$WORK/err")"

# The version file takes this version and refuses a later one.
mkdir -p "$WORK/later"
printf 'cmake_minimum_required(VERSION 3.20)\nproject(later CXX)\nfind_package(TombProba %s CONFIG REQUIRED)\n' \
  "$((${version%%.*} + 1)).0" >"$WORK/later/CMakeLists.txt"
! cmake -S "$WORK/later" -B "$WORK/later/b" -DCMAKE_PREFIX_PATH="$prefix" >"$WORK/log" 2>&1 ||
  fail "find_package took version $version for a later one"

# 2. pkg-config, from the same prefix moved elsewhere (the .pc knows its prefix from its place).
mv "$prefix" "$WORK/moved"
[[ $(PKG_CONFIG_PATH=$WORK/moved/lib/pkgconfig pkg-config --modversion tomb-proba) == "$version" ]] ||
  fail "pkg-config --modversion is not $version"
# shellcheck disable=SC2046
c++ -o "$WORK/pc-lista" "$SOURCE/examples/lista/main.cpp" \
  $(PKG_CONFIG_PATH=$WORK/moved/lib/pkgconfig pkg-config --cflags --libs tomb-proba) 2>"$WORK/log" ||
  fail "pkg-config build: $(cat "$WORK/log")"
run_lista "$WORK/pc-lista" "pkg-config build"

# 3. add_subdirectory: the libraries only, no program, tests, install rules or package of its own.
mkdir -p "$WORK/parent"
cat >"$WORK/parent/CMakeLists.txt" <<END
cmake_minimum_required(VERSION 3.20)
project(parent CXX)
enable_testing()
add_subdirectory("$SOURCE" tomb-proba)
add_subdirectory("$SOURCE/examples/lista" lista)
END
configure_build "$WORK/parent" "$WORK/parent/b" || fail "add_subdirectory build: $(cat "$WORK/log")"
run_lista "$WORK/parent/b/lista/lista" "add_subdirectory build"
[[ ! -e $WORK/parent/b/tomb-proba/tomb-proba ]] || fail "add_subdirectory built the program"
ctest --test-dir "$WORK/parent/b" -N | grep -q 'Total Tests: 0' || fail "add_subdirectory brought tests"
cmake --install "$WORK/parent/b" --prefix "$WORK/parent/p" >"$WORK/log" 2>&1 || fail "install: $(cat "$WORK/log")"
[[ -z $(files_under "$WORK/parent/p" 2>/dev/null) ]] || fail "add_subdirectory installs: $(files_under "$WORK/parent/p")"
[[ ! -e $WORK/parent/b/CPackConfig.cmake ]] || fail "add_subdirectory brought a package"
echo ok
