// Speed of the solver window's handler, the working text included: each
// unknown for the main window's defaults (deposit 113,4, rate 1 %, polrok, tax
// 19 %) over 60, 1 200 and 100 000 periods, in each convention. For the deposit,
// the count and the rate the goal is the final amount of that many periods, so
// that the count found is about that many. Built on the x87 unit (bench preset) and on
// the software extended type (bench-software).
#include <benchmark/benchmark.h>

#include <string>

#include "form/solver_form.h"
#include "spread.h"

namespace {

using namespace form::solver;

const core::FormatSettings kSlovak{",", "\xC2\xA0"};

Inputs Defaults(int timing, long periods) {
    Inputs in = OpenFromMainWindow("113,4", "1", "polrok", std::to_string(periods));
    in.timing = timing;
    return in;
}

void BM_Solve(benchmark::State& state, Sought sought) {
    const int timing = static_cast<int>(state.range(1));
    // The count's goal is the amount of one period fewer: the amount written to
    // 15 digits may lie a hair above the last period's own balance.
    Inputs in = Defaults(timing, sought == Sought::Count ? state.range(0) - 1 : state.range(0));
    const Outcome amount = Compute(in, kSlovak);
    in.goal = amount.answer;
    in.count = std::to_string(state.range(0));
    in.sought = sought;
    Outcome out;
    for (auto _ : state) {
        out = Compute(in, kSlovak);
        benchmark::DoNotOptimize(out.working.data());
    }
    if (!out.solved) state.SkipWithError(("no answer: " + out.message).c_str());
    state.SetLabel(std::string(kTimingItems[static_cast<std::size_t>(timing)]) + ": " + out.answer);
}

void Counts(benchmark::internal::Benchmark* b) {
    for (const long periods : {60L, 1200L, 100000L})
        for (const long timing : {0L, 1L, 2L}) b->Args({periods, timing});
    b->Unit(benchmark::kMicrosecond);
    WithSpread(b);
}

BENCHMARK_CAPTURE(BM_Solve, amount, Sought::Amount)->Apply(Counts);
BENCHMARK_CAPTURE(BM_Solve, deposit, Sought::Deposit)->Apply(Counts);
BENCHMARK_CAPTURE(BM_Solve, count, Sought::Count)->Apply(Counts);
BENCHMARK_CAPTURE(BM_Solve, rate, Sought::Rate)->Apply(Counts);

}  // namespace

BENCHMARK_MAIN();
