# A thin front for the CMake presets. Each target first installs the Debian packages that are missing.
#
#   make            build the game and the driver
#   make run        build and start the game; ARGS="--device tablet" passes options
#   make test       build and run the tests
#   make bench      build and run the benchmarks
#   make soak       long runs that try to break the game
#   make format     format the sources; `make check-format` only checks
#   make tidy       run clang-tidy
#   make install    install the game under PREFIX
#
# PRESET=dev, asan or tsan selects another build.

PRESET ?= default
PREFIX ?= /usr/local
BUILD := $(if $(filter default,$(PRESET)),build,build-$(PRESET))
SOURCES := find src tests benchmarks \( -name '*.cpp' -o -name '*.h' \) -print0

.PHONY: all run test bench soak format check-format tidy install setup clean
.NOTPARALLEL:

all: $(BUILD)/build.ninja
	cmake --build --preset $(PRESET) --target zezavedi zezavedi-driver

run: all
	$(BUILD)/zezavedi $(ARGS)

test: $(BUILD)/build.ninja
	cmake --build --preset $(PRESET)
	ctest --preset $(PRESET) --parallel $$(nproc) $(ARGS)

bench: $(BUILD)/build.ninja
	cmake --build --preset $(PRESET) --target benchmarks side-by-side
	$(BUILD)/benchmarks/benchmarks $(ARGS)
	$(BUILD)/benchmarks/side-by-side

soak: setup
	tools/soak.sh full

format: setup
	$(SOURCES) | xargs -0 -n 64 -P $$(nproc) clang-format -i

check-format: setup
	$(SOURCES) | xargs -0 -n 64 -P $$(nproc) clang-format --dry-run --Werror

# The fuzz preset is the one that compiles with clang, whose precompiled headers clang-tidy can read.
tidy: setup
	cmake --preset fuzz
	cmake --build --preset fuzz --target zezavedi-pch
	find src -name '*.cpp' -print0 | xargs -0 -n 4 -P $$(nproc) clang-tidy --quiet -p build-fuzz

install: all
	cmake --install $(BUILD) --prefix $(PREFIX)

setup:
	@tools/setup.sh

clean:
	rm -rf $(BUILD)

$(BUILD)/build.ninja: | setup
	cmake --preset $(PRESET)
