#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, each build
# as its preset in CMakePresets.json says:
# the core and the Qt window, the core again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the core with its software extended type (plain
# and sanitized) and on 64-bit ARM under qemu-user, a short run of each fuzzer,
# the Windows build with the core's tests and its window tests under Wine, and
# the web page: the core's tests compiled to WebAssembly under Node, the page in
# chromium, firefox-esr and WebKitGTK.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)

echo "== Core and window"
cmake --preset debug >/dev/null
cmake --build --preset debug -j"$jobs"
ctest --preset debug -j"$jobs"

echo "== Core under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs"

# The core on its software extended type, plain and sanitized, and on 64-bit ARM under qemu-user.
for preset in software software-sanitize aarch64; do
  echo "== Core, preset $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  ctest --preset "$preset" -j"$jobs"
done

echo "== Fuzzers, a short run each"
bash fuzz/run.sh 12

echo "== Windows build under Wine"
sh ui/win32/test-windows.sh

echo "== Web page: the core's tests under Node, the page in chromium, firefox-esr and WebKitGTK"
cmake --preset web >/dev/null
cmake --build --preset web -j"$jobs"
ctest --preset web -j"$jobs"
