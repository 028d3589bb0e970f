// The helper calculator: the five operations, "x" reuse, reading order, errors.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/aux_calculator.h"
#include "test_support.h"

namespace {

using testing_support::PrintTo;

using namespace core;
using testing_support::ExpectError;
using testing_support::Fault;

// The comma is the decimal separator, in the operands typed in and the results written out alike.
// Results carry no grouping: 2^10 is expected as 1024,000.
const FormatSettings kSlovak{",", "\u00a0"};

// Takes its arguments in reading order, left, operator, right, while ComputeAux's aggregate wants
// both operands before the operator. All four are string views, so a swap would still compile.
std::optional<std::string> Calc(std::string_view left, std::string_view op, std::string_view right,
                                std::string_view shown = "") {
    return ComputeAux({left, right, op, shown}, kSlovak);
}

// `shown` is the text already on display, which an operand "x" stands for; rows without an "x"
// leave it empty.
struct ResultCase {
    const char* name;
    const char *left, *op, *right, *shown;
    const char* result;
};

class AuxResults : public ::testing::TestWithParam<ResultCase> {};

// The optional is compared whole, so a calculation that yields nothing fails the row just as a
// wrong text does.
TEST_P(AuxResults, ReplaceTheShownText) {
    const ResultCase& c = GetParam();
    EXPECT_EQ(Calc(c.left, c.op, c.right, c.shown), std::optional<std::string>(c.result));
}

// 1 / 3 shows 0,333, and reusing that text times 3 gives 0,999, not 1,000. Exponent 2147483647
// still goes through IntPower, while 2147483648 takes the real path, which has a result here only
// because the base is positive. 1e-300 * 1e-300 is non-zero as an extended value and becomes zero
// as a double.
const ResultCase kResults[] = {
    {"Divide", "1", "/", "3", "", "0,333"},
    {"ReuseIsTheShownNumberNotTheExactOne", "x", "*", "3", "0,333", "0,999"},
    {"ReuseOnBothSides", "x", "^", "x", "1,500", "1,837"},
    {"ReuseNegative", "x", "*", "x", "-3,000", "9,000"},
    {"Subtract", "7", "-", "10", "", "-3,000"},
    {"Add", "0,1", "+", "0,2", "", "0,300"},
    {"PowerOfTwo", "2", "^", "10", "", "1024,000"},
    {"SquareRoot", "2", "^", "0,5", "", "1,414"},
    {"Reciprocal", "2", "^", "-1", "", "0,500"},
    {"NegativeBaseIntegralExponent", "-2", "^", "3", "", "-8,000"},
    {"ZeroToZero", "0", "^", "0", "", "1,000"},
    {"ZeroSquared", "0", "^", "2", "", "0,000"},
    {"MinusOneToCountMax", "-1", "^", "2147483647", "", "-1,000"},
    {"OneBeyondCountRange", "1", "^", "2147483648", "", "1,000"},
    {"BelowTheExtendedRange", "10", "^", "-5000,5", "", "0,000"},
    // A power is written from its extended value: 17 significant digits.
    {"PowerWrittenFromExtended", "2", "^", "100", "", "1267650600228229400000000000000,000"},
    // The same value as a product of doubles: 15 significant digits.
    {"ProductWrittenFromDouble", "1125899906842624", "*", "1125899906842624", "",
     "1267650600228230000000000000000,000"},
    {"PowerBeyondDoubleRange", "10", "^", "400", "", "1,0000000000000000E+0400"},
    {"ProductUnderflowsToZero", "1e-300", "*", "1e-300", "", "0,000"},
};

INSTANTIATE_TEST_SUITE_P(Core, AuxResults, ::testing::ValuesIn(kResults),
                         testing_support::RowName());

TEST(AuxCalculator, OperationMatchingNothingChangesNothing) {
    // Padding and doubled signs are among the near misses: the operator is neither trimmed nor
    // matched by its first character.
    for (const char* op : {"", " +", "plus", "x", "+ ", "**", "÷"})
        EXPECT_EQ(Calc("1", op, "2", "5,000"), std::nullopt) << '"' << op << '"';
}

TEST(AuxCalculator, OperandsAreConvertedFirstEvenWithoutAnOperation) {
    ExpectError<EConvertError>([] { Calc("abc", "plus", "2"); }, "\"abc\" is an invalid float");
    // A valid left operand lets the reading reach the right one, still ahead of the unmatched
    // operator.
    ExpectError<EConvertError>([] { Calc("1", "plus", "abc"); }, "\"abc\" is an invalid float");
    // The left operand is converted first; the right one is then not read.
    ExpectError<EConvertError>([] { Calc("left", "+", "right"); }, "\"left\" is an invalid float");
}

TEST(AuxCalculator, ReuseMarkerIsExactlyOneLowerCaseX) {
    // The message quotes the empty shown text, not "x", so the substitution comes before the
    // conversion.
    ExpectError<EConvertError>([] { Calc("x", "+", "1", ""); }, "\"\" is an invalid float");
    // The shown text would convert here, so an error quoting the operand itself proves that
    // nothing was substituted.
    ExpectError<EConvertError>([] { Calc("X", "+", "1", "2,000"); }, "\"X\" is an invalid float");
    ExpectError<EConvertError>([] { Calc("x ", "+", "1", "2,000"); }, "\"x \" is an invalid float");
    ExpectError<EConvertError>([] { Calc("1", "+", " x", "2,000"); }, "\" x\" is an invalid float");
}

// 10^400 fits an extended value and can be written out, but an operand read back from that text
// must fit a double.
TEST(AuxCalculator, ReusingAPowerBeyondTheDoubleRangeOverflows) {
    const std::optional<std::string> shown = Calc("10", "^", "400");
    ASSERT_TRUE(shown);
    ExpectError<EOverflow>([&] { Calc("x", "+", "1", *shown); }, "Floating point overflow");
}

struct ErrorCase {
    const char* name;
    const char *left, *op, *right;
    testing_support::Fault fault;
};

class AuxErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(AuxErrors, RaiseTheirKind) {
    const ErrorCase& c = GetParam();
    // The shown text is a valid number and no row uses "x", so an error can come only from the
    // row's own operands or operation.
    auto run = [&] { Calc(c.left, c.op, c.right, "7,000"); };
    testing_support::ExpectFault(c.fault, run);
}

// 0^-2 is integral, so IntPower forms 0 and then divides 1 by it; 0^-0,5 is not, and a base that
// is not positive has no real power. 10^-5000 overflows while 10^5000 is being formed, before the
// inversion, whereas 10^-5000,5 above quietly gives zero.
const ErrorCase kErrors[] = {
    {"DivideByZero", "5", "/", "0", Fault::DivByZero},
    {"ZeroByZero", "0", "/", "0", Fault::InvalidOp},
    {"ZeroToNegativeInteger", "0", "^", "-2", Fault::DivByZero},
    {"ZeroToNegativeFraction", "0", "^", "-0,5", Fault::InvalidArgument},
    {"NegativeBaseFraction", "-8", "^", "0,5", Fault::InvalidArgument},
    {"NegativeBaseBeyondCountRange", "-1", "^", "2147483648", Fault::InvalidArgument},
    {"NegativeExponentFormsThePositivePowerFirst", "10", "^", "-5000", Fault::Overflow},
    {"SumBeyondDoubleRange", "1e308", "+", "1e308", Fault::Overflow},
    {"DifferenceBeyondDoubleRange", "-1e308", "-", "1e308", Fault::Overflow},
    {"ProductBeyondDoubleRange", "1e200", "*", "1e200", Fault::Overflow},
    {"QuotientBeyondDoubleRange", "1e300", "/", "1e-10", Fault::Overflow},
    {"OperandBeyondDoubleRange", "1e309", "+", "1", Fault::Overflow},
};

INSTANTIATE_TEST_SUITE_P(Core, AuxErrors, ::testing::ValuesIn(kErrors),
                         testing_support::RowName());

}  // namespace
