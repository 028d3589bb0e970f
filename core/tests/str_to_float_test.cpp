// Reading real numbers: syntax, separators, the value and its rounding, the errors.
#include <gtest/gtest.h>

#include <string>

#include "core/constants.h"
#include "core/number_text.h"
#include "test_support.h"
#include "float_bits.h"

namespace {

using testing_support::PrintTo;

using namespace core;
using testing_support::ExpectError;
using testing_support::ExtendedFromHex;

// The extended values nearest to 113.4 and to 0.05.
const Extended kHundredThirteenPointFour = ExtendedFromHex("4005e2cccccccccccccd");
// The first four hex digits hold the sign and the biased exponent: 3ffa is 16378, and 16378 -
// 16383 = -5. The significand is about 1.6, and 1.6 / 32 = 0.05. Its last digit is d because the
// repeating c is rounded up.
const Extended kFiveHundredths = ExtendedFromHex("3ffacccccccccccccccd");

const FormatSettings kComma{",", "."};            // decimal comma, a thousands separator other than the space
const FormatSettings kPoint{".", ","};            // the defaults of a failing locale query
const FormatSettings kCommaSpace{",", " "};       // the space as thousands separator
const FormatSettings kCommaNoBreak{",", "\u00a0"};  // a two-byte thousands separator

// The text is a std::string, not a character pointer, so that a row can carry a NUL and bytes
// after it.
struct ReadCase {
    const char* name;
    std::string text;
    FormatSettings settings;
    Extended expected;  // when no error
    // Last and defaulted, so a row that yields a value can stop after expected. A row for an error
    // fills expected with 0 just to reach this member; that 0 is not compared.
    enum { kValue, kInvalid, kOverflow } outcome = kValue;
};

class ReadingRealNumbers : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadingRealNumbers, GiveTheValueOrTheError) {
    const ReadCase& c = GetParam();
    switch (c.outcome) {
        case ReadCase::kValue: {
            const Extended value = StrToFloat(c.text, c.settings);
            // Comparing hex forms tells -0 from 0, which are equal as numbers; the row for "-0"
            // depends on this.
            EXPECT_EQ(testing_support::ExtendedHex(value), testing_support::ExtendedHex(c.expected))
                << "got " << testing_support::Describe(value) << ", expected " << testing_support::Describe(c.expected);
            break;
        }
        case ReadCase::kInvalid:
            // The message must quote the text as passed in, with its blanks and any NUL, not the
            // part left after trimming.
            ExpectError<EConvertError>([&] { StrToFloat(c.text, c.settings); }, "\"" + c.text + "\" is an invalid float");
            break;
        case ReadCase::kOverflow:
            ExpectError<EOverflow>([&] { StrToFloat(c.text, c.settings); }, "Floating point overflow");
            break;
    }
}

constexpr auto kInvalid = ReadCase::kInvalid;
constexpr auto kOverflow = ReadCase::kOverflow;
using namespace std::string_literals;

// Names become part of test names, so they must be unique and hold only letters, digits and
// underscores. The s suffix keeps the bytes after a NUL, where a plain literal would be cut. In
// "\0001" the octal escape takes three digits, leaving a NUL and then the digit 1. The
// twenty-digit value lies between 2^63 and 2^64, so a 64-bit significand holds it exactly. Tiny
// values do not all give zero: 1e-9862 does, but 1e-9863 must raise the overflow error.
const ReadCase kReads[] = {
    {"CommaDecimal", "113,4", kComma, kHundredThirteenPointFour},
    {"BlanksAroundAreTrimmed", " 113,4 ", kComma, kHundredThirteenPointFour},
    {"ControlBytesAroundAreTrimmed", "\t\r\n113,4\x01\x1f", kComma, kHundredThirteenPointFour},
    {"PointUnderComma", "113.4", kComma, 0, kInvalid},
    {"ExponentLower", "1e2", kComma, 100},
    {"ExponentUpperWithPlus", "1E+2", kComma, 100},
    {"NegativeFractionOnly", "-,5", kComma, -0.5},
    {"TrailingSeparator", "5,", kComma, 5},
    {"LeadingSeparator", ",5", kComma, 0.5},
    {"SignedFractionWithExponent", "+,5e-1", kComma, kFiveHundredths},
    {"NegativeExponent", "2,5E-3", kComma, ExtendedFromHex("3ff6a3d70a3d70a3d70a")},
    {"ExplicitPlus", "+7", kComma, 7},
    {"MinusZeroIsNegative", "-0", kComma, -0.0},
    {"Empty", "", kComma, 0, kInvalid},
    {"OnlyBlanks", "   ", kComma, 0, kInvalid},
    {"LoneSeparator", ",", kComma, 0, kInvalid},
    {"LonePlus", "+", kComma, 0, kInvalid},
    {"ExponentWithoutDigits", "1e", kComma, 0, kInvalid},
    {"ExponentSignWithoutDigits", "1e+", kComma, 0, kInvalid},
    {"ExponentWithoutMantissa", "e5", kComma, 0, kInvalid},
    {"SeparatorBeforeExponentOnly", ",e1", kComma, 0, kInvalid},
    {"DoubleMinus", "--1", kComma, 0, kInvalid},
    {"PlusMinus", "+-1", kComma, 0, kInvalid},
    {"TrailingLetter", "3,25x", kComma, 0, kInvalid},
    {"SecondSeparator", "1,5,3", kComma, 0, kInvalid},
    {"BlankInside", "1 000", kComma, 0, kInvalid},
    {"Hexadecimal", "$10", kComma, 0, kInvalid},
    {"HexadecimalPrefix", "0x10", kComma, 0, kInvalid},
    {"NotANumberWord", "NaN", kComma, 0, kInvalid},
    {"InfinityWord", "Inf", kComma, 0, kInvalid},
    {"NonAsciiDigitLookalike", "１", kComma, 0, kInvalid},
    {"ThousandsSeparatorAnywhere", "1.000", kComma, 0, kInvalid},
    // Point as decimal separator, comma as thousands separator.
    {"PointDecimal", "113.4", kPoint, kHundredThirteenPointFour},
    {"PointTrailing", "5.", kPoint, 5},
    {"PointLeading", ".5", kPoint, 0.5},
    {"PointSignedWithExponent", "+.5e-1", kPoint, kFiveHundredths},
    {"CommaIsThousandsUnderPoint", "113,4", kPoint, 0, kInvalid},
    // The thousands test looks at the text before blanks are trimmed.
    {"LeadingBlankWithSpaceThousands", " 113,4", kCommaSpace, 0, kInvalid},
    {"NoBreakSpaceRejected", "1\u00a0000", kCommaNoBreak, 0, kInvalid},
    {"NoBreakSpaceTrimmedNot", "5\u00a0", kCommaNoBreak, 0, kInvalid},
    {"LoneNoBreakByteIsNotTheSeparator", "5\xa0", kCommaNoBreak, 0, kInvalid},
    // Equal separators: no thousands test at all.
    {"EqualSeparators", "2,5", FormatSettings{",", ","}, 2.5},
    // A NUL byte ends the text; the message quotes the whole of it.
    {"NulEndsTheText", "12,5\0garbage"s, kComma, 12.5},
    {"NulFirst", "\0001"s, kComma, 0, kInvalid},
    // Correct rounding up to 19 significant digits and a scale of 27.
    {"NineteenDigits", "1234567890123456789", kComma, 1234567890123456789LL},
    {"TwentyDigitsRoundedOnceOnly", "12345678901234567891", kComma, 12345678901234567891ULL},
    {"ScaleTwentySeven", "1e27", kComma, ExtendedFromHex("4058cecb8f27f4200f3a")},
    {"ScaleMinusTwentySeven", "1e-27", kComma, ExtendedFromHex("3fa59e74d1b791e07e48")},
    {"TaxFactor", "0,81", kComma, kTaxFactor},
    // Limits of the range.
    {"Overflow", "1e4933", kComma, 0, kOverflow},
    {"UnderflowsToZero", "1e-6000", kComma, 0},
    {"PowerOfTenFormedFirst", "1e-10000", kComma, 0, kOverflow},
    {"RemainderTooLarge", "1e-9863", kComma, 0, kOverflow},
    {"RemainderJustFits", "1e-9862", kComma, 0},
    {"ZeroWithHugeExponent", "0e4931", kComma, 0},
    {"LongExponentWrapsWithoutHanging", "1e99999999999", kComma, 0, kOverflow},
    {"TooLongAfterTrimming", std::string(256, '1'), kComma, 0, kInvalid},
};

// The Core prefix keeps this suite apart from the plain tests below, which use the same suite name
// without a fixture.
INSTANTIATE_TEST_SUITE_P(Core, ReadingRealNumbers, ::testing::ValuesIn(kReads),
                         testing_support::RowName());

// Dividing by the expected value makes the tolerance relative and brings the result near 1; the
// numbers themselves are far too large for a double.
TEST(ReadingRealNumbers, LargestPowersOfTenStayInRange) {
    // Formed by repeated rounded multiplication, so only close to the true value.
    EXPECT_NEAR(ToDouble(StrToFloat("1e4932", kComma) / ExtendedFromHex("7ffed72cb2a95c7ef6cd")), 1, 1e-15);
    // This is 1.18e4932, close below the largest finite extended value of about 1.19e4932.
    EXPECT_NEAR(ToDouble(StrToFloat("11,8e4931", kComma) / ExtendedFromHex("7ffefde7f18a68067525")), 1, 1e-15);
}

TEST(ReadingRealNumbers, LongestAcceptedTextIs255BytesAfterTrimming) {
    const std::string digits(255, '9');
    // The four blanks make 259 bytes, so the limit of 255 must be applied after trimming. The
    // value is close to 1e255; losing one digit would give about 1e254 and fail the bound.
    EXPECT_GT(StrToFloat("  " + digits + "  ", kComma), 9e254);
}

TEST(ReadingRealNumbers, MultiByteDecimalSeparatorIsReadAsOne) {
    // In UTF-8 both separators take two bytes and share the first, so telling them apart needs the
    // whole sequence.
    const FormatSettings arabic{"\u066b", "\u066c"};  // Arabic decimal and thousands separators
    EXPECT_EQ(StrToFloat("2\u066b5", arabic), 2.5);
    EXPECT_THROW(StrToFloat("2.5", arabic), EConvertError);
    EXPECT_THROW(StrToFloat("1\u066c000", arabic), EConvertError);
}

}  // namespace
