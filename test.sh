#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test headless.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
install_deps

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFLAVINKA_SANITIZE=ON -DFLAVINKA_TESTS=ON
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"
