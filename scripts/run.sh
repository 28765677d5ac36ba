#!/usr/bin/env bash
# Sets the machine up, builds the optimised host and the development servers, and plays the road
# from launch into a fishing room: the fake login and hall servers run in the background on
# 127.0.0.1 for a bounded time, the host launches the game on a fresh writable folder, taps the
# title screen once it shows, taps the centred room card of the lobby, holds a finger on the table
# for a few seconds (shots, hits and catches show in the servers' log) and runs a bounded number of
# frames; the servers are stopped at the end. The game reads its tables from devassets/, the
# development resource folder (the fish kinds the servers push); its pictures are the host's
# placeholders.
# Extra arguments go to the host and win over the defaults, e.g.
#   scripts/run.sh --screenshot docs/lobby.png@10
#   scripts/run.sh --frames 1200 --writable /tmp/my-device
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

BUILD=build/release
# The development servers live with the tests: configure with them, build only the two programs.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFISHHALL_TESTS=ON -DFISHHALL_SANITIZE=OFF >/dev/null
cmake --build "$BUILD" --target fishhall fishhall_devservers

FRAMES=1000       # 25 s of game time at 40 frames a second, played in real time
TAP_AT=6          # seconds: the title screen is up by then
ROOM_AT=10        # seconds: the lobby is open and its carousel at rest by then
ROOM_CARD=640,490 # the centred room card (design points, y up)
HOLD_AT=16        # seconds: the room has loaded and the table is up by then
HOLD_FOR=6        # seconds the finger stays on the table: the cannon fires at its interval
HOLD_POINT=640,500
SERVER_SECONDS=45 # the servers stop by themselves even if this script is killed

SERVER_LOG=$(mktemp /tmp/fishhall-devservers-XXXXXX.log)
"$BUILD/tests/support/devservers/fishhall_devservers" --config config/fishhall.json --seconds "$SERVER_SECONDS" \
  >"$SERVER_LOG" 2>&1 &
SERVERS=$!
stop_servers() {
  kill "$SERVERS" 2>/dev/null || true
  wait "$SERVERS" 2>/dev/null || true
  echo "--- development servers ---"
  cat "$SERVER_LOG"
  rm -f "$SERVER_LOG"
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

"$BUILD/host/fishhall" --settings config/fishhall.json --resources devassets --frames "$FRAMES" --tap "640,360@$TAP_AT" \
  --tap "$ROOM_CARD@$ROOM_AT" --hold "$HOLD_POINT@$HOLD_AT+$HOLD_FOR" "$@"
