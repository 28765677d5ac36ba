#!/usr/bin/env bash
# Sets the machine up, builds the optimised configuration and runs the host (the desktop stand-in
# for the phone). Arguments go to the host, e.g. scripts/run.sh --frames 400 --fast
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

BUILD=build/release
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFISHHALL_TESTS=OFF
cmake --build "$BUILD" --target fishhall
exec "$BUILD/host/fishhall" "$@"
