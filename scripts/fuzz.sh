#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (warnings as errors) and runs each for a bounded time
# (FUZZ_SECONDS, default 20; 0 builds them and runs none). The targets run side by side, at most
# FUZZ_JOBS at once: by default as many as the machine has cores (or CMAKE_BUILD_PARALLEL_LEVEL
# when set), and no more than one for each 2 GB of available memory (each may grow to 2 GB).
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
if [ "$SECONDS_EACH" = 0 ]; then
  echo "fuzz: FUZZ_SECONDS=0: the targets are built, none is run"
  exit 0
fi

jobs="${FUZZ_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}"
if [ -z "${FUZZ_JOBS:-}" ]; then
  memory_gb=$(awk '/^MemAvailable:/ {print int($2 / 1048576)}' /proc/meminfo 2>/dev/null || echo 0)
  by_memory=$((memory_gb / 2))
  [ "$by_memory" -ge 1 ] || by_memory=1
  [ "$jobs" -le "$by_memory" ] || jobs=$by_memory
fi
[ "$jobs" -ge 1 ] 2>/dev/null || jobs=1

LOGS=$(mktemp -d /tmp/fishhall-fuzz-XXXXXX)
trap 'rm -rf "$LOGS"' EXIT

# One target for its time; its last lines are printed when it ends, so runs side by side do not
# mix their output. A crash leaves the target's whole log and fails the run.
run_target() {
  local f=$1 name corpus status
  name=$(basename "$f")
  corpus="$BUILD/corpus/$name"
  mkdir -p "$corpus"
  local seeds=()
  [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
  status=0
  "$f" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 "$corpus" \
    ${seeds[@]+"${seeds[@]}"} >"$LOGS/$name.log" 2>&1 || status=$?
  if [ "$status" = 0 ]; then
    echo "fuzz: $name ran ${SECONDS_EACH}s: $(tail -n 1 "$LOGS/$name.log")"
  else
    echo "fuzz: $name FAILED (status $status):"
    cat "$LOGS/$name.log"
    touch "$LOGS/$name.failed"
  fi
}

targets=()
for f in "$BUILD"/fuzz/fuzz_*; do
  [ -x "$f" ] && targets+=("$f")
done
echo "fuzz: ${#targets[@]} targets for ${SECONDS_EACH}s each, $jobs at once"
started=$(date +%s)
running=0
for f in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_target "$f" &
  running=$((running + 1))
done
wait
if ls "$LOGS"/*.failed >/dev/null 2>&1; then
  echo "fuzz: failed: $(cd "$LOGS" && ls ./*.failed | sed 's|^\./||; s/\.failed$//' | tr '\n' ' ')"
  exit 1
fi
echo "fuzz: all ${#targets[@]} targets ran without a crash in $(($(date +%s) - started)) s"
