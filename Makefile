# Thin front for CMake: every real rule lives in CMakeLists.txt.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test test-x11 bench fuzz sanitize clean

all: build

build:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	@./$(BUILD)/tomb-proba

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

# The program in real terminal emulators on a virtual X display (Xvfb, xterm, kitty, alacritty).
test-x11: build
	bash tests/x11/run.sh $(BUILD)/tomb-proba

# The unit and whole-program tests once more under AddressSanitizer and UBSan.
sanitize:
	@cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DTOMB_SANITIZE=ON >/dev/null
	@cmake --build build-san -j$(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir build-san --output-on-failure -j$(JOBS)

bench:
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTOMB_BENCH=ON -DTOMB_TESTS=OFF >/dev/null
	@cmake --build build-bench -j$(JOBS)
	@bash bench/run.sh build-bench

FUZZ_SECONDS ?= 60
fuzz:
	bash fuzz/run.sh $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) build-san build-bench build-fuzz

# Delivery: the program and its manual page under PREFIX (DESTDIR staged, as make install does
# elsewhere), the Debian package in $(BUILD)/, and the screen pictures in docs/.
PREFIX ?= /usr/local
.PHONY: install package screenshots
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack -G DEB

screenshots: build
	./$(BUILD)/kepernyokep ./$(BUILD)/tomb-proba docs

# Windows: a static .exe cross-built with mingw-w64, and its tests under wine.
.PHONY: windows test-windows clean-windows
windows:
	@cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-windows -j$(JOBS)

test-windows: windows
	JOBS=$(JOBS) bash tests/windows/run.sh build-windows

clean: clean-windows
clean-windows:
	rm -rf build-windows
