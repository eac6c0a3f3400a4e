# The two commands a new user needs: `make run` and `make test`; `make check`
# is the quicker everyday subset.
JOBS ?= $(shell nproc)
RELEASE := build/release
TESTING := build/test
BENCHING := build/bench
FUZZING := build/fuzz
TSAN := build/tsan
# On for what CI builds (`make test`): a new warning fails it.
WERROR ?= OFF

.PHONY: run check test test-build fuzz tsan bench build package translations clean deps deps-test

run: deps build
	./$(RELEASE)/ui/tavolin

build:
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVOLIN_TESTS=OFF -DTAVOLIN_WERROR=$(WERROR)
	cmake --build $(RELEASE) -j $(JOBS)

# The Debian packages (the service, and the window on it), in $(RELEASE)/package/, their contents listed and checked.
package:
	scripts/install-deps --package
	$(MAKE) --no-print-directory build
	cd $(RELEASE) && cpack
	sh tests/install/package_check.sh $$(ls -t $(RELEASE)/package/tavolin_*.deb | head -n 1) \
	    $$(ls -t $(RELEASE)/package/tavolin-service_*.deb | head -n 1)

# The test build: Debug with AddressSanitizer and UndefinedBehaviorSanitizer,
# warnings as errors.
test-build: deps-test
	cmake -S . -B $(TESTING) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVOLIN_SANITIZE=ON -DTAVOLIN_WERROR=ON
	cmake --build $(TESTING) -j $(JOBS)

# The everyday tests, in minutes: every test that needs no second sound
# server, no browser, no long soak and no quiet machine for a timing bound;
# the audio tests run on a private PulseAudio server. They start their own
# sound server and leave the user's alone. One test:
# `ctest --test-dir build/test -R <name>`.
EVERYDAY_SKIPS := ^(pipewire|browser|soak|timing)$$
check: test-build
	ctest --test-dir $(TESTING) --output-on-failure -j $(JOBS) -LE '$(EVERYDAY_SKIPS)'

# What CI runs: every ctest test (the audio tests on PulseAudio and on
# PipeWire, the page in Chromium, the soak, the timing bounds), the fuzzers,
# the threaded tests under ThreadSanitizer and the package, every build with
# warnings as errors.
test: test-build
	ctest --test-dir $(TESTING) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory fuzz
	$(MAKE) --no-print-directory tsan
	$(MAKE) --no-print-directory package WERROR=ON

# The tests labelled "threaded" again under ThreadSanitizer; any report fails
# them. One at a time: TSan slows the audio tests, whose timing checks want
# the CPU.
tsan: deps-test
	cmake -S . -B $(TSAN) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVOLIN_TSAN=ON -DTAVOLIN_WERROR=ON
	cmake --build $(TSAN) -j $(JOBS) --target threaded_tests
	TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/tests/tsan/tsan.supp" \
	ctest --test-dir $(TSAN) --output-on-failure -L threaded

# A minute of libFuzzer on each target, from scratch copies of the seeds so
# the committed ones stay as they are: the schedule file loader, opening and
# decoding any audio file, importing days off from any calendar file, then
# the bodies of the web API's requests. A
# crash, leak or hang fails the run and leaves the input in $(FUZZING)/. No
# clip needs half a gigabyte in one allocation.
fuzz: deps-test
	cmake -S . -B $(FUZZING) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTAVOLIN_FUZZ=ON -DTAVOLIN_TESTS=OFF -DTAVOLIN_WERROR=ON
	cmake --build $(FUZZING) -j $(JOBS) --target load_schedule_fuzz open_audio_fuzz import_ics_fuzz web_json_fuzz
	rm -rf $(FUZZING)/corpus && cp -r tests/fuzz/corpus $(FUZZING)/corpus
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	$(FUZZING)/tests/fuzz/load_schedule_fuzz $(FUZZING)/corpus -dict=tests/fuzz/schedule.dict \
	    -max_total_time=60 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
	    -artifact_prefix=$(FUZZING)/
	rm -rf $(FUZZING)/audio_corpus && cp -r tests/fuzz/audio_corpus $(FUZZING)/audio_corpus
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	$(FUZZING)/tests/fuzz/open_audio_fuzz $(FUZZING)/audio_corpus \
	    -max_total_time=60 -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512 -print_final_stats=1 \
	    -artifact_prefix=$(FUZZING)/audio-
	rm -rf $(FUZZING)/ics_corpus && cp -r tests/fuzz/ics_corpus $(FUZZING)/ics_corpus
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	$(FUZZING)/tests/fuzz/import_ics_fuzz $(FUZZING)/ics_corpus -dict=tests/fuzz/ics.dict \
	    -max_total_time=60 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
	    -artifact_prefix=$(FUZZING)/ics-
	rm -rf $(FUZZING)/web_json_corpus && cp -r tests/fuzz/web_json_corpus $(FUZZING)/web_json_corpus
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	$(FUZZING)/tests/fuzz/web_json_fuzz $(FUZZING)/web_json_corpus \
	    -max_total_time=60 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
	    -artifact_prefix=$(FUZZING)/web-json-

# Brings translations/*.ts up to date with the texts in the sources: new
# texts come in untranslated, texts gone from the sources go. The languages
# are CMakeLists.txt's TAVOLIN_LANGUAGES; English's file keeps only plurals.
LANGUAGES := $(shell sed -n 's/^set(TAVOLIN_LANGUAGES \(.*\))/\1/p' CMakeLists.txt)
LUPDATE := /usr/lib/qt6/bin/lupdate -locations none -no-obsolete -extensions cpp,h texts storage engine core service ui
translations: deps
	$(LUPDATE) -ts $(patsubst %,translations/tavolin_%.ts,$(LANGUAGES))
	$(LUPDATE) -pluralonly -ts translations/tavolin_en.ts

bench: deps-test
	cmake -S . -B $(BENCHING) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVOLIN_TESTS=OFF -DTAVOLIN_BENCH=ON
	cmake --build $(BENCHING) -j $(JOBS)
	cmake --build $(BENCHING) --target run-benchmarks

deps:
	scripts/install-deps

deps-test:
	scripts/install-deps --test

clean:
	rm -rf build
