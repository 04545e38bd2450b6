# make run / make test / make bench / make fuzz wrap CMake and CTest.
BUILD ?= build
SAN_BUILD ?= build-asan
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SEED ?= 1
FUZZ_KEYS ?= 10000000
FUZZ_SECONDS ?= 60

.PHONY: all build run test test-plain test-sanitized bench fuzz libfuzz clean

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD)

$(SAN_BUILD)/CMakeCache.txt:
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVARNOK_SANITIZE=ON

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/varnok

# The whole suite twice: as shipped, and under AddressSanitizer and UndefinedBehaviorSanitizer
# with a fixed-seed round of the key-stream fuzzer.
test: test-plain test-sanitized

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitized: $(SAN_BUILD)/CMakeCache.txt
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

bench:
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DVARNOK_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-bench -j $(JOBS) --target varnok_bench
	$(BUILD)-bench/bench/varnok_bench

# make fuzz FUZZ_SEED=7 FUZZ_KEYS=50000000 FUZZ_SECONDS=600: whichever budget ends first.
fuzz: build
	$(BUILD)/fuzz/varnok_fuzz --seed $(FUZZ_SEED) --keys $(FUZZ_KEYS) --seconds $(FUZZ_SECONDS)

# Coverage-guided: clang's libFuzzer over the same driver, FUZZ_SECONDS long.
libfuzz:
	cmake -S . -B $(BUILD)-libfuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVARNOK_LIBFUZZER=ON -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-libfuzz -j $(JOBS) --target varnok_libfuzzer
	mkdir -p $(BUILD)-libfuzz/corpus $(BUILD)-libfuzz/work
	cd $(BUILD)-libfuzz/work && ../fuzz/varnok_libfuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=4096 ../corpus

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(BUILD)-bench $(BUILD)-libfuzz
