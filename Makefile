# The two set-up commands are `make run` and `make test`; everything else here
# serves them.
BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_BENCH ?= build-bench
RUNDIR     ?= run
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

CMAKE_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all build test test-plain test-asan bench run deps clean

all: build

deps:
	@./tools/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

test: test-plain test-asan

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

$(BUILD_ASAN)/build.ninja: | deps
	cmake -S . -B $(BUILD_ASAN) $(CMAKE_FLAGS) -DT88_SANITIZE=ON

test-asan: $(BUILD_ASAN)/build.ninja
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	cd $(BUILD_ASAN) && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

$(BUILD_BENCH)/build.ninja: | deps
	cmake -S . -B $(BUILD_BENCH) -G Ninja -DCMAKE_BUILD_TYPE=Release -DT88_BENCH=ON

bench: $(BUILD_BENCH)/build.ninja
	cmake --build $(BUILD_BENCH) -j $(JOBS)
	@for b in $(BUILD_BENCH)/bench_*; do echo "== $$b"; $$b || exit 1; done

# The program keeps its files in $(RUNDIR)/, made and initialised on first use.
run: build
	@if [ ! -f $(RUNDIR)/TOPTN.DAT ]; then mkdir -p $(RUNDIR) && $(BUILD)/t88-data init $(RUNDIR); fi
	TXDATA=$(abspath $(RUNDIR)) TXPATH=$(abspath $(RUNDIR)) $(BUILD)/t88

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_BENCH)
