#!/usr/bin/env bash
# Sets the machine up, checks that every include looks down the layers, that the screens keep to
# the kit and that every C++ file follows .clang-format, builds the test configuration
# (AddressSanitizer + UBSan, warnings as errors) from scratch, runs the whole test suite, then runs
# each fuzz target for a short bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

# An include against the order of the layers fails the run before anything is built.
bash scripts/check_layers.sh
# So does a line that goes round the screen kit (a cast look-up, hand dispatch, a delegate added by
# hand, a bare z, the table's art or header in a screen, a copy of the screen-test fixture).
bash scripts/check_kit.sh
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

bash scripts/fuzz.sh
