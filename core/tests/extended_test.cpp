// The extended type's interface, as both the x87 unit and the software type
// must give it: the constants' patterns, rounding to double, truncation,
// scaling, the elementary steps of Power, the 10-byte layout and the printer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "core/constants.h"
#include "float_bits.h"
#include "test_support.h"

namespace {

using namespace core;
using testing_support::ExtendedFromHex;
using testing_support::ExtendedHex;
using testing_support::PowerOfTwo;
using testing_support::PrintTo;

// Kept out of constant folding.
Extended Identity(Extended v) { return v; }
// The pointer itself is volatile, so each call through it has to load it at run time and the
// compiler cannot assume the target is Identity. An expression such as Opaque(5) - 5 is therefore
// computed by the arithmetic under test; passing one operand through is enough. With plain
// literals the compiler could fold the whole expression and the test would check the compiler
// instead.
Extended (*volatile const Opaque)(Extended) = Identity;

static_assert(std::is_trivially_copyable_v<Extended>);
// 0.81 > 0.5 and 0.1 < 0.5 are decided while compiling, so a comparison operator that stops being
// constexpr breaks the build here, before a test runs.
static_assert(kTaxFactor > kHalf && kTenth < kHalf);  // constexpr comparison
// Being constexpr, this also requires that empty braces leave no part of the value uninitialised;
// the test below then checks that all 80 bits are zero.
constexpr Extended kValueInitialised{};

TEST(ExtendedType, ValueInitialisedIsPlusZero) { EXPECT_EQ(ExtendedHex(kValueInitialised), "00000000000000000000"); }

// Patterns are 20 hex digits, most significant first: four for the sign and the exponent biased by
// 16383, then sixteen for the significand, whose top bit is the explicit integer bit. For Half,
// 3ffe is 16382, so the exponent is -1, and 8000000000000000 is 1.0, which gives 2^-1.
struct ConstantCase {
    const char* name;
    Extended value;
    const char* bits;
};

class ExtendedConstants : public ::testing::TestWithParam<ConstantCase> {};

// Comparing text, not values, catches an error in the last bit of the significand and shows both
// patterns when it fails.
TEST_P(ExtendedConstants, HaveTheirBitPatterns) { EXPECT_EQ(ExtendedHex(GetParam().value), GetParam().bits); }

// The patterns are written out by hand so that they hold on hosts without an x87 long double too.
// CountMax as an example: 401d gives the exponent 30, and fffffffe00000000 * 2^(30 - 63) is
// fffffffe / 2, that is 2147483647.
const ConstantCase kConstants[] = {
    {"TaxFactor", kTaxFactor, "3ffecf5c28f5c28f5c29"},
    {"Tenth", kTenth, "3ffbcccccccccccccccd"},
    {"Half", kHalf, "3ffe8000000000000000"},
    {"DoubleNudge", kDoubleNudge, "3fcb800000000c4d485b"},
    {"ExtendedNudge", kExtendedNudge, "3fc0800000000759a1ce"},
    {"Ln2", kLn2, "3ffeb17217f7d1cf79ac"},
    {"Log2E", kLog2E, "3fffb8aa3b295c17f0bc"},
    {"TwoToThe63", kTwoToThe63, "403e8000000000000000"},
    {"CountMax", kCountMax, "401dfffffffe00000000"},
    {"ScaleLimit", kScaleLimit, "400e8000000000000000"},
};

// GoogleTest requires the names within a suite to be unique and free of spaces and punctuation,
// which is why the rows are named in one run of letters and digits.
INSTANTIATE_TEST_SUITE_P(Core, ExtendedConstants, ::testing::ValuesIn(kConstants), testing_support::RowName());

#if SPORENIE_HOST_HAS_X87_LONG_DOUBLE
// Each constant is the compiler's x87 literal of the decimal (or hexadecimal) number it stands for.
TEST(ExtendedConstants, AreTheX87Literals) {
    using testing_support::HostBits;
    // The L suffix matters in these lines. Without it the literal would first be rounded to a
    // double's 53 bits: 0.1 would give 3ffbccccccccccccd000 instead of 3ffbcccccccccccccccd.
    EXPECT_EQ(ToBits(kTaxFactor), HostBits(0.81L));
    EXPECT_EQ(ToBits(kTenth), HostBits(0.1L));
    EXPECT_EQ(ToBits(kHalf), HostBits(0.5L));
    EXPECT_EQ(ToBits(kDoubleNudge), HostBits(2.2204460493e-16L));
    EXPECT_EQ(ToBits(kExtendedNudge), HostBits(1.0842021725e-19L));
    EXPECT_EQ(ToBits(kLn2), HostBits(0.693147180559945309417232121458176568L));
    EXPECT_EQ(ToBits(kLog2E), HostBits(1.442695040888963407359924681001892137L));
    EXPECT_EQ(ToBits(kTwoToThe63), HostBits(0x1p63L));
    EXPECT_EQ(ToBits(kCountMax), HostBits(2147483647.0L));
    EXPECT_EQ(ToBits(kScaleLimit), HostBits(32768.0L));
    EXPECT_EQ(ToBits(testing_support::kLargestExtended), HostBits(LDBL_MAX));
    EXPECT_EQ(ToBits(testing_support::kSmallestNormalExtended), HostBits(LDBL_MIN));
    EXPECT_EQ(ToBits(testing_support::kSmallestSubnormalExtended), HostBits(LDBL_TRUE_MIN));
}
#endif

TEST(ExtendedType, ZerosKeepTheirSignAndCompareEqual) {
    // An integer -0 is just 0, so minus zero has to come out of a product, whose sign is negative
    // when exactly one factor is negative.
    const Extended minusZero = -1 * Opaque(0);
    EXPECT_EQ(ExtendedHex(minusZero), "80000000000000000000");
    EXPECT_TRUE(SignBit(minusZero));
    EXPECT_EQ(minusZero, Extended(0));
    // An ordering that looked at the sign bit alone would put minus zero below zero.
    EXPECT_FALSE(minusZero < 0);
    EXPECT_EQ(ExtendedHex(Opaque(minusZero) + minusZero), "80000000000000000000");
    // Zeros of opposite sign add to +0 when rounding to nearest; only two minus zeros, as in the
    // line before, keep the minus.
    EXPECT_EQ(ExtendedHex(Opaque(minusZero) + 0), "00000000000000000000");
    EXPECT_EQ(ExtendedHex(Opaque(5) - 5), "00000000000000000000");  // exact cancellation is +0
    EXPECT_EQ(ExtendedHex(Abs(minusZero)), "00000000000000000000");
    EXPECT_EQ(ExtendedHex(Opaque(-3) * 0), "80000000000000000000");
    EXPECT_EQ(ExtendedHex(Opaque(0) / -3), "80000000000000000000");
}

// One unit in the last place of the largest value is 2^(16383 - 63) = 2^16320. Adding 2^16318 is a
// quarter of it and is rounded away. Adding 2^16319 is exactly half; the significand is all ones,
// hence odd, so the tie goes up to 2^16384, which has no finite encoding and becomes infinity.
TEST(ExtendedType, OverflowGivesInfinityAndZeroByZeroNaN) {
    const Extended largest = testing_support::kLargestExtended;
    EXPECT_EQ(ExtendedHex(Opaque(largest) * 2), "7fff8000000000000000");
    EXPECT_EQ(ExtendedHex(Opaque(-largest) - largest), "ffff8000000000000000");
    EXPECT_EQ(ExtendedHex(Opaque(largest) + PowerOfTwo(16318)), "7ffeffffffffffffffff");  // a quarter unit
    EXPECT_EQ(ExtendedHex(Opaque(largest) + PowerOfTwo(16319)), "7fff8000000000000000");  // a tie: to even, beyond
    EXPECT_EQ(ExtendedHex(Opaque(1) / Opaque(0)), "7fff8000000000000000");
    EXPECT_TRUE(IsInf(Opaque(-1) / Opaque(0)));
    EXPECT_TRUE(IsNan(Opaque(0) / Opaque(0)));
    EXPECT_FALSE(IsFinite(Opaque(0) / Opaque(0)));
    EXPECT_FALSE(IsInf(largest) || IsNan(largest));
}

// Below the normal range the spacing is fixed at 2^-16445, the smallest subnormal, so results are
// easiest to read as counts of that unit. The products and quotients are evaluated from left to
// right: smallest * 3 is exactly three units, and only the division by 2 has to round.
TEST(ExtendedType, SubnormalsRoundOnce) {
    const Extended smallest = testing_support::kSmallestSubnormalExtended;
    EXPECT_EQ(ExtendedHex(Opaque(smallest) / 2), "00000000000000000000");  // a tie: to even, zero
    EXPECT_EQ(ExtendedHex(Opaque(smallest) * 3 / 2), "00000000000000000002");  // 1.5 units: to even, two
    // Exponent fields 0 and 1 share the same spacing, so this difference is exact: the integer bit
    // is borrowed away and the field drops from 1 to 0.
    EXPECT_EQ(ExtendedHex(Opaque(testing_support::kSmallestNormalExtended) - smallest), "00007fffffffffffffff");
    // The largest subnormal plus its last unit is the smallest normal value.
    EXPECT_EQ(ExtendedHex(ExtendedFromHex("00007fffffffffffffff") + smallest), "00018000000000000000");
}

// The input is the 20-digit extended pattern, the expected result the 16 digits of a double. Rows
// marked "overflow" are compared with 7ff0000000000000, the pattern of infinity.
struct DoubleCase {
    const char* name;
    const char* extended;
    const char* expected;  // the double's bits, or "overflow"
};

class RoundingToDouble : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(RoundingToDouble, IsToNearestOnce) {
    const DoubleCase& c = GetParam();
    const double d = ToDouble(ExtendedFromHex(c.extended));
    EXPECT_EQ(std::string(c.expected) == "overflow" ? "7ff0000000000000" : c.expected,
              testing_support::DoubleHex(std::fabs(d)))
        << c.extended;
}

// A normal double keeps 53 of the 64 significand bits, so the low eleven are rounded off and 0x400
// is exactly half a unit. 0x400 after an even bit goes down, 0xc00 is one unit and a half and goes
// to two, 0x401 is above the half and goes to one. Subnormal doubles keep fewer bits, in units of
// 2^-1074: 3bcea000000000000000 is 1.25 * 2^-1073, or 2.5 units, which goes to two.
const DoubleCase kDoubles[] = {
    {"One", "3fff8000000000000000", "3ff0000000000000"},
    {"TieToEvenDown", "3fff8000000000000400", "3ff0000000000000"},
    {"TieToEvenUp", "3fff8000000000000c00", "3ff0000000000002"},
    {"AboveTie", "3fff8000000000000401", "3ff0000000000001"},
    {"LargestDouble", "43fefffffffffffff800", "7fefffffffffffff"},
    // 2^1024 - 2^970: the first magnitude that rounds to 2^1024.
    {"OverflowThreshold", "43fefffffffffffffc00", "overflow"},
    {"JustBelowOverflowThreshold", "43fefffffffffffffbff", "7fefffffffffffff"},
    {"SmallestNormalDouble", "3c018000000000000000", "0010000000000000"},
    {"SmallestSubnormalDouble", "3bcd8000000000000000", "0000000000000001"},
    {"HalfTheSmallestSubnormalIsZero", "3bcc8000000000000000", "0000000000000000"},
    {"AboveHalfTheSmallestSubnormal", "3bcc8000000000000001", "0000000000000001"},
    // Half the smallest subnormal double and 2^-59 of it: above the half, so one
    // unit; rounded first to 53 bits it would become the half, a tie, then zero.
    {"SubnormalRoundedOnce", "3bcc8000000000000010", "0000000000000001"},
    {"SubnormalTieToEven", "3bcea000000000000000", "0000000000000002"},
    {"LargestSubnormalRoundsToNormal", "3c00fffffffffffffc00", "0010000000000000"},
    {"ExtendedBeyondDoubleRange", "7ffe8000000000000000", "overflow"},
    {"ExtendedSubnormal", "00000000000000000001", "0000000000000000"},
};

INSTANTIATE_TEST_SUITE_P(Core, RoundingToDouble, ::testing::ValuesIn(kDoubles), testing_support::RowName());

TEST(ExtendedType, WidensIntegersAndDoublesExactly) {
    // The lowest integers are written as the negated maximum minus 1, because 9223372036854775808
    // does not fit a signed 64-bit literal.
    EXPECT_EQ(ExtendedHex(Extended(std::int64_t{-9223372036854775807 - 1})), "c03e8000000000000000");
    // 2^64 - 1 needs all 64 bits of the significand; a conversion that passed through double would
    // give 2^64.
    EXPECT_EQ(ExtendedHex(Extended(std::uint64_t{18446744073709551615u})), "403effffffffffffffff");
    EXPECT_EQ(ExtendedHex(Extended(std::int32_t{-2147483647 - 1})), "c01e8000000000000000");
    EXPECT_EQ(ExtendedHex(Extended(4.9406564584124654e-324)), "3bcd8000000000000000");  // the smallest subnormal double
    // Widening adds no precision: the low eleven bits stay zero, so this is the double nearest to
    // 0.1 and not equal to kTenth.
    EXPECT_EQ(ExtendedHex(Extended(0.1)), "3ffbccccccccccccd000");
    EXPECT_EQ(ExtendedHex(Extended(-0.0)), "80000000000000000000");
    EXPECT_EQ(ToCount(Extended(-2147483647 - 1)), -2147483647 - 1);
    EXPECT_EQ(ToCount(kCountMax), 2147483647);
}

// Both results are given for each value, since they differ just for negative values with a
// fraction: -2.5 is cut to -2 but its floor is -3.
struct TruncCase {
    const char* name;
    const char* value;
    const char* trunc;
    const char* floor;
};

class Truncation : public ::testing::TestWithParam<TruncCase> {};

TEST_P(Truncation, CutsTowardZeroAndDown) {
    const TruncCase& c = GetParam();
    EXPECT_EQ(ExtendedHex(Trunc(ExtendedFromHex(c.value))), c.trunc);
    EXPECT_EQ(ExtendedHex(Floor(ExtendedFromHex(c.value))), c.floor);
}

// In the last binade below 2^63 the lowest significand bit is worth one half, so
// 403dffffffffffffffff is 2^63 - 0.5 and cutting clears that single bit. From 2^63 on that bit is
// worth at least one, so values there are whole and must come back unchanged. -0.5 is cut to minus
// zero, not to plus zero, while its floor is -1.
const TruncCase kTruncations[] = {
    {"TwoAndAHalf", "4000a000000000000000", "40008000000000000000", "40008000000000000000"},
    {"MinusTwoAndAHalf", "c000a000000000000000", "c0008000000000000000", "c000c000000000000000"},
    {"MinusHalfKeepsTheSign", "bffe8000000000000000", "80000000000000000000", "bfff8000000000000000"},
    {"Subnormal", "00000000000000000001", "00000000000000000000", "00000000000000000000"},
    {"NegativeSubnormal", "80000000000000000001", "80000000000000000000", "bfff8000000000000000"},
    {"JustBelowTwoToThe63", "403dffffffffffffffff", "403dfffffffffffffffe", "403dfffffffffffffffe"},
    {"WholeFromTwoToThe63", "403effffffffffffffff", "403effffffffffffffff", "403effffffffffffffff"},
    {"Largest", "7ffeffffffffffffffff", "7ffeffffffffffffffff", "7ffeffffffffffffffff"},
};

INSTANTIATE_TEST_SUITE_P(Core, Truncation, ::testing::ValuesIn(kTruncations), testing_support::RowName());

TEST(ExtendedType, TruncatesToIntegersBelowTwoToThe63) {
    // The operand is 2^63 - 0.5. Rounding to nearest would give 2^63, which int64 cannot hold;
    // cutting gives the largest int64.
    EXPECT_EQ(TruncToInt64(ExtendedFromHex("403dffffffffffffffff")), 9223372036854775807);
    EXPECT_EQ(TruncToInt64(ExtendedFromHex("c03dffffffffffffffff")), -9223372036854775807);
    EXPECT_EQ(TruncToInt64(Extended(-9.99)), -9);
    EXPECT_EQ(TruncToInt64(Extended(0.999)), 0);
    // Beyond the domain, as the x87 unit's conversion: the integer -2^63.
    EXPECT_EQ(TruncToInt64(kTwoToThe63), -9223372036854775807 - 1);
}

TEST(ExtendedType, ScalesByPowersOfTwoRoundingOnce) {
    // The exponent field moves from 3fff to 3fff + 16383 = 7ffe, the last finite one; one more
    // step in the next line gives infinity.
    EXPECT_EQ(ExtendedHex(Scale(Extended(1.5), 16383)), "7ffec000000000000000");
    EXPECT_EQ(ExtendedHex(Scale(Extended(1.5), 16384)), "7fff8000000000000000");
    // Neither 2^32768 nor 2^-32768 is itself representable, so Scale cannot be replaced by one
    // multiplication by the power of two, and splitting the power into two factors could round a
    // subnormal result twice.
    EXPECT_EQ(ExtendedHex(Scale(Extended(-1), 32768)), "ffff8000000000000000");
    EXPECT_EQ(ExtendedHex(Scale(Extended(1.5), -16445)), "00000000000000000002");  // a tie, to even
    EXPECT_EQ(ExtendedHex(Scale(Extended(1.25), -16445)), "00000000000000000001");
    EXPECT_EQ(ExtendedHex(Scale(Extended(1), -16446)), "00000000000000000000");  // half the smallest: to even
    EXPECT_EQ(ExtendedHex(Scale(Extended(1.75), -32768)), "00000000000000000000");
}

TEST(ExtendedType, ElementaryStepsOfPower) {
    // Exact where the true value is representable.
    EXPECT_EQ(ExtendedHex(ScaledLog2(kLn2, Extended(1))), "00000000000000000000");
    // ScaledLog2(y, x) is y * log2(x), so 3 * -100 gives -300. With kLn2 as y the same step yields
    // the natural logarithm, as in the line for ln 10.
    EXPECT_EQ(ExtendedHex(ScaledLog2(Extended(3), PowerOfTwo(-100))), "c0079600000000000000");  // -300
    EXPECT_EQ(ExtendedHex(Exp2Minus1(Extended(0))), "00000000000000000000");
    // ln 10 and sqrt 2 - 1, correctly rounded.
    EXPECT_EQ(ExtendedHex(ScaledLog2(kLn2, Extended(10))), "4000935d8dddaaa8ac17");
    // 2^0.5 - 1 is sqrt 2 - 1; subtracting 1 is part of the step, not something the caller does
    // afterwards.
    EXPECT_EQ(ExtendedHex(Exp2Minus1(kHalf)), "3ffdd413cccfe7799211");
}

// The steps are allowed one unit in the last place; a double's 53 bits would
// be eleven bits short of that.
testing::AssertionResult WithinOneUnit(Extended actual, const char* expected) {
    // The distance is signed and counted in neighbouring representable values, so one step either
    // way passes. Returning an AssertionResult lets EXPECT_TRUE print both values on failure.
    const auto distance = testing_support::UlpIndex(actual) - testing_support::UlpIndex(ExtendedFromHex(expected));
    if (distance >= -1 && distance <= 1) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing_support::Describe(actual) << ", expected within one unit of "
                                       << testing_support::Describe(ExtendedFromHex(expected));
}

// These arguments expose an implementation that takes a detour through a plain power or logarithm:
// 1 + 2^-16000 rounds to 1, so computing 2^f first and then subtracting 1 would give zero. For the
// logarithm, 1 + 2^-63 is the next value after 1, and a double would hold it as 1, whose logarithm
// is zero.
TEST(ExtendedType, ElementaryStepsKeepFullPrecisionForTinyArguments) {
    // 2^f - 1 = f ln 2 (1 + f ln 2 / 2 + ...): for f = 2^-16000 the correctly
    // rounded value is that of ln 2 scaled.
    EXPECT_TRUE(WithinOneUnit(Exp2Minus1(PowerOfTwo(-16000)), "017eb17217f7d1cf79ac"));
    // log2(1 + 2^-63) = 2^-63 log2(e) (1 - 2^-64 + ...), correctly rounded one
    // unit below 2^-63 times log2(e) rounded (computed to 80 digits).
    EXPECT_TRUE(WithinOneUnit(ScaledLog2(Extended(1), 1 + PowerOfTwo(-63)), "3fc0b8aa3b295c17f0bb"));
}

// One row type serves binary and unary operations. Where the operation is E or D, b plays no part
// in the result, but it is still parsed, so such rows fill it with a zero pattern.
struct SpecialCase {
    const char* name;
    const char* a;
    char operation;  // + - * / of a and b; L for ScaledLog2(a, b); E for Exp2Minus1(a); D for ToDouble(a)
    const char* b;
    const char* expected;  // the extended result, or the double's bits
};

class NanAndInfinityRules : public ::testing::TestWithParam<SpecialCase> {};

// The results are compared as bit patterns because a NaN is unequal even to itself, and because
// the sign and payload of the NaN are what these rows are about. Quietening sets the bit below the
// integer bit: significand 8000000000000005 becomes c000000000000005. In the conversion to double
// the payload loses its low eleven bits, so 0x800 becomes 1.
TEST_P(NanAndInfinityRules, AreTheX87s) {
    const SpecialCase& c = GetParam();
    const Extended a = ExtendedFromHex(c.a);
    const Extended b = ExtendedFromHex(c.b);
    switch (c.operation) {
        case '+': EXPECT_EQ(ExtendedHex(Opaque(a) + b), c.expected); break;
        case '-': EXPECT_EQ(ExtendedHex(Opaque(a) - b), c.expected); break;
        case '*': EXPECT_EQ(ExtendedHex(Opaque(a) * b), c.expected); break;
        case '/': EXPECT_EQ(ExtendedHex(Opaque(a) / b), c.expected); break;
        case 'L': EXPECT_EQ(ExtendedHex(ScaledLog2(a, b)), c.expected); break;
        case 'E': EXPECT_EQ(ExtendedHex(Exp2Minus1(a)), c.expected); break;
        default: EXPECT_EQ(testing_support::DoubleHex(ToDouble(Opaque(a))), c.expected); break;
    }
}

// Quiet NaNs q1 = 7fffc000000000000001 (positive) and q2 = ffffc000000000000002
// (negative); a signalling NaN s = 7fff8000000000000005; the indefinite NaN
// ffffc000000000000000.
const SpecialCase kSpecials[] = {
    {"SubtrahendNanKeepsItsSign", "3fff8000000000000000", '-', "ffffc000000000000002", "ffffc000000000000002"},
    {"LargerSignificandWins", "7fffc000000000000001", '+', "ffffc000000000000002", "ffffc000000000000002"},
    {"LargerSignificandWinsSecondToo", "ffffc000000000000002", '*', "7fffc000000000000001", "ffffc000000000000002"},
    {"EqualSignificandsGiveThePositive", "ffffc000000000000001", '/', "7fffc000000000000001", "7fffc000000000000001"},
    {"SignallingNanIsQuietened", "7fff8000000000000005", '+', "3fff8000000000000000", "7fffc000000000000005"},
    {"QuietNanBeatsSignalling", "7fff8000000000000005", '*', "7fffc000000000000001", "7fffc000000000000001"},
    {"NanBeatsZeroTimesInfinity", "00000000000000000000", '*', "ffffc000000000000002", "ffffc000000000000002"},
    {"InfinityMinusInfinity", "7fff8000000000000000", '-', "7fff8000000000000000", "ffffc000000000000000"},
    {"InfinityOverInfinity", "ffff8000000000000000", '/', "7fff8000000000000000", "ffffc000000000000000"},
    {"FiniteOverInfinity", "bfff8000000000000000", '/', "7fff8000000000000000", "80000000000000000000"},
    // Encodings the unit never produces: refused as operands, read as the value.
    {"UnnormalIsRefused", "3fff4000000000000000", '*', "3fff8000000000000000", "ffffc000000000000000"},
    {"RefusedBeatsNan", "7fff0000000000000000", '+', "7fffc000000000000001", "ffffc000000000000000"},
    {"PseudoNanIsRefused", "7fff4000000000000001", '-', "3fff8000000000000000", "ffffc000000000000000"},
    {"PseudoDenormalIsItsValue", "00008000000000000001", '*', "3fff8000000000000000", "00018000000000000001"},
    // y log2(x): NaN rules, the invalid cases, and the signs of infinite and zero results.
    {"LogOfSignallingNan", "3fff8000000000000000", 'L', "7fff8000000000000005", "7fffc000000000000005"},
    {"LogOfTwoNans", "7fffc000000000000001", 'L', "ffffc000000000000002", "ffffc000000000000002"},
    {"LogOfNegative", "3fff8000000000000000", 'L', "bfff8000000000000000", "ffffc000000000000000"},
    {"LogOfMinusZero", "3fff8000000000000000", 'L', "80000000000000000000", "ffff8000000000000000"},
    {"ZeroTimesLogOfZero", "00000000000000000000", 'L', "00000000000000000000", "ffffc000000000000000"},
    {"InfinityTimesLogOfOne", "7fff8000000000000000", 'L', "3fff8000000000000000", "ffffc000000000000000"},
    {"MinusInfinityTimesLogOfHalf", "ffff8000000000000000", 'L', "3ffe8000000000000000", "7fff8000000000000000"},
    {"MinusOneTimesLogOfOne", "bfff8000000000000000", 'L', "3fff8000000000000000", "80000000000000000000"},
    {"ZeroTimesLogOfHalf", "00000000000000000000", 'L', "3ffe8000000000000000", "80000000000000000000"},
    {"ExpOfMinusInfinity", "ffff8000000000000000", 'E', "00000000000000000000", "bfff8000000000000000"},
    {"ExpOfSignallingNan", "7fff8000000000000005", 'E', "00000000000000000000", "7fffc000000000000005"},
    {"ExpOfMinusZero", "80000000000000000000", 'E', "00000000000000000000", "80000000000000000000"},
    // To double: the sign and the top of the payload, quietened.
    {"DoubleOfSignallingNan", "ffff8000000000000800", 'D', "00000000000000000000", "fff8000000000001"},
    {"DoubleOfIndefinite", "ffffc000000000000000", 'D', "00000000000000000000", "fff8000000000000"},
    {"DoubleOfUnnormal", "3fff4000000000000000", 'D', "00000000000000000000", "fff8000000000000"},
};

INSTANTIATE_TEST_SUITE_P(Core, NanAndInfinityRules, ::testing::ValuesIn(kSpecials), testing_support::RowName());

TEST(ExtendedType, NanFieldsAndDoublesKeepTheirPayload) {
    // The three fields go into the pattern as given: sign, biased exponent, significand with its
    // integer bit. 0x7FFF with the bare integer bit is infinity; other significand bits beside it
    // make a NaN.
    EXPECT_EQ(ExtendedHex(ExtendedFromFields(true, 0x7FFF, 0xC000000000000123)), "ffffc000000000000123");
    EXPECT_EQ(ExtendedHex(ExtendedFromFields(false, 0x7FFF, 0x8000000000000000)), "7fff8000000000000000");
    // A signalling double is quietened as it is widened.
    EXPECT_EQ(ExtendedHex(Extended(testing_support::DoubleFromHex("7ff0000000000001"))), "7fffc000000000000800");
    // A NaN gives the same -2^63 as a value beyond the range, so a caller cannot tell either from
    // a true -2^63 by the result alone.
    EXPECT_EQ(TruncToInt64(ExtendedFromHex("7fffc000000000000001")), -9223372036854775807 - 1);
    EXPECT_EQ(ExtendedHex(Trunc(ExtendedFromHex("7fff8000000000000005"))), "7fffc000000000000005");
    EXPECT_EQ(ExtendedHex(Scale(ExtendedFromHex("7fff8000000000000005"), 3)), "7fffc000000000000005");
    // Negation and magnitude only change the sign, of a signalling NaN too.
    EXPECT_EQ(ExtendedHex(-ExtendedFromHex("7fff8000000000000005")), "ffff8000000000000005");
    EXPECT_EQ(ExtendedHex(Abs(ExtendedFromHex("ffff8000000000000005"))), "7fff8000000000000005");
}

TEST(ArithmeticRules, PutExtendedPrecisionAndRoundingToNearestInForce) {
#if SPORENIE_HARDWARE_EXTENDED
    // From double precision and rounding toward zero, as another program might leave the unit.
    const std::uint16_t doublePrecisionTowardZero = 0x0E7F;
    // Loading a wrong state first keeps the test from passing merely because the unit already had
    // the right one. In 0x0E7F the precision bits 8 and 9 select 53 bits and the rounding bits 10
    // and 11 select truncation.
    __asm__ volatile("fldcw %0" : : "m"(doublePrecisionTowardZero));
    ApplyArithmeticRules();
    std::uint16_t controlWord = 0;
    __asm__ volatile("fnstcw %0" : "=m"(controlWord));
    // 0x037F selects the 64-bit significand and rounding to nearest, and masks all six exceptions.
    // The masks matter too: unmasked, a division by zero would trap instead of returning infinity.
    EXPECT_EQ(controlWord, 0x037F);
#else
    ApplyArithmeticRules();  // nothing to set up
#endif
    // 1 + 2^-60 needs the 64-bit significand; 1 + 3 * 2^-64 rounds up only to nearest.
    EXPECT_EQ(ExtendedHex(Opaque(1) + PowerOfTwo(-60)), "3fff8000000000000008");
    // One unit at 1 is 2^-63, so 2^-60 in the line before is eight units, lost at 53 bits. 3 *
    // 2^-64 is one unit and a half, a tie that goes to the even two; rounding toward zero would
    // leave one.
    EXPECT_EQ(ExtendedHex(Opaque(1) + 3 * PowerOfTwo(-64)), "3fff8000000000000002");
}

TEST(ExtendedType, BitsAreTenLittleEndianBytes) {
    const ExtendedBits bits = ToBits(kTaxFactor);
    // The significand comes first, lowest byte 0x29 first, then the exponent field 3ffe as fe 3f:
    // the reverse of the order in which ExtendedHex shows them. Code that stores or exchanges
    // these bytes depends on this order and on there being ten, without the padding a long double
    // may carry in memory.
    const ExtendedBits expected = {0x29, 0x5c, 0x8f, 0xc2, 0xf5, 0x28, 0x5c, 0xcf, 0xfe, 0x3f};
    EXPECT_EQ(bits, expected);
    EXPECT_EQ(ExtendedHex(FromBits(bits)), "3ffecf5c28f5c28f5c29");
}

TEST(ExtendedType, PrintsSignificandAndPowerOfTwo) {
    // The significand is printed as a whole number, so the power is the exponent minus 63: for
    // 0.81, -1 - 63 = -64, and for -3 in the next line, 1 - 63 = -62.
    EXPECT_EQ(ToText(kTaxFactor), "0xcf5c28f5c28f5c29p-64");
    EXPECT_EQ(ToText(Extended(-3)), "-0xc000000000000000p-62");
    EXPECT_EQ(ToText(-1 * Opaque(0)), "-0x0p+0");
    EXPECT_EQ(ToText(testing_support::kSmallestSubnormalExtended), "0x1p-16445");
    EXPECT_EQ(ToText(Opaque(1) / Opaque(0)), "inf");
    // The indefinite NaN from 0 / 0 has its sign bit set, yet the text carries no minus, unlike
    // that of minus zero.
    EXPECT_EQ(ToText(Opaque(0) / Opaque(0)), "nan");
}

}  // namespace
