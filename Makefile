# Front door: `make run` builds and runs the report on the bundled example, `make test` builds
# and runs every test. Both configure CMake themselves.
BUILD ?= build
JOBS ?= $(shell nproc)
GENERATOR := $(if $(shell command -v ninja 2>/dev/null),-G Ninja,)

.PHONY: all run test package bench verify fuzz clean

all:
	cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: all
	cd examples && ../$(BUILD)/osszesito

# The Debian package, in $(BUILD): osszesito_VERSION_ARCH.deb
package: all
	cd $(BUILD) && cpack -G DEB

# Every test twice: an optimised build and one under AddressSanitizer and
# UndefinedBehaviorSanitizer; warnings are errors in both, as in CI.
test:
	cmake -S . -B $(BUILD)-test $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DOSSZESITO_WERROR=ON
	cmake --build $(BUILD)-test -j $(JOBS)
	ctest --test-dir $(BUILD)-test --output-on-failure -j $(JOBS)
	cmake -S . -B $(BUILD)-asan $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DOSSZESITO_WERROR=ON -DOSSZESITO_SANITIZE=ON
	cmake --build $(BUILD)-asan -j $(JOBS)
	ctest --test-dir $(BUILD)-asan --output-on-failure -j $(JOBS)

# The long proofs: every float through the number format, 10^8 tokens through the reader.
verify: all
	$(BUILD)/verify/kimerito_formatum
	$(BUILD)/verify/tokenek 100000000

# The fuzzer (clang, with AddressSanitizer and UndefinedBehaviorSanitizer) for SECONDS seconds,
# starting from the seed corpus; what it finds new is kept in $(BUILD)-fuzz/korpusz.
SECONDS ?= 60
fuzz:
	CXX=clang++ cmake -S . -B $(BUILD)-fuzz $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DOSSZESITO_SANITIZE=ON -DOSSZESITO_FUZZ=ON
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target adatfajl_fuzz
	mkdir -p $(BUILD)-fuzz/korpusz
	$(BUILD)-fuzz/fuzz/adatfajl_fuzz -max_total_time=$(SECONDS) -print_final_stats=1 \
	  $(BUILD)-fuzz/korpusz fuzz/corpus

# Micro-benchmarks, then the whole-process table (data files go to $TMPDIR/osszesito-bench).
bench:
	cmake -S . -B $(BUILD)-bench $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DOSSZESITO_BENCH=ON \
	  -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-bench -j $(JOBS)
	$(BUILD)-bench/bench/mikro --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	bench/run.sh $(BUILD)-bench

clean:
	rm -rf $(BUILD) $(BUILD)-*
