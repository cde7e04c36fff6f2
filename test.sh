#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test headless.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
install_deps share

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFLAVINKA_SANITIZE=ON -DFLAVINKA_TESTS=ON \
  -DFLAVINKA_SHARED_LIBS=ON
cmake --build build-test -j "$jobs"
# The tests that run the program from the school's file server get a real SMB share; where it
# cannot be had they say why in one line and the rest runs.
eval "$(scripts/share.sh up)"
trap 'scripts/share.sh down' EXIT
ctest --test-dir build-test --output-on-failure -j "$jobs" 2>&1 | tee build-test/ctest.log

# Every reader of outside files under libFuzzer (clang), 120 s in all on our seed corpora; a
# crash, a sanitizer report, a leak or a hang in any target fails the script. New inputs go to
# the build folder, so the seed corpora stay as committed.
CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build-fuzz -j "$jobs"
scripts/fuzz.sh build-fuzz 120

# One closing line for whoever reads the end of the log: the unit test programs' tally.
summary=$(grep -E "tests passed, [0-9]+ tests failed out of [0-9]+" build-test/ctest.log | tail -n 1)
total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
failed=$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$summary")
echo "$((total - failed)) passed, $failed failed"
