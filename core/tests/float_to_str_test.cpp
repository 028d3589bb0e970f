// Writing numbers in the fixed-point format, both variants.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "core/number_text.h"
#include "float_bits.h"
#include "test_support.h"

namespace {

using testing_support::PrintTo;

using namespace core;

// Checks FloatToStrF in the fixed-point format for doubles and for 80-bit extended values,
// comparing whole texts. Double and Ext fix the format and the precision argument, so a test
// states just the value, the digits and, where it matters, the settings. A table of rows feeds the
// parameterised test, which writes each value in both variants. The plain tests after it cover the
// edge of the exponent form, the separators, the limits on digits, extreme values and carries.
const FormatSettings kComma{",", "\u00a0"};

std::string Double(Number value, int digits, const FormatSettings& settings = kComma) {
    return FloatToStrF(value, TFloatFormat::ffFixed, 5, digits, settings);
}
std::string Ext(Extended value, int digits, const FormatSettings& settings = kComma) {
    return FloatToStrF(value, TFloatFormat::ffFixed, 5, digits, settings);
}

struct WriteCase {
    const char* name;
    Number value;  // the extended variant is given the same double, widened
    const char* double2;
    const char* double3;
    const char* extended3;
};

class WritingNumbers : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WritingNumbers, GiveExactlyTheseTexts) {
    const WriteCase& c = GetParam();
    EXPECT_EQ(Double(c.value, 2), c.double2);
    EXPECT_EQ(Double(c.value, 3), c.double3);
    // Widening a double is exact, so both variants start from the same binary value and differ
    // only in how they round it. For 0.0095 that gives 0,01 at two places in the double variant,
    // but 0,009 here at three.
    EXPECT_EQ(Ext(c.value, 3), c.extended3);
    // The precision argument plays no part in the fixed-point format.
    EXPECT_EQ(FloatToStrF(c.value, TFloatFormat::ffFixed, 15, 2, kComma), c.double2);
}

// A worked row: 12345678901234.56 has 14 integer digits, so 15 significant digits leave one for
// the fraction, and the double texts end in ,60 and ,600. Seventeen digits leave three, and the
// stored double is really 12345678901234.560546875, hence ,561.
const WriteCase kWrites[] = {
    {"Zero", 0.0, "0,00", "0,000", "0,000"},
    {"MinusZeroHasNoSign", -0.0, "0,00", "0,000", "0,000"},
    {"Half", 0.5, "0,50", "0,500", "0,500"},
    {"HalfUpAtTheLastPlace", 0.005, "0,01", "0,005", "0,005"},
    {"ExactTieRoundsAway", 0.125, "0,13", "0,125", "0,125"},
    {"DoubleBelowTieStaysDown", 2.675, "2,67", "2,675", "2,675"},
    {"DoubleBelowTieNudgedUp", 1.115, "1,12", "1,115", "1,115"},
    {"NudgeCarriesIntoTheUnits", 0.995, "1,00", "0,995", "0,995"},
    {"FarBelowTieNotNudged", 0.994999999999999, "0,99", "0,995", "0,995"},
    // Nudged up in the double variant only; the extended nudge is too small.
    {"NudgeDependsOnVariant", 0.0095, "0,01", "0,010", "0,009"},
    {"NegativeRoundingToZeroLosesSign", -0.001, "0,00", "-0,001", "-0,001"},
    {"NegativeTie", -0.005, "-0,01", "-0,005", "-0,005"},
    {"DepositTotal", 6917.4, "6917,40", "6917,400", "6917,400"},
    // At most 15 (double) or 17 (extended) significant digits; zeros after them.
    {"FifteenDigitsThenZeros", 12345678901234.56, "12345678901234,60", "12345678901234,600", "12345678901234,561"},
    {"SixteenIntegerDigitsRoundedAtFifteenth", 123456789012345.67, "123456789012346,00", "123456789012346,000",
     "123456789012345,670"},
    {"SeventeenIntegerDigits", 1234567890123456.8, "1234567890123460,00", "1234567890123460,000",
     "1234567890123456,800"},
    {"CarryThroughAllDigits", 999999999999999.9, "1000000000000000,00", "1000000000000000,000",
     "999999999999999,880"},
    {"ExponentFormFrom1e36", 1e36, "1,00000000000000E+036", "1,00000000000000E+036", "1,0000000000000000E+0036"},
    {"NegativeExponentForm", -1e36, "-1,00000000000000E+036", "-1,00000000000000E+036", "-1,0000000000000000E+0036"},
    {"ThreeDigitExponent", 1e300, "1,00000000000000E+300", "1,00000000000000E+300", "1,0000000000000001E+0300"},
    {"TinyIsZero", 1e-10, "0,00", "0,000", "0,000"},
};

// The last argument makes the suffix of each test's name from its row; gtest accepts only unique
// suffixes of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Core, WritingNumbers, ::testing::ValuesIn(kWrites),
                         testing_support::RowName());

TEST(WritingNumbers, ThirtySixIntegerDigitsStayInFixedForm) {
    // The double nearest 10^35 lies just below it: 35 integer digits after the
    // threshold 1 - epsilon, rounded up at the fifteenth digit.
    EXPECT_EQ(Double(1e35, 2), "1" + std::string(35, '0') + ",00");
    EXPECT_EQ(Double(1e35, 3), "1" + std::string(35, '0') + ",000");
    // The cast keeps the double's own value, 99999999999999996863366107917975552. Rounded to 17
    // digits it ends in a 7, so no carry runs through the nines and the text stays at 35 digits.
    EXPECT_EQ(Ext(static_cast<Extended>(1e35), 3), "99999999999999997" + std::string(18, '0') + ",000");
}

TEST(WritingNumbers, SeparatorsComeFromTheSettings) {
    const FormatSettings point{".", ","};
    EXPECT_EQ(Double(6917.4, 2, point), "6917.40");
    // The decimal separator of the settings is used in the exponent form as well.
    EXPECT_EQ(Double(1e36, 2, point), "1.00000000000000E+036");
    const FormatSettings arabic{"\u066b", "\u066c"};
    EXPECT_EQ(Double(-0.001, 2, arabic), "0\u066b00");  // the lone minus goes with a multi-byte separator too
    EXPECT_EQ(Double(2.5, 2, arabic), "2\u066b50");
    EXPECT_EQ(Double(1234567.5, 2, point), "1234567.50");  // never grouped
}

TEST(WritingNumbers, DigitsArgumentIsClamped) {
    EXPECT_EQ(Double(1.5, -1), "1,50");  // -1 stands for 2
    EXPECT_EQ(Double(1.5, 0), "2");      // no separator, no fraction
    EXPECT_EQ(Double(0.25, 40), "0,250000000000000");  // limited to 15 significant digits
    // The extended limit is 17 significant digits. The zero before the separator does not count
    // towards it, so 17 fraction digits are left.
    EXPECT_EQ(Ext(Extended(0.25), 40), "0,25000000000000000");
}

TEST(WritingNumbers, ExtremesNeverFail) {
    EXPECT_EQ(Ext(testing_support::kLargestExtended, 3), "1,1897314953572318E+4932");
    EXPECT_EQ(Ext(-testing_support::kLargestExtended, 3), "-1,1897314953572318E+4932");
    EXPECT_EQ(Ext(testing_support::kSmallestSubnormalExtended, 3), "0,000");
    EXPECT_EQ(Double(DBL_MAX, 2), "1,79769313486232E+308");
    EXPECT_EQ(Double(DBL_TRUE_MIN, 2), "0,00");
    EXPECT_EQ(Double(std::numeric_limits<double>::quiet_NaN(), 2), "Nan");
    EXPECT_EQ(Double(HUGE_VAL, 2), "+Inf");
    // The infinity is negated as a double and then widened, so this also checks that its sign
    // survives the conversion to Extended.
    EXPECT_EQ(Ext(Extended(-HUGE_VAL), 2), "-Inf");
}

// Rounding 99.999 at two places carries through all four kept nines and needs a place the input
// did not have: 99,99 becomes 100,00.
TEST(WritingNumbers, CarryIntoTheGuardDigitAddsAnIntegerDigit) {
    EXPECT_EQ(Double(99.999, 2), "100,00");
    EXPECT_EQ(Double(9.9999, 3), "10,000");
    EXPECT_EQ(Double(-99.999, 2), "-100,00");
}

}  // namespace
