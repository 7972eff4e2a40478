#!/usr/bin/env bash
# Builds and runs every test: unit and behaviour tests natively (plain and with
# AddressSanitizer + UndefinedBehaviorSanitizer), then the browser tests.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh browser
jobs=$(nproc)

# Generated art, and the shop rooms drawn with it, must match their generator.
python3 tools/artgen/artgen.py --check
python3 tools/artgen/shop.py --rooms --check

cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/native -j"$jobs"
ctest --test-dir build/native --output-on-failure -j"$jobs"

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIXO_SANITIZE=ON >/dev/null
cmake --build build/asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j"$jobs"

# The fuzz targets under libFuzzer for a fixed number of inputs each, from the seeds and regressions.
tools/fuzz.sh quick

if [ -x tools/browser-test.sh ]; then
  tools/browser-test.sh
fi
