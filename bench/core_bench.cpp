// Speed of the calculation core: the savings schedule in period lines per
// second, the number routines and Power per call, and the extended type's own
// operations per call. Built twice where the x87 unit is there: core_bench on
// the unit, core_bench_software on the software extended type.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/number_text.h"
#include "core/power.h"
#include "core/savings.h"
#include "spread.h"

namespace {

using namespace core;

// A Slovak user's separators: decimal comma, no-break space for grouping.
const FormatSettings kSlovak{",", "\xC2\xA0"};

// Keeps every line, as the output box does.
class KeptLines final : public SavingsOutput {
public:
    void Clear() override { lines.clear(); }
    void AddLine(std::string line) override { lines.push_back(std::move(line)); }
    void ShowMessage(std::string_view text) override { message = text; }
    std::vector<std::string> lines;
    std::string message;
};

// The window's defaults (deposit 113,4, rate 1, polrok) with the count as the
// argument: 60 is the default, 100 000 the largest count the schedule takes.
void BM_SavingsSchedule(benchmark::State& state) {
    const std::string count = std::to_string(state.range(0));
    const SavingsInput input{"113,4", "1", "polrok", count};
    KeptLines output;
    for (auto _ : state) {
        ComputeSavings(input, kSlovak, output);
        benchmark::DoNotOptimize(output.lines.data());
    }
    if (output.lines.size() != static_cast<std::size_t>(state.range(0)) + 3)
        state.SkipWithError("the schedule did not write every line");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("items = period lines");
}
BENCHMARK(BM_SavingsSchedule)->Arg(60)->Arg(5000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Apply(WithSpread);

void BM_StrToFloat(benchmark::State& state, std::string text) {
    for (auto _ : state) benchmark::DoNotOptimize(StrToFloat(text, kSlovak));
}
BENCHMARK_CAPTURE(BM_StrToFloat, deposit, std::string("113,4"))->Apply(WithSpread);
BENCHMARK_CAPTURE(BM_StrToFloat, padded_exponent, std::string(" -12345,678901e-12 "))->Apply(WithSpread);

void BM_StrToInt(benchmark::State& state, std::string text) {
    for (auto _ : state) benchmark::DoNotOptimize(StrToInt(text));
}
BENCHMARK_CAPTURE(BM_StrToInt, count, std::string("60"))->Apply(WithSpread);
BENCHMARK_CAPTURE(BM_StrToInt, hex_limit, std::string("$7FFFFFFF"))->Apply(WithSpread);

// The double variant writes the schedule's amounts, the extended one the powers
// of the helper calculator.
void BM_FloatToStrF_Double(benchmark::State& state, Number value, int digits) {
    for (auto _ : state) benchmark::DoNotOptimize(FloatToStrF(value, TFloatFormat::ffFixed, 5, digits, kSlovak));
}
BENCHMARK_CAPTURE(BM_FloatToStrF_Double, balance, 7828.93, 2)->Apply(WithSpread);
// 14 integer digits, as the balances near the end of 5 000 periods.
BENCHMARK_CAPTURE(BM_FloatToStrF_Double, long_balance, 12345678901234.56, 2)->Apply(WithSpread);
BENCHMARK_CAPTURE(BM_FloatToStrF_Double, exponent_form, 1e300, 2)->Apply(WithSpread);

void BM_FloatToStrF_Extended(benchmark::State& state, Extended value, int digits) {
    for (auto _ : state) benchmark::DoNotOptimize(FloatToStrF(value, TFloatFormat::ffFixed, 5, digits, kSlovak));
}
BENCHMARK_CAPTURE(BM_FloatToStrF_Extended, power_of_two, Extended(0x1p100), 3)->Apply(WithSpread);
// 10^400, the extended value nearest to it.
BENCHMARK_CAPTURE(BM_FloatToStrF_Extended, exponent_form,
                  ExtendedFromFields(false, 0x452F, 0xDA763FC8CB9FF9E6), 3)->Apply(WithSpread);

void BM_Power(benchmark::State& state, Extended base, Extended exponent) {
    for (auto _ : state) benchmark::DoNotOptimize(Power(base, exponent));
}
// The schedule's growth for the default's last period: an integral exponent.
BENCHMARK_CAPTURE(BM_Power, integral, 1 + Div(Mul(1, kTaxFactor), 200), Extended(61))->Apply(WithSpread);
BENCHMARK_CAPTURE(BM_Power, real, Extended(2), Extended(0.5))->Apply(WithSpread);

// The extended type's operations, one call each on operands that the compiler
// cannot see; the per-period rate and a balance as operands.
template <class Operation>
void BM_ExtendedOperation(benchmark::State& state, Operation operation) {
    Extended a = 1 + Div(Mul(1, kTaxFactor), 200);
    Extended b = Extended(7828.93);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(operation(a, b));
    }
}
BENCHMARK_CAPTURE(BM_ExtendedOperation, add, [](Extended a, Extended b) { return a + b; });
BENCHMARK_CAPTURE(BM_ExtendedOperation, subtract, [](Extended a, Extended b) { return a - b; });
BENCHMARK_CAPTURE(BM_ExtendedOperation, multiply, [](Extended a, Extended b) { return a * b; });
BENCHMARK_CAPTURE(BM_ExtendedOperation, divide, [](Extended a, Extended b) { return b / a; });
BENCHMARK_CAPTURE(BM_ExtendedOperation, divide_by_ten, [](Extended, Extended b) { return b / 10; });
BENCHMARK_CAPTURE(BM_ExtendedOperation, compare, [](Extended a, Extended b) { return a < b; });
BENCHMARK_CAPTURE(BM_ExtendedOperation, from_double, [](Extended, Extended) {
    double d = 113.4;
    benchmark::DoNotOptimize(d);
    return Extended(d);
});
BENCHMARK_CAPTURE(BM_ExtendedOperation, to_double, [](Extended a, Extended) { return ToDouble(a); });
BENCHMARK_CAPTURE(BM_ExtendedOperation, trunc_to_int64, [](Extended, Extended b) { return TruncToInt64(b); });
BENCHMARK_CAPTURE(BM_ExtendedOperation, trunc, [](Extended, Extended b) { return Trunc(b); });
BENCHMARK_CAPTURE(BM_ExtendedOperation, floor, [](Extended, Extended b) { return Floor(-b); });
BENCHMARK_CAPTURE(BM_ExtendedOperation, scale, [](Extended a, Extended) { return Scale(a, 100); });
BENCHMARK_CAPTURE(BM_ExtendedOperation, scaled_log2, [](Extended a, Extended) { return ScaledLog2(kLn2, a); });
BENCHMARK_CAPTURE(BM_ExtendedOperation, exp2_minus_1, [](Extended, Extended) {
    Extended f = kHalf;
    benchmark::DoNotOptimize(f);
    return Exp2Minus1(f);
});

}  // namespace

BENCHMARK_MAIN();
