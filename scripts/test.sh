#!/usr/bin/env bash
# Sets the machine up, checks that every include looks down the layers and that every C++ file
# follows .clang-format, builds the test configuration (AddressSanitizer + UBSan, warnings as
# errors) from scratch, runs the whole test suite, builds the optimised game and development servers
# with warnings as errors, then runs each fuzz target for a short bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

# An include against the order of the layers fails the run before anything is built.
bash scripts/check_layers.sh
# So does a C++ file that is not formatted as .clang-format says.
bash scripts/check_format.sh

BUILD=build/test
rm -rf "$BUILD"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFISHHALL_SANITIZE=ON -DFISHHALL_BENCH=OFF -DFISHHALL_WERROR=ON
cmake --build "$BUILD"

# A sanitizer report fails the run.
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" --timeout 300

# The optimised build that run.sh makes (the game and the development servers) must be free of
# warnings too: the optimiser finds some that the test build does not.
RELEASE=build/release-check
rm -rf "$RELEASE"
cmake -S . -B "$RELEASE" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFISHHALL_TESTS=ON -DFISHHALL_SANITIZE=OFF \
  -DFISHHALL_BENCH=OFF -DFISHHALL_WERROR=ON
cmake --build "$RELEASE" --target fishhall fishhall_devservers

bash scripts/fuzz.sh
