# The two commands a newcomer needs: `make run` and `make test`. Everything else is a step of theirs.
BUILD   ?= build
JOBS    ?= $(shell nproc)
NATIVE  := $(BUILD)/native
WINDOWS := $(BUILD)/windows
BENCH   := $(BUILD)/bench

.PHONY: test run bootstrap native windows dist bench fuzz kill-test clean

test: bootstrap native windows dist
	tools/test-all $(NATIVE) $(WINDOWS) $(JOBS)

run: bootstrap windows
	tools/run-vandel $(WINDOWS)/dist/Vandel.exe

bootstrap:
	tools/bootstrap

# Native: the portable core and its tests, with sanitizers and the fuzz targets (clang for libFuzzer);
# the benchmarks are compiled too, so that they keep building, but run only by `make bench`.
native:
	cmake -S . -B $(NATIVE) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
	  -DVANDREL_SANITIZE=ON -DVANDREL_FUZZ=ON -DVANDREL_BENCH=ON >/dev/null
	cmake --build $(NATIVE) -j $(JOBS)

# Windows: Vandel.exe and the Windows-side suite, cross-built with mingw-w64.
windows:
	cmake -S . -B $(WINDOWS) -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake >/dev/null
	cmake --build $(WINDOWS) -j $(JOBS)

# The per-user installer and the portable zip, made from dist/ into $(WINDOWS)/packages/.
dist: bootstrap windows
	tools/make-dist $(WINDOWS)

# Benchmarks report figures; they are an optimised native build of their own. The ratios against the
# document's targets come last, with the figures under Wine (completion, start-up time and memory).
bench: bootstrap windows
	cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DVANDREL_BENCH=ON >/dev/null
	cmake --build $(BENCH) -j $(JOBS) --target benchmarks ParseOnce ImportOnce DocumentMemory
	$(BENCH)/tests/bench/benchmarks
	tests/bench/ratios.sh $(BENCH)

# A longer fuzzing session than the short runs inside `make test`.
FUZZ_SECONDS ?= 300
fuzz: bootstrap native
	tools/fuzz-long $(NATIVE) $(FUZZ_SECONDS)

# The kill test at length: commands.xml saved in a loop under Wine and killed at random, KILL_TRIALS times
# (`make test` runs 30).
KILL_TRIALS ?= 500
kill-test: bootstrap windows
	tools/with-wine tests/kill/kill-test.sh $(KILL_TRIALS) $(WINDOWS)/tests/kill/SaveLoop.exe $(WINDOWS)/tests/kill/long

clean:
	rm -rf $(BUILD)
