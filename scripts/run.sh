#!/usr/bin/env bash
# Sets the machine up, builds the optimised host and the development servers, and plays one road
# of the game against the development servers on 127.0.0.1: the servers run in the background for a
# bounded time, the host launches the game on a fresh device folder and plays the road's taps and
# holds, then everything stops by itself and the run's log is checked: every event the road names
# must be there, and no line may report a failure (a missing picture of the absent art aside).
# The game reads its tables from devassets/, the development resource folder; its pictures are
# the host's placeholders. Before the launch the start archive "h" (devassets/start/ sealed with
# the settings' archive password) is made into a folder of the run, which the host gets as a
# second resource folder, so the first launch unpacks it. A road that sets ROAD_SECOND_FRAMES
# launches the game a second time on the same device folder.
#
# Roads live in scripts/roads/NAME.sh; `scripts/run.sh --help` lists them and the options.
set -euo pipefail
CALLER_DIR=$PWD
cd "$(dirname "$0")/.."

# A path given on the command line, as seen from where run.sh was started.
from_caller() {
  case "$1" in
    /*) printf '%s\n' "$1" ;;
    *) printf '%s\n' "$CALLER_DIR/$1" ;;
  esac
}

roads_list() {
  local f
  for f in scripts/roads/*.sh; do
    printf '  %-12s %s\n' "$(basename "$f" .sh)" "$(ROAD_SUMMARY=; source "$f"; echo "$ROAD_SUMMARY")"
  done
}

usage() {
  cat <<EOF
usage: scripts/run.sh [--road NAME] [--fast] [--settings FILE] [--writable DIR] [--no-check]
                      [--no-build] [host options...]

Builds the optimised host and the development servers (build/release), starts the servers on the
ports of the settings file, plays the road and checks its log: the run exits non-zero when the host
fails, an event the road promises is missing, or a line reports a failure.

  --road NAME      the road to play (default: fishing); the roads are listed below
  --fast           frames run as fast as the host can on game time; the servers' timed pushes
                   follow the game's clock (a road takes seconds)
  --settings FILE  the settings file for the host and the servers (default: config/fishhall.json):
                   the login, avatar and HTTP ports come from it, so runs with different files can
                   play side by side
  --writable DIR   the device folder, kept at the end (default: a fresh one, removed at the end)
  --no-check       skip the check of the road's events and of its log
  --no-build       use the programs already built (no apt-get, no build)
  --help           this text

Host options (see build/release/host/fishhall --help) go to the host after the road's and win over
them: --frames N, --frame WxH, --tree, --frame-stats, --resources DIR, --screenshot FILE@S,
--tap X,Y@S, --hold X,Y@S+D, --back@S, --background@S, --foreground@S, --type TEXT@S,
--java NAME[:ARG]@S, --store ANSWER. A run given a --screenshot (and no --frames) ends once its
last screenshot is written, and its events are not checked.

Roads (scripts/roads/NAME.sh):
$(roads_list)
EOF
}

fail() {
  echo "run: $*" >&2
  exit 2
}

ROAD=fishing
SETTINGS=config/fishhall.json
WRITABLE=
FAST=0
CHECK=1
BUILD_FIRST=1
HOST_EXTRA=()
SHOTS=0
USER_FRAMES=0
while [ $# -gt 0 ]; do
  case "$1" in
    --help | -h) usage; exit 0 ;;
    --road | --settings | --writable)
      [ $# -ge 2 ] && [ -n "$2" ] || fail "$1 needs a value (see --help)"
      case "$1" in
        --road) ROAD=$2 ;;
        --settings) SETTINGS=$(from_caller "$2") ;;
        --writable) WRITABLE=$(from_caller "$2") ;;
      esac
      shift 2 ;;
    --fast) FAST=1; shift ;;
    --no-check) CHECK=0; shift ;;
    --no-build) BUILD_FIRST=0; shift ;;
    --frames | --frame | --resources | --screenshot | --tap | --hold | --type | --java | --store)
      [ $# -ge 2 ] || fail "$1 needs a value (see --help)"
      [ "$1" = --screenshot ] && SHOTS=1
      [ "$1" = --frames ] && USER_FRAMES=1
      HOST_EXTRA+=("$1" "$2")
      shift 2 ;;
    --tree | --frame-stats | --back@* | --background@* | --foreground@*) HOST_EXTRA+=("$1"); shift ;;
    *) fail "unknown option $1 (see --help)" ;;
  esac
done
if [ ! -f "scripts/roads/$ROAD.sh" ]; then
  fail "no road \"$ROAD\"; the roads are: $(cd scripts/roads && ls ./*.sh | sed 's|^\./||; s/\.sh$//' | tr '\n' ' ')"
fi
[ -f "$SETTINGS" ] || fail "no settings file $SETTINGS"

ROAD_EVENTS=()
ROAD_SERVER_ARGS=()
# shellcheck source=roads/fishing.sh
source "scripts/roads/$ROAD.sh"
for a in "${ROAD_HOST_ARGS[@]}"; do [ "$a" = --fast ] && FAST=1; done
if [ "$SHOTS" = 1 ] && [ "$USER_FRAMES" = 0 ]; then
  HOST_EXTRA+=(--until-last-shot)
  if [ "$CHECK" = 1 ]; then
    echo "run: the run ends at its last screenshot; the road's events are not checked"
    CHECK=0
  fi
fi

BUILD=build/release
if [ "$BUILD_FIRST" = 1 ]; then
  bash scripts/setup.sh
  # The development servers live with the tests: configure with them, build only the two programs.
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFISHHALL_TESTS=ON -DFISHHALL_SANITIZE=OFF >/dev/null
  cmake --build "$BUILD" --target fishhall fishhall_devservers
fi
HOST_PROGRAM="$BUILD/host/fishhall"
SERVERS_PROGRAM="$BUILD/tests/support/devservers/fishhall_devservers"
[ -x "$HOST_PROGRAM" ] && [ -x "$SERVERS_PROGRAM" ] || fail "the host and the servers are not built (run without --no-build)"
# The host's options are checked before anything starts.
"$HOST_PROGRAM" --check-options "${ROAD_HOST_ARGS[@]}" ${HOST_EXTRA[@]+"${HOST_EXTRA[@]}"} >/dev/null ||
  fail "the host refuses the options above"

# Everything the run makes lives in one folder, removed at the end: the start archive, the logs,
# the shared game clock and, unless --writable names one, the device folder.
RUN_DIR=$(mktemp -d /tmp/fishhall-run-XXXXXX)
SERVERS=
finish() {
  if [ -n "$SERVERS" ]; then
    kill "$SERVERS" 2>/dev/null || true
    wait "$SERVERS" 2>/dev/null || true
  fi
  rm -rf "$RUN_DIR"
}
trap finish EXIT
if [ -z "$WRITABLE" ]; then
  DEVICE="$RUN_DIR/device"
else
  DEVICE=$WRITABLE
fi
HOST_LOG="$RUN_DIR/host.log"
SERVER_LOG="$RUN_DIR/servers.log"
RUN_LOG="$RUN_DIR/run.log" # run.sh's own findings (the memory samples), checked with the others
: >"$HOST_LOG"
: >"$RUN_LOG"
note() { echo "$1" | tee -a "$RUN_LOG"; }

# The start archive, packaged with the game as the phone's app carries it.
PACKAGE="$RUN_DIR/package"
mkdir -p "$PACKAGE"
"$SERVERS_PROGRAM" --config "$SETTINGS" --assets devassets --make-archive "$PACKAGE/h"

# Under --fast the servers' timers run on the host's game time, shared through a file.
CLOCK_ARGS=()
if [ "$FAST" = 1 ]; then
  CLOCK_ARGS=(--game-clock "$RUN_DIR/game-clock")
fi
"$SERVERS_PROGRAM" --config "$SETTINGS" --seconds "$ROAD_SERVER_SECONDS" ${CLOCK_ARGS[@]+"${CLOCK_ARGS[@]}"} \
  ${ROAD_SERVER_ARGS[@]+"${ROAD_SERVER_ARGS[@]}"} >"$SERVER_LOG" 2>&1 &
SERVERS=$!

# Wait (at most 5 s) for the servers to listen before the game starts.
for _ in $(seq 50); do
  grep -q "login server on" "$SERVER_LOG" && break
  kill -0 "$SERVERS" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q "login server on" "$SERVER_LOG"; then
  echo "run: the development servers did not start:" >&2
  cat "$SERVER_LOG" >&2
  exit 1
fi

HOST_ARGS=(--settings "$SETTINGS" --resources devassets --resources "$PACKAGE" --writable "$DEVICE")
[ "$FAST" = 1 ] && HOST_ARGS+=(--fast)
HOST_ARGS+=(${CLOCK_ARGS[@]+"${CLOCK_ARGS[@]}"})

# One launch of the host; its output goes to the terminal and to the run's log.
launch() {
  local status
  set +e
  "$HOST_PROGRAM" "$@" 2>&1 | tee -a "$HOST_LOG"
  status=${PIPESTATUS[0]}
  set -e
  return "$status"
}

STATUS=0
if [ -n "${ROAD_SECOND_FRAMES:-}" ]; then
  echo "run: first launch on the device folder $DEVICE"
  launch "${HOST_ARGS[@]}" --frames "$ROAD_FRAMES" "${ROAD_HOST_ARGS[@]}" ${HOST_EXTRA[@]+"${HOST_EXTRA[@]}"} || STATUS=$?
  if [ "$STATUS" = 0 ]; then
    echo "run: second launch on the same device folder"
    launch "${HOST_ARGS[@]}" --frames "$ROAD_SECOND_FRAMES" ${ROAD_SECOND_HOST_ARGS[@]+"${ROAD_SECOND_HOST_ARGS[@]}"} ||
      STATUS=$?
  fi
elif [ "${ROAD_MEMORY_SAMPLES:-0}" != 1 ]; then
  launch "${HOST_ARGS[@]}" --frames "$ROAD_FRAMES" "${ROAD_HOST_ARGS[@]}" ${HOST_EXTRA[@]+"${HOST_EXTRA[@]}"} || STATUS=$?
else
  # A road that watches memory: the host runs in the background and its resident memory is read
  # every quarter of a second; the last line compares the samples of the run's second half (the
  # table is up long before, even when --fast plays the road in a few seconds).
  "$HOST_PROGRAM" "${HOST_ARGS[@]}" --frames "$ROAD_FRAMES" "${ROAD_HOST_ARGS[@]}" ${HOST_EXTRA[@]+"${HOST_EXTRA[@]}"} \
    >"$HOST_LOG" 2>&1 &
  HOST=$!
  tail -n +1 -f --pid="$HOST" "$HOST_LOG" &
  TAIL=$!
  SAMPLES=()
  ticks=0
  while kill -0 "$HOST" 2>/dev/null; do
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$HOST/status" 2>/dev/null || true)
    if [ -n "$rss" ]; then
      [ $((ticks % 20)) -eq 0 ] && note "memory: $((ticks / 4)) s: ${rss} kB resident"
      SAMPLES+=("$rss")
    fi
    sleep 0.25
    ticks=$((ticks + 1))
  done
  wait "$HOST" || STATUS=$?
  wait "$TAIL" || true
  half=$((${#SAMPLES[@]} / 2))
  if [ $((${#SAMPLES[@]} - half)) -ge 2 ]; then
    LATER=("${SAMPLES[@]:$half}")
    peak=$(printf '%s\n' "${LATER[@]}" | sort -n | tail -1)
    note "memory: over the run's second half from ${LATER[0]} kB to ${LATER[${#LATER[@]}-1]} kB (peak ${peak} kB), ${#LATER[@]} samples"
  fi
fi

kill "$SERVERS" 2>/dev/null || true
wait "$SERVERS" 2>/dev/null || true
SERVERS=
echo "--- development servers ---"
cat "$SERVER_LOG"

if [ "$STATUS" != 0 ]; then
  echo "run: the host exited with status $STATUS" >&2
  exit "$STATUS"
fi
[ "$CHECK" = 1 ] || exit 0

# The road's check: every event it names is in the host's or the servers' log, and no line says
# something failed. Lines about pictures of the game's art, which is not in the repository, are
# expected and pass.
PROBLEMS=0
for event in ${ROAD_EVENTS[@]+"${ROAD_EVENTS[@]}"}; do
  # "N*TEXT": TEXT at least N times.
  want=1
  text=$event
  if [[ "$event" =~ ^([0-9]+)\*(.*)$ ]]; then
    want=${BASH_REMATCH[1]}
    text=${BASH_REMATCH[2]}
  fi
  seen=$(cat "$HOST_LOG" "$SERVER_LOG" "$RUN_LOG" | grep -cF -- "$text" || true)
  if [ "$seen" -lt "$want" ]; then
    if [ "$want" = 1 ]; then
      echo "run: the road \"$ROAD\" missed the event: $text" >&2
    else
      echo "run: the road \"$ROAD\" missed the event: $text ($seen of $want times)" >&2
    fi
    PROBLEMS=$((PROBLEMS + 1))
  fi
done
BAD_LINE='failed|ERROR|has no row|has no rule row'
MISSING_ART='^(TextureCache: cannot read |missing picture |ParticleSystem: no description |ArmatureFactory: skeleton file )'
while IFS= read -r line; do
  echo "run: the road \"$ROAD\" logged: $line" >&2
  PROBLEMS=$((PROBLEMS + 1))
done < <(cat "$HOST_LOG" "$SERVER_LOG" | grep -E -- "$BAD_LINE" | grep -vE -- "$MISSING_ART" || true)
if [ "$PROBLEMS" != 0 ]; then
  echo "run: the road \"$ROAD\" failed its check: $PROBLEMS problem(s)" >&2
  exit 1
fi
echo "run: the road \"$ROAD\" passed its check: ${#ROAD_EVENTS[@]} events, no failure in its log"
