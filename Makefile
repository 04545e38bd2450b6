# make run / make test / make install / make package / make bench / make fuzz wrap CMake, CTest
# and CPack.
BUILD ?= build
SAN_BUILD ?= build-asan
PREFIX ?= /usr/local
DESTDIR ?=
PACKAGE_DIR ?= $(BUILD)
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Most end-to-end tests wait on tmux far more than they compute, so the tests run three to a core
# (sixteen at most, so that a large machine does not start more terminals than it answers).
TEST_JOBS ?= $(shell n=$$(( $(JOBS) * 3 )); [ $$n -gt 16 ] && n=16; echo $$n)
FUZZ_SEED ?= 1
FUZZ_KEYS ?=
FUZZ_SECONDS ?= 60

.PHONY: all build program run install package test test-plain test-configured test-sanitized \
        sanitized-configured \
        sanitized-build bench fuzz libfuzz clean

all: build

# The program's build: a compiler, CMake and ncurses are all it needs. The tests are switched on
# in the same directory the first time make test asks for them.
$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

$(SAN_BUILD)/CMakeCache.txt:
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DVARNOK_SANITIZE=ON \
	  -DBUILD_TESTING=ON -DVARNOK_WERROR=ON

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

program: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target varnok

run: program
	$(BUILD)/varnok

# make install PREFIX=/usr DESTDIR=/tmp/stage: the program (stripped), its manual page, README,
# licence, changelog and bash completion under $(DESTDIR)$(PREFIX).
install: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target varnok varnok_man varnok_changelog
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian binary package (varnok_VERSION_ARCH.deb in $(PACKAGE_DIR)) of the same files under /usr.
package: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target varnok varnok_man varnok_changelog
	cd $(BUILD) && cpack -G DEB -B "$(abspath $(PACKAGE_DIR))"

# Every test as shipped (unit, end-to-end across terminal types and locales, install and package),
# then under AddressSanitizer and UndefinedBehaviorSanitizer the unit tests, the default
# end-to-end tests and a fixed-seed round of the key-stream fuzzer. The sanitized build is
# configured and compiled at the lowest priority from the start, beside the plain build and then
# its tests: it takes the processor time they leave (the plain build's configure and links run on
# one core, and most of the plain tests wait on tmux) without delaying them. Its output goes to a
# log, shown when it fails; when the plain build or its tests fail, or make is interrupted, it is
# stopped. It runs in a process group of its own, so that it can be stopped whole (or, before
# perl has made the group, perl alone), but in make's session: a session of its own would be
# scheduled as a peer of the tests' (Linux's autogroups), whatever its niceness. (perl is
# Debian's essential perl-base.)
test: test-configured
	@mkdir -p $(SAN_BUILD)
	@perl -e 'setpgrp(0, 0); exec @ARGV or die "$$ARGV[0]: $$!\n"' nice -n 19 $(MAKE) --no-print-directory \
	  sanitized-build > $(SAN_BUILD)/build.log 2>&1 & sanitized=$$!; \
	  stop="kill -TERM -$$sanitized 2>/dev/null || kill -TERM $$sanitized 2>/dev/null"; \
	  trap "$$stop; exit 130" INT TERM; \
	  ( cmake --build $(BUILD) -j $(JOBS) && $(PLAIN_CTEST) ) || \
	    { status=$$?; eval "$$stop"; wait $$sanitized; exit $$status; }; \
	  wait $$sanitized || { status=$$?; cat $(SAN_BUILD)/build.log; exit $$status; }; \
	  echo "The sanitized build, made beside the plain one and its tests: $(SAN_BUILD)/build.log"
	$(SANITIZED_CTEST)

PLAIN_CTEST = cd $(BUILD) && ctest --output-on-failure -j $(TEST_JOBS)
SANITIZED_CTEST = cd $(SAN_BUILD) && ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(TEST_JOBS)

test-plain: test-configured
	cmake --build $(BUILD) -j $(JOBS)
	$(PLAIN_CTEST)

# The tests' build treats warnings as errors (VARNOK_WERROR), as the CI does.
test-configured:
	@grep -qsx 'BUILD_TESTING:BOOL=ON' $(BUILD)/CMakeCache.txt && \
	  grep -qsx 'VARNOK_WERROR:BOOL=ON' $(BUILD)/CMakeCache.txt || \
	  cmake -S . -B $(BUILD) -DBUILD_TESTING=ON -DVARNOK_WERROR=ON $(CMAKE_FLAGS)

sanitized-configured: $(SAN_BUILD)/CMakeCache.txt
	@grep -qsx 'VARNOK_WERROR:BOOL=ON' $(SAN_BUILD)/CMakeCache.txt || cmake -S . -B $(SAN_BUILD) -DVARNOK_WERROR=ON

sanitized-build: sanitized-configured
	cmake --build $(SAN_BUILD) -j $(JOBS)

test-sanitized: sanitized-build
	$(SANITIZED_CTEST)

bench:
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DVARNOK_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-bench -j $(JOBS) --target varnok_bench
	$(BUILD)-bench/bench/varnok_bench

# make fuzz FUZZ_SEED=7 FUZZ_SECONDS=600 runs for the seconds (60 by default); FUZZ_KEYS=50000000
# also caps the keys, and whichever budget ends first ends the run.
fuzz: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target varnok_fuzz
	$(BUILD)/fuzz/varnok_fuzz --seed $(FUZZ_SEED) --seconds $(FUZZ_SECONDS) $(if $(FUZZ_KEYS),--keys $(FUZZ_KEYS))

# Coverage-guided: clang's libFuzzer over the same driver, FUZZ_SECONDS long.
libfuzz:
	cmake -S . -B $(BUILD)-libfuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVARNOK_LIBFUZZER=ON -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-libfuzz -j $(JOBS) --target varnok_libfuzzer
	mkdir -p $(BUILD)-libfuzz/corpus $(BUILD)-libfuzz/work
	cd $(BUILD)-libfuzz/work && ../fuzz/varnok_libfuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=4096 ../corpus

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(BUILD)-bench $(BUILD)-libfuzz
