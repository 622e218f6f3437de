# Front door: `make run` builds the program and runs the report on the bundled example, `make test`
# builds and runs every test; plain `make` builds the programs. Each target configures CMake
# itself, from the presets of CMakePresets.json (`cmake --preset NAME` builds the same); `make
# help` lists them all.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
DESTDIR ?=
GENERATOR := $(if $(shell command -v ninja 2>/dev/null),-G Ninja,)
B := $(abspath $(BUILD))
# Windows: Debian's MinGW-w64 cross compiler and Wine, when installed.
MINGW := $(shell command -v x86_64-w64-mingw32-g++-posix 2>/dev/null)
WINE := $(firstword $(shell command -v wine64 2>/dev/null) $(wildcard /usr/lib/wine/wine64))
WINESERVER := $(firstword $(shell command -v wineserver 2>/dev/null) $(wildcard /usr/lib/wine/wineserver64))

.PHONY: help all run install uninstall package test bench bench-osszevet verify fuzz fuzz-elokeszito \
  fuzz-munkafuzet windows \
  windows-test kulonbseg exportok clean
.DEFAULT_GOAL := all

help:
	@echo 'make run        build the program alone and print the report for examples/adat.txt'
	@echo 'make test       every test with warnings as errors: optimised, sanitized, Windows (Wine)'
	@echo 'make           build both programs, their manual pages and documents (in BUILD=$(BUILD))'
	@echo 'make install    install what make built under PREFIX=$(PREFIX), into DESTDIR if set'
	@echo 'make uninstall  remove exactly what make install installed, and the directories it made'
	@echo 'make package    build the Debian package in $(BUILD)-csomag'
	@echo 'make bench      the micro-benchmarks and the whole-process table (data in $$TMPDIR)'
	@echo 'make bench-osszevet REF=COMMIT  this build and the commit'"'"'s side by side, and instructions per score'
	@echo 'make verify     every float through the number format and, in exponent notation, the reader; 10^8 tokens'
	@echo 'make fuzz       the fuzzer (clang) for SECONDS=$(SECONDS) seconds from the seed corpus'
	@echo 'make fuzz-elokeszito  the same for the data preparer'
	@echo 'make fuzz-munkafuzet  the same for its workbook reader (.xlsx, .ods)'
	@echo 'make kulonbseg  FILES=$(FILES) random sheets in every export shape through the preparer'
	@echo 'make exportok   the LibreOffice and Gnumeric exports in tests/exportok made anew'
	@echo 'make windows    cross-build both programs for 64-bit Windows (MinGW-w64), and the zip'
	@echo 'make windows-test  cross-build the tests and run them under Wine'
	@echo 'make clean      remove BUILD and the other build directories beside it'

# The program alone needs only CMake and a C++20 compiler: no test framework.
CONFIGURE := cmake --preset release -B $(B) $(GENERATOR) -DCMAKE_INSTALL_PREFIX=$(PREFIX)

# The packages each front-door target needs, installed where missing (packaging/fuggosegek.sh).
FUGGOSEGEK := bash packaging/fuggosegek.sh

all:
	$(CONFIGURE)
	cmake --build $(B) -j $(JOBS)

run:
	@$(FUGGOSEGEK) run
	$(CONFIGURE)
	cmake --build $(B) -j $(JOBS) --target osszesito
	cd examples && $(B)/osszesito

# Installs what `make` built and never builds, so that `make && sudo make install` leaves no file
# of root's in the build tree; the uninstall removes exactly what the install put there.
install:
	@bash packaging/telepites.sh telepit $(B) "$(DESTDIR)" $(PREFIX)

uninstall:
	@bash packaging/telepites.sh eltavolit $(B) "$(DESTDIR)" $(PREFIX)

# The Debian package, staged in a build tree of its own ($(BUILD)-csomag), so that its install
# never touches the manifest make uninstall reads: osszesito_VERSION_ARCH.deb there.
package:
	cmake --preset csomag -B $(B)-csomag $(GENERATOR)
	cmake --build $(B)-csomag -j $(JOBS)
	cd $(B)-csomag && cpack -G DEB

# Every test twice: an optimised build and one under AddressSanitizer and
# UndefinedBehaviorSanitizer; warnings are errors in both, as in CI.
test:
	@$(FUGGOSEGEK) test
	@echo '== optimised build =='
	cmake --preset test -B $(B)-test $(GENERATOR)
	cmake --build $(B)-test -j $(JOBS)
	ctest --test-dir $(B)-test --output-on-failure -j $(JOBS)
	@echo '== AddressSanitizer + UndefinedBehaviorSanitizer build =='
	cmake --preset asan -B $(B)-asan $(GENERATOR)
	cmake --build $(B)-asan -j $(JOBS)
	ctest --test-dir $(B)-asan --output-on-failure -j $(JOBS)
	@if [ -n "$(MINGW)" ] && [ -n "$(WINE)" ]; then \
	  echo '== Windows build, tests under Wine =='; $(MAKE) --no-print-directory windows-test; \
	else \
	  echo '== Windows build skipped: it needs g++-mingw-w64-x86-64-posix and wine64 =='; \
	  [ -z "$$OSSZESITO_WINDOWS_KELL" ]; \
	fi

# Both programs, statically linked so that they need no DLL beyond the system's, and the zip
# that carries them: $(BUILD)-windows/osszesito-VERSION-win64.zip.
windows:
	cmake --preset windows -B $(B)-windows $(GENERATOR)
	cmake --build $(B)-windows -j $(JOBS)
	cd $(B)-windows && cpack -G ZIP

# The unit tests, the fuzz corpus and the Windows end-to-end cases under Wine: one prefix, made
# before the build lists the tests, and one wineserver for the whole run, stopped after it. Now
# and then a Wine process ends at once without any output (once in nine runs of the suite here,
# in a test that then passed 60 times alone): a failed test runs once more, and only a test that
# fails twice fails the suite. Both runs show in the log.
windows-test: export WINEDEBUG := -all
windows-test: export WINEPREFIX := $(B)-windows-test/wineprefix
windows-test:
	cmake --preset windows-test -B $(B)-windows-test $(GENERATOR)
	mkdir -p $$WINEPREFIX
	$(WINESERVER) -k 2>/dev/null || true
	$(WINESERVER) -p
	$(WINE) cmd /c exit >/dev/null 2>&1 || true
	cmake --build $(B)-windows-test -j $(JOBS) || { $(WINESERVER) -k; exit 1; }
	ctest --test-dir $(B)-windows-test --output-on-failure -j $(JOBS) --repeat until-pass:2; \
	  r=$$?; $(WINESERVER) -k; exit $$r

# This build of the report and another side by side (REF: a commit, a tag, a branch; its tree
# from git archive, built in $(BUILD)-bench-ref): alternate runs, pinned, paired ratios, and
# cachegrind's instructions per score (needs valgrind). The other build starts from nothing each
# time: git archive gives its files the commit's time, so that an older commit's sources would
# look older than the objects an earlier REF left, and those would be taken for its own.
REF ?= HEAD
bench-osszevet:
	cmake --preset bench -B $(B)-bench $(GENERATOR)
	cmake --build $(B)-bench -j $(JOBS) --target osszesito adatgen meres
	rm -rf $(B)-bench-ref-forras $(B)-bench-ref && mkdir -p $(B)-bench-ref-forras
	git archive $(REF) | tar -x -C $(B)-bench-ref-forras
	cmake --preset bench -S $(B)-bench-ref-forras -B $(B)-bench-ref $(GENERATOR)
	cmake --build $(B)-bench-ref -j $(JOBS) --target osszesito
	bench/osszevet.sh $(B)-bench $(B)-bench-ref

# The long proofs: every float through the number format, 10^8 tokens through the reader.
verify:
	cmake --preset verify -B $(B)-verify $(GENERATOR)
	cmake --build $(B)-verify -j $(JOBS)
	$(B)-verify/verify/kimerito_formatum
	$(B)-verify/verify/kitevos_alakok
	$(B)-verify/verify/tokenek 100000000

# The fuzzers (clang, with AddressSanitizer and UndefinedBehaviorSanitizer) for SECONDS seconds,
# each from its seed corpus; what they find new is kept in $(BUILD)-fuzz/korpusz*. fuzz: the
# report's reader and format; fuzz-elokeszito: the data preparer, exports of any bytes guessed
# and converted, every row proved; fuzz-munkafuzet: its workbook reader, the zip container and
# sheets' XML put into a valid workbook.
SECONDS ?= 60
fuzz: FUZZ_CEL := adatfajl_fuzz
fuzz: FUZZ_KORPUSZ := corpus
fuzz-elokeszito: FUZZ_CEL := elokeszito_fuzz
fuzz-elokeszito: FUZZ_KORPUSZ := corpus_elokeszito
fuzz-munkafuzet: FUZZ_CEL := munkafuzet_fuzz
fuzz-munkafuzet: FUZZ_KORPUSZ := corpus_munkafuzet
fuzz fuzz-elokeszito fuzz-munkafuzet:
	cmake --preset fuzz -B $(B)-fuzz $(GENERATOR)
	cmake --build $(B)-fuzz -j $(JOBS) --target $(FUZZ_CEL)
	mkdir -p $(B)-fuzz/korpusz-$(FUZZ_CEL)
	$(B)-fuzz/fuzz/$(FUZZ_CEL) -max_total_time=$(SECONDS) -print_final_stats=1 \
	  $(B)-fuzz/korpusz-$(FUZZ_CEL) fuzz/$(FUZZ_KORPUSZ)

# The preparer's promise on random sheets, longer than make test runs it: every export shape of
# FILES sheets, each row the report would print compared with what the sheet says.
FILES ?= 1000000
SEED ?= 1
kulonbseg:
	cmake --preset test -B $(B)-test $(GENERATOR)
	cmake --build $(B)-test -j $(JOBS) --target elokeszito_kulonbseg
	$(B)-test/tests/elokeszito_kulonbseg $(FILES) $(SEED)

# The real programs' exports that the tests read, made anew (needs libreoffice-calc-nogui,
# gnumeric and the hu_HU.UTF-8 locale; see tests/exportok/keszit.sh).
exportok:
	bash tests/exportok/keszit.sh

# Micro-benchmarks, then the whole-process table (data files go to $TMPDIR/osszesito-bench). A
# build without hardening runs beside the hardened one, to show what the hardening costs.
bench:
	cmake --preset bench -B $(B)-bench $(GENERATOR)
	cmake --build $(B)-bench -j $(JOBS)
	cmake --preset bench-plain -B $(B)-bench-plain $(GENERATOR)
	cmake --build $(B)-bench-plain -j $(JOBS) --target osszesito
	$(B)-bench/bench/mikro --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
	PLAIN=$(B)-bench-plain/osszesito bench/run.sh $(B)-bench

clean:
	rm -rf $(B) $(B)-*
