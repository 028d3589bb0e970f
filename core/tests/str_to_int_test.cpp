// Reading and writing integers.
#include <gtest/gtest.h>

#include <string>

#include "core/number_text.h"
#include "test_support.h"

namespace {

using testing_support::PrintTo;

using namespace core;
using namespace std::string_literals;

struct IntCase {
    const char* name;
    std::string text;
    Count expected;
    // Defaulted so that rows for readable texts can omit it; when false, expected is not looked
    // at.
    bool valid = true;
};

class ReadingIntegers : public ::testing::TestWithParam<IntCase> {};

TEST_P(ReadingIntegers, GiveTheValueOrTheError) {
    const IntCase& c = GetParam();
    if (c.valid) {
        EXPECT_EQ(StrToInt(c.text), c.expected);
    } else {
        // The quoted text is the whole input, including leading blanks and whatever follows a NUL.
        testing_support::ExpectError<EConvertError>([&] { StrToInt(c.text); }, "\"" + c.text + "\" is an invalid integer");
    }
}

constexpr bool kInvalid = false;

// Prefixed digits are read as a 32-bit pattern, so $80000000 is the lowest Count while decimal
// 2147483648 is out of range. The bases agree on 60: $3C is 3 * 16 + 12, &74 is 7 * 8 + 4, %111100
// is 32 + 16 + 8 + 4. The NUL rows split their literals because "\064" would be read as one octal
// escape. The length limit of 255 counts leading zeros too.
const IntCase kInts[] = {
    {"Plain", "60", 60},
    {"LeadingBlank", " 60", 60},
    {"LeadingTab", "\t60", 60},
    {"Plus", "+60", 60},
    {"LeadingZeros", "007", 7},
    {"TrailingBlank", "60 ", 0, kInvalid},
    {"LeadingControlByte", "\n60", 0, kInvalid},
    {"DecimalSeparator", "60,0", 0, kInvalid},
    {"Exponent", "1e2", 0, kInvalid},
    {"HexDigitsWithoutPrefix", "3C", 0, kInvalid},
    {"Dollar", "$3C", 60},
    {"LowerX", "x3C", 60},
    {"UpperX", "X3C", 60},
    {"ZeroX", "0x3C", 60},
    {"ZeroUpperX", "0X3C", 60},
    {"LowerHexDigits", "$3c", 60},
    {"Octal", "&74", 60},
    {"OctalDigitEight", "&78", 0, kInvalid},
    {"Binary", "%111100", 60},
    {"BinaryDigitTwo", "%12", 0, kInvalid},
    {"CountMax", "2147483647", 2147483647},
    {"CountMin", "-2147483648", -2147483647 - 1},
    {"AboveCountMax", "2147483648", 0, kInvalid},
    {"BelowCountMin", "-2147483649", 0, kInvalid},
    {"ManyDigitsDoNotWrap", "99999999999999999999", 0, kInvalid},
    {"AllOnesPattern", "$FFFFFFFF", -1},
    {"SignBitPattern", "$80000000", -2147483647 - 1},
    {"NegatedHex", "-$10", -16},
    {"NegatedPatternWraps", "-$80000000", -2147483647 - 1},
    {"HexBeyondPattern", "$100000000", 0, kInvalid},
    {"SignAfterBlanksThenPrefix", "  -x10", -16},
    {"Empty", "", 0, kInvalid},
    {"LoneMinus", "-", 0, kInvalid},
    {"LonePlus", "+", 0, kInvalid},
    {"LoneDollar", "$", 0, kInvalid},
    {"LoneX", "x", 0, kInvalid},
    {"ZeroXWithoutDigits", "0x", 0, kInvalid},
    {"MinusZero", "-0", 0},
    {"Zero", "0", 0},
    {"TwoZeros", "00", 0},
    {"PrefixThenZeros", "$000", 0},
    {"BlankAfterSign", "- 5", 0, kInvalid},
    // A NUL byte ends the text early; a digit must stand before it.
    {"NulAfterDigits", "-5\0" "6486"s, -5},
    {"NulBeforeDigits", "-\0" "981796"s, 0, kInvalid},
    {"TooLong", std::string(256, '0'), 0, kInvalid},
    {"LongestAccepted", std::string(254, '0') + "7", 7},
};

INSTANTIATE_TEST_SUITE_P(Core, ReadingIntegers, ::testing::ValuesIn(kInts),
                         testing_support::RowName());

TEST(WritingIntegers, AreDecimalWithoutPaddingOrGrouping) {
    EXPECT_EQ(IntToStr(7), "7");
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(1234567), "1234567");
    // The lowest Count has no positive counterpart in 32 bits, so a writer cannot simply negate it
    // and print the digits.
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(IntToStr(2147483647), "2147483647");
}

TEST(WritingIntegers, ReadBackGivesTheSameCount) {
    // The lowest value is written as a subtraction because 2147483648 does not fit a 32-bit int;
    // as a wider literal it would give the braced list mixed types, and the loop would not
    // compile.
    for (Count n : {0, 1, -1, 60, 100000, -2147483647 - 1, 2147483647, 123456789, -987654321})
        EXPECT_EQ(StrToInt(IntToStr(n)), n);
}

}  // namespace
