#!/usr/bin/env bash
# Builds the optimised benchmarks, runs them all, and ends with one table of their goals:
# benchmark, figure, value, goal, verdict. Exits non-zero when a goal is missed or a program
# fails. The figures come from whatever machine runs this: on a shared, busy one they are noisy,
# so compare two builds side by side in one run before reading much into a single figure.
#
#   scripts/bench.sh [FILTER]    FILTER picks the programs by name, e.g. "table" for bench_table_frame
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

BUILD=build/bench
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFISHHALL_TESTS=OFF -DFISHHALL_BENCH=ON >/dev/null
cmake --build "$BUILD"

OUT=$(mktemp /tmp/fishhall-bench-XXXXXX.log)
trap 'rm -f "$OUT"' EXIT
failed=()
for b in "$BUILD"/bench/bench_*${1:-}*; do
  [ -x "$b" ] || continue
  echo "--- $(basename "$b")"
  if ! "$b" | tee -a "$OUT"; then failed+=("$(basename "$b")"); fi
done

echo
echo "Goals (measured on this machine just now; a shared machine's figures are noisy)"
grep '^goal: ' "$OUT" | sed 's/^goal: //' | awk -F' [|] ' '
  BEGIN { printf "%-18s %-72s %14s %14s  %s\n", "benchmark", "figure", "value", "goal", "verdict" }
  { printf "%-18s %-72s %14s %14s  %s\n", $1, $2, $3, $4, $5; if ($5 != "met") missed++ }
  END { printf "%d goals, %d missed\n", NR, missed; exit missed > 0 }' || failed+=("a goal")
if [ ${#failed[@]} -gt 0 ]; then
  echo "bench: missed or failed: ${failed[*]}" >&2
  exit 1
fi
