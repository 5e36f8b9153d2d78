# Thin front for CMake and the Debian tools: every build rule lives in CMakeLists.txt, every
# package list in .ci/packages (.ci/need installs what a target needs and the machine lacks).
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
NEED = bash .ci/need
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all build run test test-x11 bench fuzz sanitize clean

all: build

# The program alone: the tests stay as the build's cache has them (off in a new build).
build:
	@$(NEED) "make build" build
	@$(CONFIGURE) >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)

# The program alone, then run: only the program shows (and, when packages are missing, .ci/need's
# one line); the build's own output only when it fails.
run:
	@$(NEED) "make run" build
	@$(CONFIGURE) >/dev/null
	@cmake --build $(BUILD) --target tomb-proba -j$(JOBS) >$(BUILD)/run-build.log 2>&1 || \
		{ cat $(BUILD)/run-build.log; exit 1; }
	@"$(abspath $(BUILD))/tomb-proba"

test:
	@$(NEED) "make test" build test package
	@$(CONFIGURE) -DTOMB_TESTS=ON >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)
	bash tests/delivery/no_leftovers.sh ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

# The program and its tests as a GCC Release build with every warning an error.
.PHONY: werror
werror:
	@$(NEED) "make werror" build test
	@cmake -S . -B build-werror -DCMAKE_BUILD_TYPE=Release -DTOMB_TESTS=ON -DCMAKE_CXX_FLAGS=-Werror >/dev/null
	@cmake --build build-werror -j$(JOBS)

# The program in real terminal emulators on a virtual X display (Xvfb, xterm, kitty, alacritty, st),
# built with the tests, whose key decoder tool reads what the terminals sent.
test-x11:
	@$(NEED) "make test-x11" build test x11
	@$(CONFIGURE) -DTOMB_TESTS=ON >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)
	bash tests/x11/run.sh $(BUILD)/tomb-proba

# The unit and whole-program tests once more under AddressSanitizer and UBSan.
sanitize:
	@$(NEED) "make sanitize" build test
	@cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DTOMB_SANITIZE=ON -DTOMB_TESTS=ON >/dev/null
	@cmake --build build-san -j$(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		bash tests/delivery/no_leftovers.sh ctest --test-dir build-san --output-on-failure -j$(JOBS)

# The toolchain of macOS, here: clang with libc++. test-libcxx: the unit tests (GoogleTest built
# from Debian's source for libc++) and the walkthrough through a pipe. test-posix: the program
# with POSIX.1-2008 alone, no _GNU_SOURCE (libstdc++ cannot do without it, libc++ can), and the
# walkthrough through a pipe. Its XSI option (wcwidth, sigaltstack) is asked for where it is used,
# and by ncurses' own compiler flags.
LIBCXX = -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++
.PHONY: test-libcxx test-posix
test-libcxx:
	@$(NEED) "make test-libcxx" build test libcxx
	@cmake -S . -B build-libcxx $(LIBCXX) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_FLAGS=-stdlib=libc++ \
		-DTOMB_TESTS=ON -DTOMB_GTEST_FORRAS=/usr/src/googletest >/dev/null
	@cmake --build build-libcxx -j$(JOBS)
	ctest --test-dir build-libcxx --output-on-failure -j$(JOBS) -E '^(e2e|delivery)_'
	bash tests/delivery/pipe_walkthrough.sh build-libcxx/tomb-proba

test-posix:
	@$(NEED) "make test-posix" build libcxx
	@cmake -S . -B build-posix $(LIBCXX) \
		"-DCMAKE_CXX_FLAGS=-stdlib=libc++ -U_GNU_SOURCE -D_POSIX_C_SOURCE=200809L" >/dev/null
	@cmake --build build-posix -j$(JOBS)
	bash tests/delivery/pipe_walkthrough.sh build-posix/tomb-proba

bench:
	@$(NEED) "make bench" build bench
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTOMB_BENCH=ON -DTOMB_TESTS=OFF >/dev/null
	@cmake --build build-bench -j$(JOBS)
	@bash bench/run.sh build-bench

FUZZ_SECONDS ?= 60
fuzz:
	@$(NEED) "make fuzz" build fuzz
	bash fuzz/run.sh $(FUZZ_SECONDS)

# The fresh tree may still hold the host's /dev and /proc mounted, if a run was cut short.
clean:
	rm -rf $(BUILD) build-san build-bench build-fuzz build-werror build-libcxx build-posix
	rm -rf --one-file-system build-fresh

# Delivery: the program, its manual page and the library under PREFIX (DESTDIR staged, as make
# install does elsewhere); the Debian packages, built by dpkg-buildpackage from a copy of the
# tree, in $(BUILD)/; the screen pictures in docs/.
PREFIX ?= /usr/local
.PHONY: install package screenshots
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

package:
	@$(NEED) "make package" build package
	@bash .ci/package $(BUILD)

# The drawing tool is built with the tests (it reads the screen with their libvterm wrapper).
screenshots:
	@$(NEED) "make screenshots" build test
	@$(CONFIGURE) -DTOMB_TESTS=ON >/dev/null
	@cmake --build $(BUILD) --target tomb-proba kepernyokep -j$(JOBS)
	"$(abspath $(BUILD))/kepernyokep" "$(abspath $(BUILD))/tomb-proba" docs

# Windows: a static .exe cross-built with mingw-w64, its tests under wine, and the zip a Windows
# user downloads.
.PHONY: windows test-windows windows-release clean-windows
windows:
	@$(NEED) "make windows" build windows
	@cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-windows -j$(JOBS)

test-windows:
	@$(NEED) "make test-windows" build test windows
	@cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release -DTOMB_TESTS=ON >/dev/null
	@cmake --build build-windows -j$(JOBS)
	JOBS=$(JOBS) bash tests/windows/run.sh build-windows

windows-release: windows
	@cmake --build build-windows --target windows-release

clean: clean-windows
clean-windows:
	rm -rf build-windows

# A fresh Debian: a minbase chroot with make alone, where make test and make run must do the rest.
.PHONY: test-fresh
test-fresh:
	@$(NEED) "make test-fresh" fresh
	bash .ci/fresh
