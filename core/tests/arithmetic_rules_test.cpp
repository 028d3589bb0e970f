// The hardware rules that ApplyArithmeticRules puts in force, seen through probes
// of the x87 unit's precision and rounding and through the SSE control register.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "core/extended.h"
#include "test_support.h"

namespace {

using testing_support::PrintTo;

std::uint16_t X87ControlWord() {
    std::uint16_t controlWord;
    __asm__ volatile("fnstcw %0" : "=m"(controlWord));
    return controlWord;
}

void SetX87ControlWord(std::uint16_t controlWord) {
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(controlWord));
}

std::uint32_t Mxcsr() {
    std::uint32_t mxcsr;
    __asm__ volatile("stmxcsr %0" : "=m"(mxcsr));
    return mxcsr;
}

// Two probes of the x87 rules: 1 + 2^-60 keeps its low bit only with a 64-bit
// significand; 1 + 2^-70 stays 1 when rounding to nearest, but not upwards.
struct X87Probes {
    bool keepsBit60;
    bool keepsBit70;
    bool operator==(const X87Probes&) const = default;
};

void PrintTo(const X87Probes& probes, std::ostream* os) {
    *os << "{keeps 2^-60: " << probes.keepsBit60 << ", keeps 2^-70: " << probes.keepsBit70 << "}";
}

X87Probes ProbeX87() {
    volatile long double one = 1.0L;
    volatile long double bit60 = 0x1p-60L;
    volatile long double bit70 = 0x1p-70L;
    const long double sum60 = one + bit60;
    const long double sum70 = one + bit70;
    return {sum60 != one, sum70 != one};
}

struct ControlWordCase {
    const char* name;
    std::uint16_t controlWord;
    X87Probes probes;
};

// The probes tell the control words apart, so that they can prove the rules below.
const ControlWordCase kControlWords[] = {
    {"extended_to_nearest", 0x037F, {true, false}},
    {"double_to_nearest", 0x027F, {false, false}},
    {"extended_upwards", 0x0B7F, {true, true}},
};

class X87Probe : public testing::TestWithParam<ControlWordCase> {
protected:
    void TearDown() override { core::ApplyArithmeticRules(); }
};

TEST_P(X87Probe, SeesPrecisionAndRounding) {
    SetX87ControlWord(GetParam().controlWord);
    ASSERT_EQ(X87ControlWord(), GetParam().controlWord);
    EXPECT_EQ(ProbeX87(), GetParam().probes);
}

INSTANTIATE_TEST_SUITE_P(ControlWords, X87Probe, testing::ValuesIn(kControlWords),
                         testing_support::RowName());

TEST(ArithmeticRules, PutExtendedPrecisionAndRoundingToNearestInForce) {
    constexpr std::uint16_t kDoublePrecisionUpwards = 0x0A7F;
    constexpr std::uint32_t kMxcsrStatusFlags = 0x3F;
    SetX87ControlWord(kDoublePrecisionUpwards);

    core::ApplyArithmeticRules();

    EXPECT_EQ(X87ControlWord(), 0x037F);
    EXPECT_EQ(ProbeX87(), (X87Probes{true, false}));
    EXPECT_EQ(Mxcsr() & ~kMxcsrStatusFlags, 0x1F80u);  // masked, to nearest, gradual underflow
}

}  // namespace
