// The arithmetic model: which conditions raise, which pass silently, where a
// value becomes a double, and the power function's case analysis.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

#include "core/power.h"
#include "test_support.h"
#include "float_bits.h"

namespace {

using testing_support::PrintTo;

using namespace core;
using testing_support::Describe;
using testing_support::ExpectError;
using testing_support::Fault;

// Kept out of constant folding, so that the checks run on real machine operations.
Extended Identity(Extended v) { return v; }
Extended (*volatile const Opaque)(Extended) = Identity;

using testing_support::kLargestExtended;
using testing_support::kSmallestNormalExtended;
using testing_support::kSmallestSubnormalExtended;
using testing_support::PowerOfTwo;
using testing_support::ExtendedFromHex;

void ExpectSameBits(Extended actual, Extended expected) {
    EXPECT_EQ(testing_support::ExtendedHex(actual), testing_support::ExtendedHex(expected))
        << "got " << Describe(actual) << ", expected " << Describe(expected);
}

struct ErrorCase {
    const char* name;
    std::function<void()> operation;
    testing_support::Fault fault;
};

class ArithmeticFaults : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ArithmeticFaults, RaiseTheirKindWithItsText) {
    const ErrorCase& c = GetParam();
    testing_support::ExpectFault(c.fault, c.operation);
}

const ErrorCase kFaults[] = {
    {"FiveByZero", [] { Div(5, Opaque(0)); }, Fault::DivByZero},
    {"MinusFiveByZero", [] { Div(-5, Opaque(0)); }, Fault::DivByZero},
    {"FiveByMinusZero", [] { Div(5, Opaque(-0.0)); }, Fault::DivByZero},
    {"ZeroByZero", [] { Div(Opaque(0), 0); }, Fault::InvalidOp},
    {"ZeroByMinusZero", [] { Div(Opaque(0), -0.0); }, Fault::InvalidOp},
    {"MinusZeroByZero", [] { Div(Opaque(-0.0), 0); }, Fault::InvalidOp},
    // Beyond the extended range only: each is an ordinary extended value until stored.
    {"ExtendedProductOverflows", [] { Mul(Opaque(kLargestExtended), 2); }, Fault::Overflow},
    {"ExtendedSumOverflows", [] { Add(Opaque(kLargestExtended), kLargestExtended); }, Fault::Overflow},
    {"ExtendedDifferenceOverflows", [] { Sub(Opaque(-kLargestExtended), kLargestExtended); }, Fault::Overflow},
    {"QuotientOfTinyOverflows", [] { Div(Opaque(2), kSmallestSubnormalExtended); }, Fault::Overflow},
    {"StoreOfDoubleSumOverflows", [] { StoreNumber(Add(Opaque(1e308), 1e308)); }, Fault::Overflow},
    {"StoreOfProductOverflows", [] { StoreNumber(Mul(Opaque(1e308), 10)); }, Fault::Overflow},
    {"StoreOfQuotientOverflows", [] { StoreNumber(Div(Opaque(1e300), 1e-10)); }, Fault::Overflow},
    // 2^1024 - 2^970 is the first magnitude that rounds to 2^1024.
    {"StoreOfHalfwayAboveDblMaxOverflows", [] { StoreNumber(Opaque(PowerOfTwo(1024) - PowerOfTwo(970))); }, Fault::Overflow},
    {"StoreOfNegativeBeyondRangeOverflows", [] { StoreNumber(Opaque(Mul(-1e308, 10))); }, Fault::Overflow},
    // Power's cases.
    {"ZeroToMinusTwo", [] { Power(0, -2); }, Fault::DivByZero},
    {"ZeroToMinusHalf", [] { Power(0, -0.5); }, Fault::InvalidArgument},
    {"NegativeBaseNonIntegral", [] { Power(-8, 0.5); }, Fault::InvalidArgument},
    {"NegativeBaseBeyondCountRange", [] { Power(-1, 2147483648.0); }, Fault::InvalidArgument},
    // -2^31 is integral but takes the real path, where a negative base has no power.
    {"NegativeBaseAtMinusTwoToThe31", [] { Power(-1, -2147483648.0); }, Fault::InvalidArgument},
    {"TenToThe5000", [] { Power(10, 5000); }, Fault::Overflow},
    // The positive power is formed first and inverted last.
    {"TenToTheMinus5000", [] { Power(10, -5000); }, Fault::Overflow},
    {"TenthToTheMinus5000", [] { Power(0.1, -5000); }, Fault::DivByZero},
    {"SubnormalToTheMinusOne", [] { IntPower(kSmallestSubnormalExtended, -1); }, Fault::Overflow},
    {"RealPathOverflows", [] { Power(10, 5000.5); }, Fault::Overflow},
    {"RealPathProductOverflows", [] { Power(ExtendedFromHex("73e6d1ba8323fe558c61"), ExtendedFromHex("7ff889b634e7456ffa1d")); }, Fault::Overflow},
};

INSTANTIATE_TEST_SUITE_P(Core, ArithmeticFaults, ::testing::ValuesIn(kFaults),
                         testing_support::RowName());

TEST(ArithmeticModel, UnderflowIsGradualAndSilent) {
    // 1e-308 / 1e10 is subnormal as a double; 1e-320 / 1e10 is below it.
    const Number subnormal = StoreNumber(Div(Opaque(1e-308), 1e10));
    EXPECT_EQ(std::fpclassify(subnormal), FP_SUBNORMAL);
    EXPECT_EQ(StoreNumber(Div(Opaque(4.9406564584124654e-324), 1e10)), 0.0);
    EXPECT_EQ(StoreNumber(Div(Opaque(1e-320), 1e10)), 0.0);
    // Extended subnormals take part as they are, never flushed.
    ExpectSameBits(Mul(Opaque(kSmallestSubnormalExtended), 4), 4 * kSmallestSubnormalExtended);
    ExpectSameBits(Div(Opaque(kSmallestNormalExtended), PowerOfTwo(10)), PowerOfTwo(-16392));
    EXPECT_EQ(Div(Opaque(0), 5), 0);
}

TEST(ArithmeticModel, ResultsAreRoundedToExtendedThenToDouble) {
    // 1 + 2^-64 is a tie in extended: to even, so 1. 1 + 3*2^-64 rounds up to 1 + 2^-62.
    ExpectSameBits(Add(Opaque(1), PowerOfTwo(-64)), 1);
    ExpectSameBits(Add(Opaque(1), 3 * PowerOfTwo(-64)), 1 + PowerOfTwo(-62));
    // 1 + 2^-53 + 2^-64: exact in extended; stored, it lies above the halfway
    // point between two doubles and rounds up.
    EXPECT_EQ(StoreNumber(Add(Opaque(Add(1, 0x1p-53)), PowerOfTwo(-63))), 1 + 0x1p-52);
    // Exactly halfway between two doubles: ties to even.
    EXPECT_EQ(StoreNumber(Opaque(Add(1, 0x1p-53))), 1.0);
    EXPECT_EQ(StoreNumber(Opaque(Add(1, 0x3p-53))), 1 + 0x1p-51);
    EXPECT_EQ(StoreNumber(Opaque(DBL_MAX)), DBL_MAX);
    EXPECT_EQ(StoreNumber(Opaque(PowerOfTwo(1024) - PowerOfTwo(970) - PowerOfTwo(960))), DBL_MAX);
}

TEST(ArithmeticModel, CountsWrapAround) {
    EXPECT_EQ(CountAdd(2147483647, 1), -2147483647 - 1);
    EXPECT_EQ(CountAdd(-2147483647 - 1, -1), 2147483647);
    EXPECT_EQ(CountMul(2147483647, 100), -100);
    EXPECT_EQ(CountMul(12, 100), 1200);
}

struct PowerCase {
    const char* name;
    Extended base, exponent, expected;
};

class PowerValues : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PowerValues, AreExact) {
    const PowerCase& c = GetParam();
    ExpectSameBits(Power(Opaque(c.base), Opaque(c.exponent)), c.expected);
}

const PowerCase kPowers[] = {
    {"ZeroToZero", 0, 0, 1},
    {"AnythingToMinusZero", 5, -0.0, 1},
    {"ZeroToThree", 0, 3, 0},
    {"MinusZeroToTwoIsPlusZero", -0.0, 2, 0},
    {"MinusZeroToThreeIsPlusZero", -0.0, 3, 0},
    {"ZeroToHalf", 0, 0.5, 0},
    {"MinusTwoCubed", -2, 3, -8},
    {"TwoToTen", 2, 10, 1024},
    {"TwoToMinusOne", 2, -1, 0.5},
    {"MinusOneToCountMax", -1, 2147483647, -1},
    {"OneBeyondCountRange", 1, 2147483648.0, 1},  // the real path: log2 1 = 0
    {"TenToMinus5000AndAHalf", 10, -5000.5, 0},   // below the subnormal range, no error
    {"HalfToTheSmallestSubnormal", 0.5, 16445, kSmallestSubnormalExtended},
    {"HalfBelowTheSmallestSubnormal", 0.5, 16446, 0},  // a tie, rounded to even
};

INSTANTIATE_TEST_SUITE_P(Core, PowerValues, ::testing::ValuesIn(kPowers),
                         testing_support::RowName());

TEST(Power, RealExponentIsCloseToTheTrueValue) {
    // sqrt(2) = 1.41421356237309504880...; the two elementary steps may differ in their last bits.
    const Extended sqrt2 = ExtendedFromHex("3fffb504f333f9de6484");  // 1.41421356237309504880...
    const Extended root = Power(Opaque(2), 0.5);
    EXPECT_NEAR(ToDouble((root - sqrt2) / sqrt2), 0, 1e-18);
    const Extended cubeRoot = Power(Opaque(27), Div(1, 3));
    EXPECT_NEAR(ToDouble(cubeRoot - 3), 0, 1e-17);
}

TEST(IntPower, MultipliesFactorsFromTheLowestBitUp) {
    // b = 1 + 2^-40: the squares round, so the order of products shows in the last bits.
    const Extended b = 1 + 0x1p-40;
    Extended expected5 = b;  // r := b; b := b^2; b := b^4; r := b^4 * r
    const Extended b2 = b * b, b4 = b2 * b2;
    expected5 = b4 * expected5;
    ExpectSameBits(IntPower(Opaque(b), 5), expected5);
    const Extended expected6 = b4 * b2;  // b := b^2; r := b^2; b := b^4; r := b^4 * b^2
    ExpectSameBits(IntPower(Opaque(b), 6), expected6);
    ExpectSameBits(IntPower(Opaque(b), -6), 1 / expected6);
}

}  // namespace
