#!/usr/bin/env bash
# Builds the fuzzers with clang++ (the `fuzz` preset) into build/fuzz/ and runs
# each target for SECONDS, one after the other on one core, starting from the
# seed corpus in fuzz/corpus/<target>/. New inputs collect in
# build/fuzz/corpus/<target>/, a failing input lands in
# build/fuzz/findings/<target>/ and the log in build/fuzz/logs/<target>.log.
# Exits non-zero on any finding.
#
#   fuzz/run.sh SECONDS [TARGET...]     (targets: str_to_float str_to_int float_to_str savings aux_calculator extended)
set -euo pipefail

if [[ $# -lt 1 || ! $1 =~ ^[0-9]+$ ]]; then
  echo "usage: $0 SECONDS [TARGET...]" >&2
  exit 2
fi
seconds=$1
shift
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  targets=(str_to_float str_to_int float_to_str savings aux_calculator extended)
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz
(cd "$root" && cmake --preset fuzz >/dev/null)
cmake --build "$build" -j2 --target "${targets[@]/%/_fuzzer}"

failed=()
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target" "$build/findings/$target" "$build/logs"
  log=$build/logs/$target.log
  echo "== $target: ${seconds} s"
  # A unit slower than 10 s counts as a hang; more than 2 GB of memory as a finding.
  if "$build/fuzz/${target}_fuzzer" "$build/corpus/$target" "$root/fuzz/corpus/$target" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$target/" >"$log" 2>&1; then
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
