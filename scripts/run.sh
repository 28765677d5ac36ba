#!/usr/bin/env bash
# Sets the machine up, builds the optimised host and the development servers, and plays one road
# of the game against the development servers on 127.0.0.1: the servers run in the background for a
# bounded time, the host launches the game on a fresh writable folder and plays the road's taps and
# holds, then everything stops by itself. The game reads its tables from devassets/, the
# development resource folder; its pictures are the host's placeholders. Before the launch the
# start archive "h" (devassets/start/ sealed with the settings' archive password) is made into the
# build folder, which the host gets as a second resource folder, so the first launch unpacks it.
# A road that sets ROAD_SECOND_FRAMES launches the game a second time on the same device folder.
#
#   scripts/run.sh [--road NAME] [host options...]
#
# Roads live in scripts/roads/NAME.sh (fishing, the default: login, lobby, a table with shots and
# catches). Extra arguments go to the host and win over the road's, e.g.
#   scripts/run.sh --screenshot docs/lobby.png@9
#   scripts/run.sh --road fishing --frames 1200 --writable /tmp/my-device
set -euo pipefail
cd "$(dirname "$0")/.."

ROAD=fishing
if [ "${1:-}" = "--road" ]; then
  ROAD="${2:?--road needs a name}"
  shift 2
fi
if [ ! -f "scripts/roads/$ROAD.sh" ]; then
  echo "run: no road \"$ROAD\"; the roads are: $(cd scripts/roads && ls *.sh | sed 's/\.sh$//' | tr '\n' ' ')" >&2
  exit 2
fi
# shellcheck source=roads/fishing.sh
source "scripts/roads/$ROAD.sh"

bash scripts/setup.sh

BUILD=build/release
# The development servers live with the tests: configure with them, build only the two programs.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFISHHALL_TESTS=ON -DFISHHALL_SANITIZE=OFF >/dev/null
cmake --build "$BUILD" --target fishhall fishhall_devservers

# The start archive, packaged with the game as the phone's app carries it.
PACKAGE="$BUILD/package"
mkdir -p "$PACKAGE"
"$BUILD/tests/support/devservers/fishhall_devservers" --config config/fishhall.json --assets devassets \
  --make-archive "$PACKAGE/h"

SERVER_LOG=$(mktemp /tmp/fishhall-devservers-XXXXXX.log)
"$BUILD/tests/support/devservers/fishhall_devservers" --config config/fishhall.json --seconds "$ROAD_SERVER_SECONDS" \
  ${ROAD_SERVER_ARGS[@]+"${ROAD_SERVER_ARGS[@]}"} >"$SERVER_LOG" 2>&1 &
SERVERS=$!
stop_servers() {
  kill "$SERVERS" 2>/dev/null || true
  wait "$SERVERS" 2>/dev/null || true
  echo "--- development servers ---"
  cat "$SERVER_LOG"
  rm -f "$SERVER_LOG"
  if [ -n "${DEVICE:-}" ]; then rm -rf "$DEVICE"; fi
}
trap stop_servers EXIT

# Wait (at most 5 s) for the servers to listen before the game starts.
for _ in $(seq 50); do
  grep -q "login server on" "$SERVER_LOG" && break
  if ! kill -0 "$SERVERS" 2>/dev/null; then
    echo "run: the development servers did not start:" >&2
    exit 1
  fi
  sleep 0.1
done
grep -q "login server on" "$SERVER_LOG" || { echo "run: the development servers are not listening" >&2; exit 1; }

if [ -n "${ROAD_SECOND_FRAMES:-}" ]; then
  DEVICE=$(mktemp -d /tmp/fishhall-device-XXXXXX)
  echo "run: first launch on the device folder $DEVICE"
  "$BUILD/host/fishhall" --settings config/fishhall.json --resources devassets --resources "$PACKAGE" \
    --writable "$DEVICE" --frames "$ROAD_FRAMES" "${ROAD_HOST_ARGS[@]}" "$@"
  echo "run: second launch on the same device folder"
  "$BUILD/host/fishhall" --settings config/fishhall.json --resources devassets --resources "$PACKAGE" \
    --writable "$DEVICE" --frames "$ROAD_SECOND_FRAMES" ${ROAD_SECOND_HOST_ARGS[@]+"${ROAD_SECOND_HOST_ARGS[@]}"}
  exit
fi
if [ "${ROAD_MEMORY_SAMPLES:-0}" != 1 ]; then
  "$BUILD/host/fishhall" --settings config/fishhall.json --resources devassets --resources "$PACKAGE" --frames "$ROAD_FRAMES" \
    "${ROAD_HOST_ARGS[@]}" "$@"
  exit
fi
# A road that watches memory: the host runs in the background and its resident memory is read
# every quarter of a second; the last line compares the samples of the run's second half (the
# table is up long before, even when --fast plays the road in a few seconds).
"$BUILD/host/fishhall" --settings config/fishhall.json --resources devassets --resources "$PACKAGE" --frames "$ROAD_FRAMES" \
  "${ROAD_HOST_ARGS[@]}" "$@" &
HOST=$!
SAMPLES=()
ticks=0
while kill -0 "$HOST" 2>/dev/null; do
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$HOST/status" 2>/dev/null || true)
  if [ -n "$rss" ]; then
    [ $((ticks % 20)) -eq 0 ] && echo "memory: $((ticks / 4)) s: ${rss} kB resident"
    SAMPLES+=("$rss")
  fi
  sleep 0.25
  ticks=$((ticks + 1))
done
STATUS=0
wait "$HOST" || STATUS=$?
half=$((${#SAMPLES[@]} / 2))
if [ $((${#SAMPLES[@]} - half)) -ge 2 ]; then
  LATER=("${SAMPLES[@]:$half}")
  first=${LATER[0]}
  last=${LATER[${#LATER[@]}-1]}
  peak=$(printf '%s\n' "${LATER[@]}" | sort -n | tail -1)
  echo "memory: over the run's second half from ${first} kB to ${last} kB (peak ${peak} kB), ${#LATER[@]} samples"
fi
exit "$STATUS"
