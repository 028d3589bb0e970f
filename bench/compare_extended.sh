#!/usr/bin/env bash
# The x87 unit against the software extended type: builds the benchmark
# program twice, Release, on the x87 unit (the `bench` preset, build/bench/)
# and on the software type (the `bench-software` preset, build/bench-software/),
# and runs them back to back, alternating one repetition of each, ROUNDS times
# (default 10); then prints for every benchmark the median CPU time of each
# and the software's speed as a share of the hardware's, and for the schedule
# the period lines per second.
#
#   bench/compare_extended.sh [ROUNDS] [BENCHMARK FILTER]
set -euo pipefail
rounds=${1:-10}
filter=${2:-.}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/bench
for preset in bench bench-software; do
  (cd "$root" && cmake --preset "$preset" >/dev/null)
  cmake --build "$root/build/$preset" -j2 --target core_bench
done
declare -A programs=([core_bench]=$root/build/bench/bench/core_bench
                     [core_bench_software]=$root/build/bench-software/bench/core_bench)

results=$build/compare
rm -rf "$results"
mkdir -p "$results"
for ((round = 1; round <= rounds; ++round)); do
  for program in core_bench core_bench_software; do
    "${programs[$program]}" --benchmark_filter="$filter" --benchmark_format=json \
      --benchmark_out="$results/$program.$round.json" --benchmark_out_format=json >/dev/null 2>&1
  done
  echo "round $round of $rounds done" >&2
done

python3 - "$results" "$rounds" <<'PY'
import json, statistics, sys
folder, rounds = sys.argv[1], int(sys.argv[2])
times = {}   # name -> program -> [cpu ns]
rates = {}   # name -> program -> [items per second]
order = []
for program in ("core_bench", "core_bench_software"):
    for r in range(1, rounds + 1):
        for b in json.load(open(f"{folder}/{program}.{r}.json"))["benchmarks"]:
            name = b["name"]
            if name not in order:
                order.append(name)
            scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
            times.setdefault(name, {}).setdefault(program, []).append(b["cpu_time"] * scale)
            if "items_per_second" in b:
                rates.setdefault(name, {}).setdefault(program, []).append(b["items_per_second"])
print(f"{'benchmark':55} {'x87 ns':>12} {'software ns':>12} {'software speed':>15}")
for name in order:
    hw = statistics.median(times[name]["core_bench"])
    sw = statistics.median(times[name]["core_bench_software"])
    print(f"{name:55} {hw:12.1f} {sw:12.1f} {hw / sw:14.2f}x")
for name in order:
    if name in rates:
        hw = statistics.median(rates[name]["core_bench"])
        sw = statistics.median(rates[name]["core_bench_software"])
        print(f"{name}: period lines per second, x87 {hw / 1e6:.2f} M, software {sw / 1e6:.2f} M ({sw / hw:.2f}x)")
PY
