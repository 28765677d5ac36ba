#!/usr/bin/env bash
# Builds the optimised host and the development servers once, then plays every road (or the roads
# named) with scripts/run.sh and its check: each road's promised events must be in its log and no
# line may report a failure. Under --fast (the default) a road takes seconds; --real-time plays
# them at the speed of the phone. Roads run one after another, or side by side with --jobs N:
# each runs on a settings file of its own whose login, avatar and HTTP ports are moved up by 10
# for each slot, so the runs do not meet.
#
# --logs DIR keeps each road's whole output there (DIR/NAME.log).
#
#   scripts/roads_check.sh [--real-time] [--jobs N] [--settings FILE] [--logs DIR] [ROAD...]
set -euo pipefail
cd "$(dirname "$0")/.."

SPEED=(--fast)
JOBS=1
SETTINGS=config/fishhall.json
KEEP=
ROADS=()
while [ $# -gt 0 ]; do
  case "$1" in
    --real-time) SPEED=(); shift ;;
    --jobs) JOBS=${2:?--jobs needs a count}; shift 2 ;;
    --settings) SETTINGS=${2:?--settings needs a file}; shift 2 ;;
    --logs) KEEP=${2:?--logs needs a folder}; shift 2 ;;
    --help | -h) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "roads_check: unknown option $1" >&2; exit 2 ;;
    *) ROADS+=("$1"); shift ;;
  esac
done
if [ ${#ROADS[@]} -eq 0 ]; then
  for f in scripts/roads/*.sh; do ROADS+=("$(basename "$f" .sh)"); done
fi
[ "$JOBS" -ge 1 ] 2>/dev/null || { echo "roads_check: --jobs wants a count" >&2; exit 2; }

bash scripts/setup.sh
BUILD=build/release
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFISHHALL_TESTS=ON -DFISHHALL_SANITIZE=OFF >/dev/null
cmake --build "$BUILD" --target fishhall fishhall_devservers

if [ -n "$KEEP" ]; then mkdir -p "$KEEP"; fi
WORK=$(mktemp -d /tmp/fishhall-roads-XXXXXX)
trap 'rm -rf "$WORK"' EXIT

# The settings of slot N: every port of the file moved up by 10 * N.
settings_for_slot() {
  local slot=$1 out="$WORK/settings-$1.json"
  if [ "$slot" = 0 ]; then
    cp "$SETTINGS" "$out"
  else
    perl -pe 's/("(?:loginPort|avatarPort)"\s*:\s*)(\d+)/$1.($2+10*'"$slot"')/ge; s/(127\.0\.0\.1:)(\d+)/$1.($2+10*'"$slot"')/ge' \
      "$SETTINGS" >"$out"
  fi
  echo "$out"
}

play() {
  local road=$1 slot=$2 settings started status
  settings=$(settings_for_slot "$slot")
  started=$(date +%s)
  status=0
  bash scripts/run.sh --no-build --road "$road" --settings "$settings" ${SPEED[@]+"${SPEED[@]}"} \
    >"$WORK/$road.log" 2>&1 || status=$?
  if [ "$status" = 0 ]; then
    echo "roads_check: $road passed in $(($(date +%s) - started)) s: $(tail -n 1 "$WORK/$road.log" | sed 's/^run: //')"
  else
    echo "roads_check: $road FAILED (status $status) in $(($(date +%s) - started)) s:"
    grep -E '^run: ' "$WORK/$road.log" | sed 's/^/  /' || true
    touch "$WORK/$road.failed"
  fi
  if [ -n "$KEEP" ]; then cp "$WORK/$road.log" "$KEEP/$road.log"; fi
}

started=$(date +%s)
# Each slot plays one road at a time; a road waits for a free slot.
SLOT_PIDS=()
for road in "${ROADS[@]}"; do
  free=
  while [ -z "$free" ]; do
    for ((k = 0; k < JOBS; k++)); do
      pid=${SLOT_PIDS[$k]:-}
      if [ -z "$pid" ] || ! kill -0 "$pid" 2>/dev/null; then
        free=$k
        break
      fi
    done
    [ -n "$free" ] || wait -n || true
  done
  play "$road" "$free" &
  SLOT_PIDS[$free]=$!
done
wait
if ls "$WORK"/*.failed >/dev/null 2>&1; then
  echo "roads_check: failed: $(cd "$WORK" && ls ./*.failed | sed 's|^\./||; s/\.failed$//' | tr '\n' ' ')" >&2
  exit 1
fi
echo "roads_check: all ${#ROADS[@]} roads passed their checks in $(($(date +%s) - started)) s"
