#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
# the core and the Qt window, the core again under AddressSanitizer and
# UndefinedBehaviorSanitizer, a short run of each fuzzer, and the Windows
# build with the core's tests and its window tests under Wine, and the web page:
# the core's tests compiled to WebAssembly under Node, the page in chromium.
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

echo "== Fuzzers, a short run each"
bash fuzz/run.sh 12

echo "== Windows build under Wine"
sh ui/win32/test-windows.sh "$PWD/build/windows"

echo "== Web page: the core's tests under Node, the page in chromium"
emcmake cmake -S . -B build/web >/dev/null
cmake --build build/web -j"$jobs"
ctest --test-dir build/web --output-on-failure -j"$jobs"
