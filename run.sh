#!/usr/bin/env bash
# Installs what is missing, builds, writes the demo content tree and starts the main program
# in its application folder.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
install_deps

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DFLAVINKA_TESTS=OFF
cmake --build build -j "$(nproc)"
cd build/app
exec ./Flavinka_chlorovka "$@"
