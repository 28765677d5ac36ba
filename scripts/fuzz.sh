#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (warnings as errors) and runs each for a bounded time
# (FUZZ_SECONDS, default 20).
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_EACH="${FUZZ_SECONDS:-20}"
BUILD=build/fuzz
if ! ls fuzz/*.cpp >/dev/null 2>&1; then
  echo "fuzz: no targets"
  exit 0
fi
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DFISHHALL_FUZZ=ON -DFISHHALL_TESTS=OFF -DFISHHALL_BENCH=OFF -DFISHHALL_HOST=OFF -DFISHHALL_WERROR=ON
cmake --build "$BUILD" --target fuzzers

for f in "$BUILD"/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus="$BUILD/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
  echo "fuzz: $name for ${SECONDS_EACH}s"
  "$f" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 "$corpus" "${seeds[@]}" 2>&1 | tail -n 3
done
echo "fuzz: all targets ran without a crash"
