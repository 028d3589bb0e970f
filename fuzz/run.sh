#!/usr/bin/env bash
# Builds the fuzzers with clang++ (the `fuzz` preset) into build/fuzz/ and runs
# each target for SECONDS, one per core side by side (JOBS of them, all cores
# unless set), starting from the seed corpus in fuzz/corpus/<target>/. New inputs collect in
# build/fuzz/corpus/<target>/, a failing input lands in
# build/fuzz/findings/<target>/ and the log in build/fuzz/logs/<target>.log.
# Exits non-zero on any finding.
#
#   [JOBS=n] fuzz/run.sh SECONDS [TARGET...]     (every target the build has unless named)
set -euo pipefail

if [[ $# -lt 1 || ! $1 =~ ^[0-9]+$ ]]; then
  echo "usage: $0 SECONDS [TARGET...]" >&2
  exit 2
fi
seconds=$1
shift
targets=("$@")
jobs=${JOBS:-$(nproc)}

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz
(cd "$root" && cmake --preset fuzz >/dev/null)
# The targets are the ones fuzz/CMakeLists.txt lists for this machine.
if [[ ${#targets[@]} -eq 0 ]]; then
  mapfile -t targets < <(cmake --build "$build" --target help | sed -n 's/^\.\.\. \(.*\)_fuzzer$/\1/p')
fi
cmake --build "$build" -j"$jobs" --target "${targets[@]/%/_fuzzer}"

# One target's run; its log in build/fuzz/logs/<target>.log, its status in .status.
fuzz_one() {
  local target=$1 log=$build/logs/$1.log status=0
  mkdir -p "$build/corpus/$target" "$build/findings/$target"
  # A unit slower than 10 s counts as a hang; more than 2 GB of memory as a finding.
  "$build/fuzz/${target}_fuzzer" "$build/corpus/$target" "$root/fuzz/corpus/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target/" >"$log" 2>&1 || status=$?
  echo "$status" >"$build/logs/$target.status"
}

mkdir -p "$build/logs"
running=0
for target in "${targets[@]}"; do
  if ((running >= jobs)); then
    wait -n || true
    running=$((running - 1))
  fi
  fuzz_one "$target" &
  running=$((running + 1))
done
wait

failed=()
for target in "${targets[@]}"; do
  log=$build/logs/$target.log
  echo "== $target: ${seconds} s"
  if [[ $(cat "$build/logs/$target.status") == 0 ]]; then
    grep -E '^#[0-9]+[[:space:]].*cov: ' "$log" | tail -1 || true
    grep -E '^(Done |stat::number_of_executed_units|stat::new_units_added|stat::peak_rss_mb)' "$log" || true
  else
    echo "FINDING in $target; see $log and $build/findings/$target/"
    grep -E 'PROPERTY BROKEN|ERROR: |SUMMARY: |runtime error' "$log" | head -5 || true
    failed+=("$target")
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "findings in: ${failed[*]}" >&2
  exit 1
fi
