#!/usr/bin/env bash
# Builds the optimised benchmarks and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

BUILD=build/bench
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFISHHALL_TESTS=OFF -DFISHHALL_BENCH=ON
cmake --build "$BUILD"
for b in "$BUILD"/bench/bench_*; do
  [ -x "$b" ] && "$b"
done
