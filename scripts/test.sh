#!/usr/bin/env bash
# Sets the machine up, checks that every include looks down the layers, that the screens keep to
# the kit and that every C++ file follows .clang-format, builds the test configuration
# (AddressSanitizer + UBSan, warnings as errors), runs the whole test suite, builds the optimised
# game and development servers with warnings as errors, plays every road under --fast on them and
# checks its events, then runs each fuzz target for a short bounded time.
#
# A second run builds only what changed (FISHHALL_CLEAN=1 removes the build folder first, as a
# fresh clone has none). Settings from the environment:
#   CMAKE_BUILD_PARALLEL_LEVEL  jobs of the builds, and of ctest unless CTEST_PARALLEL_LEVEL is set
#                               (default: the machine's cores)
#   FUZZ_SECONDS                seconds for each fuzz target (default 20; 0 runs none)
#   FUZZ_JOBS                   fuzz targets at once (see scripts/fuzz.sh)
#   ROADS                       0 skips the road check (scripts/roads_check.sh)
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
if [ "${FISHHALL_CLEAN:-0}" = 1 ]; then rm -rf "$BUILD"; fi
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFISHHALL_SANITIZE=ON -DFISHHALL_BENCH=OFF -DFISHHALL_WERROR=ON
cmake --build "$BUILD"

# A sanitizer report fails the run.
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
JOBS="${CTEST_PARALLEL_LEVEL:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}"
ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS" --timeout 300

# The optimised build that run.sh makes (the game and the development servers) must be free of
# warnings too: the optimiser finds some that the test build does not. It is run.sh's own build
# folder, so the road check below plays on what was just built.
RELEASE=build/release
cmake -S . -B "$RELEASE" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFISHHALL_TESTS=ON -DFISHHALL_SANITIZE=OFF \
  -DFISHHALL_BENCH=OFF -DFISHHALL_WERROR=ON
cmake --build "$RELEASE" --target fishhall fishhall_devservers

if [ "${ROADS:-1}" != 0 ]; then bash scripts/roads_check.sh; fi

bash scripts/fuzz.sh
