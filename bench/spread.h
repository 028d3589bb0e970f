// The statistics every benchmark here prints over its repetitions.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// Besides mean, median and deviation over the repetitions, the machine's noise
// shows in the fastest and the slowest run.
inline void WithSpread(benchmark::internal::Benchmark* b) {
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    b->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}
