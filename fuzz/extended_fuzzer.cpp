// The software extended type against the x87 unit, bit for bit: every
// operation the core does with extended values, on operands of every kind
// (core/tests/extended_differential.h, shared with the differential test).
// The two elementary steps of Power may differ from the unit's in the last
// bit; how often they differ at all is counted and printed at the end of a run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "extended_differential.h"
#include "fuzz_support.h"

namespace {

using extended_differential::Differential;

Differential gDifferential;

void Report() {
    const struct {
        const char* name;
        const extended_differential::StepCount& count;
    } steps[] = {{"y*log2(x)", gDifferential.log2Steps}, {"2^f-1", gDifferential.exp2Steps}};
    for (const auto& step : steps)
        std::fprintf(stderr, "ELEMENTARY STEP %s: %llu calls, %llu differ from the x87 by one unit in the last place\n",
                     step.name, static_cast<unsigned long long>(step.count.calls),
                     static_cast<unsigned long long>(step.count.differing));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool reported = (std::atexit(Report), true);
    (void)reported;
    // The rules the core runs under; libFuzzer's own code does not change them.
    static const bool rules = (core::hardware::ApplyArithmeticRules(), true);
    (void)rules;
    extended_differential::Input in(data, size);
    const auto operation = static_cast<extended_differential::Operation>(in.Byte() % extended_differential::kOperations);
    const std::uint64_t calls = gDifferential.log2Steps.calls + gDifferential.exp2Steps.calls;
    const std::string difference = gDifferential.Run(operation, in);
    fuzz::Check(difference.empty(), difference);
    const std::uint64_t after = gDifferential.log2Steps.calls + gDifferential.exp2Steps.calls;
    if (after != calls && (after & (after - 1)) == 0 && after >= 1024) Report();
    return 0;
}
