#!/usr/bin/env bash
# The libraries in programs of a user's own (tests/delivery/consumer): headers found with the
# prefix's include folder alone and pkg-config naming no language standard; a plugin with the
# static libraries inside it; 4 threads writing at once, each call's output whole, also under
# AddressSanitizer, and no data race under ThreadSanitizer; a write from a static destructor after the console's end; end of input
# caught as std::exception; a closed standard input that a program which only writes never
# notices; the shared build (soname, the public API alone exported) under a parent that
# installs its own library with install(EXPORT); find_package(QUIET) with tinfo missing; the
# project built without pkg-config's files.
SOURCE=$1 BUILD=$2
source "$(dirname "$0")/lib.sh"
CONSUMER=$SOURCE/tests/delivery/consumer
version=$(project_version)
soversion=${version%.*}

configure_build() {  # SOURCE BUILD [cmake options]
  local src=$1 out=$2
  shift 2
  cmake -S "$src" -B "$out" "$@" >"$WORK/log" 2>&1 && cmake --build "$out" -j4 >>"$WORK/log" 2>&1
}

# A parent project that takes the sources in, with a library of its own installed with
# install(EXPORT), which needs the libraries it links in an export set too.
parent() {  # FOLDER
  mkdir -p "$1"
  cat >"$1/CMakeLists.txt" <<END
cmake_minimum_required(VERSION 3.20)
project(szulo CXX)
add_subdirectory("$SOURCE" tomb-proba)
add_subdirectory("$CONSUMER" consumer)
add_library(szulo STATIC "$1/szulo.cpp")
target_link_libraries(szulo PUBLIC TombProba::container)
install(TARGETS szulo EXPORT SzuloCelok ARCHIVE DESTINATION lib)
install(EXPORT SzuloCelok DESTINATION lib/cmake/Szulo)
END
  printf '#include <tomb-proba/types/OE_1_10_Unit.hpp>\nbool Szulo() { return OE_1_10::Letrehoz()->HibasE(); }\n' \
    >"$1/szulo.cpp"
}

# The consumer's cases, built in FOLDER; WHAT names the build in a failure.
cases() {
  local prog=$1/fogyaszto what=$2 status run tokens
  # 4 threads x 300 calls, 5 runs: every token whole, each thread's in its order.
  for run in 1 2 3 4 5; do
    status=0
    timeout 60 "$prog" szalak 4 </dev/null >"$WORK/out" 2>"$WORK/err" || status=$?
    [[ $status == 0 && ! -s $WORK/err ]] || fail "$what: threads, run $run: status $status: $(head -c 2000 "$WORK/err")"
    tokens=$(tr -d '\r\n' <"$WORK/out" | tr ';' '\n')
    for t in 0 1 2 3; do
      [[ $(grep "^$t:" <<<"$tokens") == "$(seq -f "$t:%g" 0 299)" ]] ||
        fail "$what: threads, run $run: thread $t's tokens are not whole and in order"
    done
    [[ $(wc -l <<<"$tokens") == 1200 ]] || fail "$what: threads, run $run: $(wc -l <<<"$tokens") tokens"
  done
  # A static made before the console writes from its destructor, after the console's end.
  status=0
  timeout 20 "$prog" statikus </dev/null >"$WORK/out" 2>"$WORK/err" || status=$?
  [[ $status == 0 && ! -s $WORK/err ]] || fail "$what: static destructor: status $status: $(cat "$WORK/err")"
  [[ $(tr -d '\r' <"$WORK/out") == $'első\nbúcsú' ]] || fail "$what: static destructor wrote: $(cat -A "$WORK/out")"
  # End of input in a read: a std::exception whose what() is the program's message.
  status=0
  timeout 20 "$prog" olvas </dev/null >"$WORK/out" 2>"$WORK/err" || status=$?
  [[ $status == 1 && $(cat "$WORK/err") == "tomb-proba: a bemenet véget ért" ]] ||
    fail "$what: end of input: status $status, stderr: $(cat "$WORK/err")"
  # A program that only writes, its standard input closed.
  status=0
  timeout 20 "$prog" csakir <&- >"$WORK/out" 2>"$WORK/err" || status=$?
  [[ $status == 0 && ! -s $WORK/err && $(tr -d '\r' <"$WORK/out") == "Csak írok." ]] ||
    fail "$what: closed standard input: status $status, out: $(cat "$WORK/out"), err: $(cat "$WORK/err")"
}

# 1. The static libraries installed: -I<prefix>/include alone, with C++20 and C++23.
prefix=$WORK/prefix
cmake --install "$BUILD" --prefix "$prefix" >"$WORK/log" 2>&1 || fail "cmake --install: $(cat "$WORK/log")"
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
[[ $(pkg-config --cflags tomb-proba) != *-std=* ]] || fail "pkg-config's Cflags name a standard: $(pkg-config --cflags tomb-proba)"
for std in c++20 c++23; do
  # shellcheck disable=SC2046
  c++ -std=$std -I"$prefix/include" -o "$WORK/lista-$std" "$SOURCE/examples/lista/main.cpp" \
    $(pkg-config --libs tomb-proba) 2>"$WORK/log" || fail "-I$prefix/include alone, $std: $(cat "$WORK/log")"
done
printf '%s\n' 1 2 3 4 5 6 7 8 9 10 | "$WORK/lista-c++23" | tr -d '\r' | grep -qx '10.:10' ||
  fail "the C++23 build of the example does not list its entries"

# 2. The consumer against the installed static libraries, with a plugin that holds them.
configure_build "$CONSUMER" "$WORK/static" -DCMAKE_PREFIX_PATH="$prefix" || fail "static consumer: $(cat "$WORK/log")"
cases "$WORK/static" "static"
[[ $("$WORK/static/fogyaszto" bovitmeny "$WORK/static/libbovitmeny.so" </dev/null | tr -d '\r') == "bővítmény: 7" ]] ||
  fail "the plugin with the static libraries inside it does not run"

# 3. The sources under AddressSanitizer and UBSan, taken in by a parent.
parent "$WORK/asan"
configure_build "$WORK/asan" "$WORK/asan/b" -DCMAKE_BUILD_TYPE=Debug -DTOMB_INSTALL=ON \
  "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" ||
  fail "sanitized consumer: $(cat "$WORK/log")"
# The signals unit gives the first thread that uses the console its alternate signal stack,
# which ASan would unmap at that thread's end as if it were its own.
ASAN_OPTIONS=detect_leaks=1:use_sigaltstack=0 cases "$WORK/asan/b/consumer" "sanitized"

# ThreadSanitizer: the threads' case, no data race reported.
mkdir -p "$WORK/tsan"
cat >"$WORK/tsan/CMakeLists.txt" <<END
cmake_minimum_required(VERSION 3.20)
project(tsan CXX)
add_subdirectory("$SOURCE" tomb-proba)
add_subdirectory("$CONSUMER" consumer)
END
configure_build "$WORK/tsan" "$WORK/tsan/b" -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS=-fsanitize=thread -fno-omit-frame-pointer" ||
  fail "thread-sanitized consumer: $(cat "$WORK/log")"
for run in 1 2 3 4 5; do
  status=0
  TSAN_OPTIONS=halt_on_error=1 timeout 60 "$WORK/tsan/b/consumer/fogyaszto" szalak 4 </dev/null >/dev/null 2>"$WORK/err" ||
    status=$?
  [[ $status == 0 && ! -s $WORK/err ]] || fail "thread sanitizer, run $run: status $status: $(head -c 3000 "$WORK/err")"
done

# 4. Shared: a soname from the version, the public API alone exported; the parent installs
# its own library and these with install(EXPORT); the consumer runs on the installed ones.
parent "$WORK/shared"
configure_build "$WORK/shared" "$WORK/shared/b" -DBUILD_SHARED_LIBS=ON -DTOMB_INSTALL=ON ||
  fail "shared build: $(cat "$WORK/log")"
cmake --install "$WORK/shared/b" --prefix "$WORK/shared/p" >"$WORK/log" 2>&1 || fail "shared install: $(cat "$WORK/log")"
for lib in console types; do
  so=$WORK/shared/p/lib/libtomb-proba-$lib.so
  [[ $(readelf -d "$so" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p') == "libtomb-proba-$lib.so.$soversion" ]] ||
    fail "$lib: soname $(readelf -d "$so" | grep SONAME)"
  nm -D --defined-only "$so" | awk '{print $3}' | c++filt >"$WORK/exported"
  grep -Ev '^(konzol::|OE_1_10::|OI_1_10::|operator(<|==)\(OI_1_10 const&|(typeinfo|typeinfo name|vtable) for konzol::KonzolLeallas$)' \
    "$WORK/exported" >"$WORK/extra" || true
  [[ ! -s $WORK/extra ]] || fail "$lib exports more than the public API: $(head -5 "$WORK/extra")"
  echo "libtomb-proba-$lib.so: $(wc -l <"$WORK/exported") dynamic symbols exported"
done
[[ -f $WORK/shared/p/lib/cmake/Szulo/SzuloCelok.cmake ]] || fail "the parent's export was not installed"
configure_build "$CONSUMER" "$WORK/shared/c" -DCMAKE_PREFIX_PATH="$WORK/shared/p" ||
  fail "consumer of the shared libraries: $(cat "$WORK/log")"
ldd "$WORK/shared/c/fogyaszto" | grep -q "libtomb-proba-types.so.$soversion => $WORK/shared/p/" ||
  fail "the consumer does not run on the shared libraries: $(ldd "$WORK/shared/c/fogyaszto")"
cases "$WORK/shared/c" "shared"

# 5. find_package with the terminfo library missing: QUIET is not found, with the message;
# REQUIRED stops with it.
mkdir -p "$WORK/quiet"
cat >"$WORK/quiet/CMakeLists.txt" <<'END'
cmake_minimum_required(VERSION 3.20)
project(quiet CXX)
find_package(TombProba CONFIG ${KIND})
message(STATUS "found: '${TombProba_FOUND}' message: '${TombProba_NOT_FOUND_MESSAGE}'")
END
libdirs="/lib;/usr/lib;/lib/$(gcc -print-multiarch);/usr/lib/$(gcc -print-multiarch)"
PKG_CONFIG_LIBDIR=/nonexistent cmake -S "$WORK/quiet" -B "$WORK/quiet/q" -DKIND=QUIET -DCMAKE_PREFIX_PATH="$prefix" \
  "-DCMAKE_IGNORE_PATH=$libdirs" >"$WORK/log" 2>&1 || fail "QUIET stopped: $(cat "$WORK/log")"
grep -q "found: '0' message: 'TombProba needs the terminfo library" "$WORK/log" ||
  grep -q "found: 'FALSE' message: 'TombProba needs the terminfo library" "$WORK/log" || fail "QUIET: $(cat "$WORK/log")"
! PKG_CONFIG_LIBDIR=/nonexistent cmake -S "$WORK/quiet" -B "$WORK/quiet/r" -DKIND=REQUIRED -DCMAKE_PREFIX_PATH="$prefix" \
  "-DCMAKE_IGNORE_PATH=$libdirs" >"$WORK/log" 2>&1 || fail "REQUIRED went on without tinfo"
grep -q "TombProba needs the terminfo library" "$WORK/log" || fail "REQUIRED: $(cat "$WORK/log")"
# With pkg-config knowing nothing the library is found by name.
PKG_CONFIG_LIBDIR=/nonexistent cmake -S "$WORK/quiet" -B "$WORK/quiet/n" -DKIND=REQUIRED -DCMAKE_PREFIX_PATH="$prefix" \
  >"$WORK/log" 2>&1 || fail "found by name: $(cat "$WORK/log")"

# 6. Without pkg-config's files the project configures and builds, the terminal library found by
# name, and the program runs the walkthrough through a pipe.
PKG_CONFIG_LIBDIR=/nonexistent configure_build "$SOURCE" "$WORK/nopc" || fail "without pkg-config: $(cat "$WORK/log")"
grep -q '^TOMB_TINFO_KONYVTAR:FILEPATH=/' "$WORK/nopc/CMakeCache.txt" || fail "without pkg-config: no terminfo library by name"
walkthrough "$WORK/nopc/tomb-proba" "$SOURCE/tests/e2e/expected" "built without pkg-config"
echo ok
