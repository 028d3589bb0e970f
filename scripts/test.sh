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

# Each stage's heading, and at the end how long each took: the README's table of
# the test command's time is made from these lines.
stage_names=()
stage_starts=()
stage() {
  echo "== $1"
  stage_names+=("$1")
  stage_starts+=("$SECONDS")
}
report_stages() {
  local i end
  echo "== Time per stage (s), $jobs jobs"
  for i in "${!stage_names[@]}"; do
    end=${stage_starts[$((i + 1))]:-$SECONDS}
    printf '%6d  %s\n' "$((end - stage_starts[i]))" "${stage_names[i]}"
  done
  printf '%6d  in all\n' "$SECONDS"
}

stage "Core and window"
cmake --preset debug >/dev/null
cmake --build --preset debug -j"$jobs"
ctest --preset debug -j"$jobs"

stage "Core under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs"

# The core on its software extended type, plain and sanitized, and on 64-bit ARM under qemu-user.
for preset in software software-sanitize aarch64; do
  stage "Core, preset $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  ctest --preset "$preset" -j"$jobs"
done

stage "Fuzzers, a short run each"
bash fuzz/run.sh 12

stage "Windows build under Wine"
sh ui/win32/test-windows.sh

stage "Web page: the core's tests under Node, the page in chromium, firefox-esr and WebKitGTK"
cmake --preset web >/dev/null
cmake --build --preset web -j"$jobs"
ctest --preset web -j"$jobs"

report_stages
