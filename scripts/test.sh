#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
# the core and the Qt window, the core again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the core with its software extended type (plain
# and sanitized) and on 64-bit ARM under qemu-user, a short run of each fuzzer,
# and the Windows build with the core's tests and its window tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)

echo "== Core and window"
cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/debug -j"$jobs"
ctest --test-dir build/debug --output-on-failure -j"$jobs"

echo "== Core under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DSPORENIE_SANITIZE=ON -DSPORENIE_BUILD_UI=OFF >/dev/null
cmake --build build/sanitize -j"$jobs"
ctest --test-dir build/sanitize --output-on-failure -j"$jobs"

echo "== Core with the software extended type"
cmake -S . -B build/software -DCMAKE_BUILD_TYPE=Debug -DSPORENIE_SOFTWARE_EXTENDED=ON -DSPORENIE_BUILD_UI=OFF >/dev/null
cmake --build build/software -j"$jobs"
ctest --test-dir build/software --output-on-failure -j"$jobs"

echo "== Core with the software extended type under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/software-sanitize -DCMAKE_BUILD_TYPE=Debug -DSPORENIE_SOFTWARE_EXTENDED=ON -DSPORENIE_SANITIZE=ON \
  -DSPORENIE_BUILD_UI=OFF >/dev/null
cmake --build build/software-sanitize -j"$jobs"
ctest --test-dir build/software-sanitize --output-on-failure -j"$jobs"

echo "== Core on 64-bit ARM (aarch64 cross build, tests under qemu-user)"
cmake -S . -B build/aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DCMAKE_BUILD_TYPE=Release \
  -DSPORENIE_BUILD_UI=OFF >/dev/null
cmake --build build/aarch64 -j"$jobs"
ctest --test-dir build/aarch64 --output-on-failure -j"$jobs"

echo "== Fuzzers, a short run each"
bash fuzz/run.sh 12

echo "== Windows build under Wine"
sh ui/win32/test-windows.sh "$PWD/build/windows"
