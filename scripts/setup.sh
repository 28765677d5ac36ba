#!/usr/bin/env bash
# Installs every build and test dependency on a Debian machine. Skips apt when all are present.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libmuparser-dev libjsoncpp-dev libminizip-dev zlib1g-dev
  libtinyxml2-dev libcurl4-openssl-dev libssl-dev libcpp-httplib-dev
  openjdk-17-jdk-headless
  libpng-dev libfreetype-dev fonts-wqy-microhei
  zip unzip python3
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all dependencies present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
