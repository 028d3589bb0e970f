// The savings schedule: lines, warnings and errors, and which step raised what.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/savings.h"
#include "test_support.h"
#include "recording_output.h"

namespace {

using testing_support::PrintTo;

using namespace core;
using testing_support::ExpectError;
using testing_support::RecordingOutput;

// The decimal separator is a comma, which is why the rows type "113,4" and why "113.4" is a
// conversion error further down. The second string is a no-break space; amounts in the expected
// lines are nevertheless written ungrouped, as in 7684,41.
const FormatSettings kSlovak{",", "\u00a0"};
// This string and the next must stay above kWarnings, which copies them during static
// initialisation; within one source file that runs from top to bottom, so a later definition would
// be copied before it is constructed.
const std::string kBadCount = "Zadali ste zlý počet úrokovacích období!";
const std::string kBadPeriod = "Zadali ste zlé úrokovacie obdobie!";

// Suits runs that end normally. An exception from ComputeSavings leaves through here and takes the
// recording with it, so the error tests keep their own RecordingOutput and call ComputeSavings
// directly.
RecordingOutput RunSchedule(std::string_view deposit, std::string_view rate, std::string_view period, std::string_view count) {
    RecordingOutput output;
    ComputeSavings({deposit, rate, period, count}, kSlovak, output);
    return output;
}

// n counts from 1, as the written lines do, so callers with a zero-based index add one.
std::string PeriodLine(int n, const std::string& amount) {
    return "Našetrená suma po " + std::to_string(n) + ". úrokovacom období: " + amount + " €";
}

// The order matters, since lines are compared by position: balance, total deposited, interest.
// Interest is the first less the second, as in 227,26 - 226,80 = 0,46.
std::vector<std::string> Summary(const std::string& balance, const std::string& deposited, const std::string& interest) {
    return {"Našetrená suma: " + balance + " €", "Vložená suma: " + deposited + " €", "Úroky: " + interest + " €"};
}

// Lines with the given period amounts, then the three summary lines.
std::vector<std::string> Schedule(const std::vector<std::string>& amounts, const std::string& balance,
                                  const std::string& deposited, const std::string& interest) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < amounts.size(); ++i) lines.push_back(PeriodLine(static_cast<int>(i + 1), amounts[i]));
    for (std::string& line : Summary(balance, deposited, interest)) lines.push_back(std::move(line));
    return lines;
}

// One deposit opens the schedule and another follows at the end of each period, so 60 periods hold
// 61 deposits: 61 * 113,4 = 6917,40. With 19 % tax the half-yearly rate is 0,01 * 0,81 / 2 =
// 0,00405, and period 1 gives 113,4 * 1,00405 + 113,4 = 227,26.
TEST(SavingsSchedule, WindowDefaultsGiveSixtyPeriodsAndThreeTotals) {
    const RecordingOutput out = RunSchedule("113,4", "1", "polrok", "60");
    ASSERT_EQ(out.lines.size(), 63u);
    EXPECT_EQ(out.lines[0], "Našetrená suma po 1. úrokovacom období: 227,26 €");
    EXPECT_EQ(out.lines[1], "Našetrená suma po 2. úrokovacom období: 341,58 €");
    EXPECT_EQ(out.lines[2], "Našetrená suma po 3. úrokovacom období: 456,36 €");
    EXPECT_EQ(out.lines[58], "Našetrená suma po 59. úrokovacom období: 7684,41 €");
    EXPECT_EQ(out.lines[59], "Našetrená suma po 60. úrokovacom období: 7828,93 €");
    EXPECT_EQ(out.lines[60], "Našetrená suma: 7828,93 €");
    EXPECT_EQ(out.lines[61], "Vložená suma: 6917,40 €");
    EXPECT_EQ(out.lines[62], "Úroky: 911,53 €");
    // RecordingOutput puts summary lines into the same list as period lines, so this counter and
    // the event names are what show that AddTotalLine was used.
    EXPECT_EQ(out.totals, 3u) << "the last three lines are told apart as the summary";
    EXPECT_EQ(out.events.back(), "total");
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.events.front(), "clear");
}

// Here lines is the complete expected output, period lines and summary together, so a row fails on
// an extra, missing or reordered line as well as on a wrong amount.
struct ScheduleCase {
    const char* name;
    const char *deposit, *rate, *period, *count;
    std::vector<std::string> lines;
};

class SavingsSchedules : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(SavingsSchedules, WriteExactlyTheseLines) {
    const ScheduleCase& c = GetParam();
    const RecordingOutput out = RunSchedule(c.deposit, c.rate, c.period, c.count);
    EXPECT_EQ(out.lines, c.lines);
    EXPECT_TRUE(out.messages.empty());
}

// Amounts can be checked by hand from the rate per period after tax. YearlyFiveYears has 0,03 *
// 0,81 = 0,0243, so its first balance is 100 * 2,0243 = 202,43, and five periods hold six
// deposits, 600,00. Quarterly at 4 % and monthly at 12 % both come to 0,0081 a period.
const ScheduleCase kSchedules[] = {
    {"OnePeriod", "113,4", "1", "polrok", "1", Schedule({"227,26"}, "227,26", "226,80", "0,46")},
    {"YearlyFiveYears", "100", "3", "rok", "5",
     Schedule({"202,43", "307,35", "414,82", "524,90", "637,65"}, "637,65", "600,00", "37,65")},
    {"QuarterlyOneYear", "100", "4", "štvrťrok", "4",
     Schedule({"200,81", "302,44", "404,89", "508,17"}, "508,17", "500,00", "8,17")},
    // The same per-period rate as quarterly at 4 %.
    {"MonthlyAtTwelvePercent", "100", "12", "mesiac", "4",
     Schedule({"200,81", "302,44", "404,89", "508,17"}, "508,17", "500,00", "8,17")},
    {"NegativeRate", "113,4", "-1", "polrok", "2", Schedule({"226,34", "338,82"}, "338,82", "340,20", "-1,38")},
    {"ZeroDeposit", "0", "1", "polrok", "2", Schedule({"0,00", "0,00"}, "0,00", "0,00", "0,00")},
    // The first balance lies a hair beyond -100,405.
    {"NegativeDepositRoundsAwayFromZero", "-50", "1", "rok", "2",
     Schedule({"-100,41", "-151,22"}, "-151,22", "-150,00", "-1,22")},
    {"BlanksAroundDeposit", " 113,4 ", "1", "polrok", "1", Schedule({"227,26"}, "227,26", "226,80", "0,46")},
    {"CountWithLeadingBlank", "113,4", "1", "polrok", " 1", Schedule({"227,26"}, "227,26", "226,80", "0,46")},
    {"CountInHexadecimal", "113,4", "1", "polrok", "$1", Schedule({"227,26"}, "227,26", "226,80", "0,46")},
    {"CountWithZeroXPrefix", "113,4", "1", "polrok", "0x1", Schedule({"227,26"}, "227,26", "226,80", "0,46")},
};

INSTANTIATE_TEST_SUITE_P(Core, SavingsSchedules, ::testing::ValuesIn(kSchedules),
                         testing_support::RowName());

// Both hexadecimal prefixes are compared with a decimal run: 3C is 3 * 16 + 12 = 60. A two-digit
// value with a letter covers more than the 1 used in the table above.
TEST(SavingsSchedule, HexadecimalCountOfSixtyMatchesDecimal) {
    EXPECT_EQ(RunSchedule("113,4", "1", "polrok", "$3C").lines, RunSchedule("113,4", "1", "polrok", "60").lines);
    EXPECT_EQ(RunSchedule("113,4", "1", "polrok", "0x3C").lines, RunSchedule("113,4", "1", "polrok", "60").lines);
}

struct WarningCase {
    const char* name;
    const char *deposit, *rate, *period, *count;
    std::string message;
};

class SavingsWarnings : public ::testing::TestWithParam<WarningCase> {};

// A warning is an ordinary return: one message, no exception, and the output already cleared.
TEST_P(SavingsWarnings, LeaveTheBoxEmpty) {
    const WarningCase& c = GetParam();
    const RecordingOutput out = RunSchedule(c.deposit, c.rate, c.period, c.count);
    EXPECT_TRUE(out.lines.empty());
    EXPECT_EQ(out.messages, std::vector<std::string>{c.message});
    // The exact sequence shows that clearing precedes the message. AddBalance records no event, so
    // this list would not reveal a balance handed over.
    EXPECT_EQ(out.events, (std::vector<std::string>{"clear", "message"}));
}

// 2147483647 still fits a 32-bit integer and so reaches the range check; one more is a conversion
// error and belongs in kConversionErrors. The 100001 row and LargestCountIsAccepted hold the two
// sides of the limit.
const WarningCase kWarnings[] = {
    {"CountZero", "113,4", "1", "polrok", "0", kBadCount},
    {"CountNegative", "113,4", "1", "polrok", "-5", kBadCount},
    {"CountAboveLimit", "113,4", "1", "polrok", "100001", kBadCount},
    {"CountMax", "113,4", "1", "polrok", "2147483647", kBadCount},
    // The count check comes first, before the period name.
    {"BadCountAndBadPeriod", "113,4", "1", "Rok", "0", kBadCount},
    {"CapitalisedPeriod", "113,4", "1", "Polrok", "60", kBadPeriod},
    {"PeriodWithTrailingBlank", "113,4", "1", "polrok ", "60", kBadPeriod},
    {"EmptyPeriod", "113,4", "1", "", "60", kBadPeriod},
    {"PeriodWithoutDiacritics", "113,4", "1", "stvrtrok", "60", kBadPeriod},
    // The period check comes before the first period divides 0 by 0.
    {"BadPeriodWithRateZero", "113,4", "0", "Rok", "60", kBadPeriod},
};

INSTANTIATE_TEST_SUITE_P(Core, SavingsWarnings, ::testing::ValuesIn(kWarnings),
                         testing_support::RowName());

// The upper bound is inclusive: 100000 period lines plus the three summary lines.
TEST(SavingsSchedule, LargestCountIsAccepted) {
    const RecordingOutput out = RunSchedule("113,4", "1", "polrok", "100000");
    EXPECT_EQ(out.lines.size(), 100003u);
    EXPECT_TRUE(out.messages.empty());
}

// Conversion errors: fields converted as Edit1, Edit2, Edit3; only the first bad one is reported.
struct ConversionCase {
    const char* name;
    const char *deposit, *rate, *period, *count;
    std::string message;
};

class SavingsConversionErrors : public ::testing::TestWithParam<ConversionCase> {};

// The output is cleared before the fields are converted, so the exception leaves an empty box and
// no message of its own.
TEST_P(SavingsConversionErrors, EndTheClickWithTheBoxEmpty) {
    const ConversionCase& c = GetParam();
    RecordingOutput out;
    ExpectError<EConvertError>([&] { ComputeSavings({c.deposit, c.rate, c.period, c.count}, kSlovak, out); },
                               c.message);
    EXPECT_EQ(out.events, std::vector<std::string>{"clear"});
}

// Blanks are treated by side: a trailing one after the count is an error here, while kSchedules
// accepts a leading one. BadDepositBeatsZeroCount shows that conversion comes before the count
// check, and the "5%s" row that typed text is not read as a format directive in the message.
const ConversionCase kConversionErrors[] = {
    {"DepositWithPoint", "113.4", "1", "polrok", "60", "\"113.4\" is an invalid float"},
    {"EmptyRate", "113,4", "", "polrok", "60", "\"\" is an invalid float"},
    {"CountWithTrailingBlank", "113,4", "1", "polrok", "60 ", "\"60 \" is an invalid integer"},
    {"CountWithSeparator", "113,4", "1", "polrok", "60,0", "\"60,0\" is an invalid integer"},
    {"CountWithExponent", "113,4", "1", "polrok", "1e2", "\"1e2\" is an invalid integer"},
    {"CountAboveCountRange", "113,4", "1", "polrok", "2147483648", "\"2147483648\" is an invalid integer"},
    {"BadDepositBeatsZeroCount", "abc", "1", "polrok", "0", "\"abc\" is an invalid float"},
    {"FirstBadFieldReported", "abc", "xyz", "polrok", "q", "\"abc\" is an invalid float"},
    {"RateBeforeCount", "1", "xyz", "polrok", "q", "\"xyz\" is an invalid float"},
    {"PercentSignQuotedAsTyped", "5%s", "1", "polrok", "60", "\"5%s\" is an invalid float"},
};

INSTANTIATE_TEST_SUITE_P(Core, SavingsConversionErrors, ::testing::ValuesIn(kConversionErrors),
                         testing_support::RowName());

// With a rate of 0 both the growth less one and its divisor are 0, which is an invalid operation
// and not a division by zero. A negative zero behaves alike. The solver differs on purpose of its
// tests: its window_rate0 row expects the limit, 6917,40.
TEST(SavingsSchedule, RateZeroDividesZeroByZeroBeforeAnyLine) {
    RecordingOutput out;
    ExpectError<EInvalidOp>([&] { ComputeSavings({"113,4", "0", "polrok", "60"}, kSlovak, out); },
                            "Invalid floating point operation");
    EXPECT_TRUE(out.lines.empty());
    ExpectError<EInvalidOp>([&] { ComputeSavings({"113,4", "-0", "rok", "1"}, kSlovak, out); },
                            "Invalid floating point operation");
}

// 1e309 fits an 80-bit extended value but not a double, and 1e4933 is too large for either. Both
// must end in EOverflow, not in EConvertError.
TEST(SavingsSchedule, TypedValuesBeyondTheDoubleRangeOverflowWhenStored) {
    RecordingOutput out;
    ExpectError<EOverflow>([&] { ComputeSavings({"1e309", "1", "rok", "1"}, kSlovak, out); }, "Floating point overflow");
    ExpectError<EOverflow>([&] { ComputeSavings({"1", "1e4933", "rok", "1"}, kSlovak, out); }, "Floating point overflow");
    EXPECT_TRUE(out.lines.empty());
}

TEST(SavingsSchedule, OverflowPartWayKeepsEarlierLinesAndWritesNoSummary) {
    // With 1e300 deposited and 1000 % a year, the balance passes the double range after a few periods.
    RecordingOutput out;
    // The rate after tax is 8,1 a year, so each balance is about 9,1 times the last. Period 8
    // comes to about 5,3e307 and period 9 to about 4,8e308, past the largest double of about
    // 1,8e308.
    ExpectError<EOverflow>([&] { ComputeSavings({"1e300", "1000", "rok", "100"}, kSlovak, out); },
                           "Floating point overflow");
    ASSERT_FALSE(out.lines.empty());
    EXPECT_LT(out.lines.size(), 100u);
    EXPECT_EQ(out.totals, 0u);
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
        const std::string prefix = "Našetrená suma po " + std::to_string(i + 1) + ". úrokovacom období: ";
        // Searching backwards from position 0 can match at the start alone, so this is a test for
        // the prefix.
        EXPECT_EQ(out.lines[i].rfind(prefix, 0), 0u) << out.lines[i];
        EXPECT_NE(out.lines[i].find("E+"), std::string::npos) << out.lines[i];
    }
}

TEST(SavingsSchedule, SummaryLinesCanOverflowOnTheirOwn) {
    // 2 * 1e308 is the total deposited: beyond the double range while the balance is not.
    RecordingOutput out;
    // The rate after tax is -0,81, so the balance is 1e308 * (0,19 + 1) = 1,19e308 and fits, while
    // the deposits come to 2e308. The balance's summary line is therefore already written when the
    // second one overflows.
    ExpectError<EOverflow>([&] { ComputeSavings({"1e308", "-100", "rok", "1"}, kSlovak, out); },
                           "Floating point overflow");
    EXPECT_EQ(out.lines.size(), 2u);
    EXPECT_EQ(out.totals, 1u) << "the one period, then the balance's summary line";
    // Here the total fits, but balance minus total does not.
    RecordingOutput second;
    // The rate after tax is -2,43, so the balance is 8e307 * (1 - 1,43) = -3,44e307. The total of
    // 1,6e308 fits, but the difference of about -1,94e308 does not, and just the interest line is
    // lacking.
    ExpectError<EOverflow>([&] { ComputeSavings({"8e307", "-300", "rok", "1"}, kSlovak, second); },
                           "Floating point overflow");
    EXPECT_EQ(second.lines.size(), 3u);
    EXPECT_EQ(second.totals, 2u);
}

// The factor for one period is 2,0081. 2,0081e20 is still written out, with zeros after its
// fifteen significant digits, while 2,0081e40 changes to an exponent of three digits.
TEST(SavingsSchedule, LongAmountsShowFifteenDigitsAndExponentForm) {
    const RecordingOutput big = RunSchedule("1e20", "1", "rok", "1");
    EXPECT_EQ(big.lines[0], PeriodLine(1, "200810000000000000000,00"));
    const RecordingOutput huge = RunSchedule("1e40", "1", "rok", "1");
    EXPECT_EQ(huge.lines[0], PeriodLine(1, "2,00810000000000E+040"));
}

// Each period's number is handed over just before its line, and is the very
// double that line writes; the total deposited is the last period's DepositedBy.
struct BalanceCase {
    const char* name;
    const char* deposit;
    const char* rate;
    const char* period;
    const char* count;
};

class SavingsBalances : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(SavingsBalances, AreTheNumbersTheLinesWrite) {
    const BalanceCase& c = GetParam();
    const RecordingOutput out = RunSchedule(c.deposit, c.rate, c.period, c.count);
    const Count count = StrToInt(c.count);
    // Converted and rounded to a double as a typed field is, so the comparison with b.deposit
    // below can be exact.
    const Number deposit = StoreNumber(StrToFloat(c.deposit, kSlovak));
    ASSERT_EQ(out.balances.size(), static_cast<std::size_t>(count));
    // Has to stop the test on failure: the code below indexes lines by balance, counts back from
    // the end and calls back() on both lists.
    ASSERT_EQ(out.lines.size(), out.balances.size() + 3);
    for (std::size_t i = 0; i < out.balances.size(); ++i) {
        const auto& b = out.balances[i];
        SCOPED_TRACE(out.lines[i]);
        EXPECT_EQ(b.period, static_cast<Count>(i + 1));
        // Zero-based i is the number of lines already written, so period i + 1 is handed over
        // after its predecessor's line and before its own.
        EXPECT_EQ(b.linesBefore, i);
        EXPECT_EQ(b.deposit, deposit);
        EXPECT_EQ(out.lines[i], PeriodLine(static_cast<int>(i + 1), ScheduleAmount(b.balance, kSlovak)));
    }
    // The total stays in extended precision until after the subtraction below; rounding it to a
    // double first could change the last digit of the interest.
    const Extended deposited = DepositedBy(count, deposit);
    EXPECT_EQ(out.lines[out.lines.size() - 2], "Vložená suma: " + ScheduleAmount(StoreNumber(deposited), kSlovak) + " €");
    EXPECT_EQ(out.lines.back(),
              "Úroky: " + ScheduleAmount(StoreNumber(Sub(out.balances.back().balance, deposited)), kSlovak) + " €");
}

const BalanceCase kBalanceCases[] = {
    {"window_defaults", "113,4", "1", "polrok", "60"},
    {"one_period", "113,4", "1", "polrok", "1"},
    {"negative_deposit", "-50", "1", "rok", "2"},
    {"negative_rate", "113,4", "-1", "polrok", "2"},
    {"exponent_form", "1e40", "1", "rok", "3"},
};
INSTANTIATE_TEST_SUITE_P(Core, SavingsBalances, ::testing::ValuesIn(kBalanceCases), testing_support::RowName());

// A balance is handed over before its line, so equal counts show that the overflow came before the
// failing period's balance was handed over, not between the two calls.
TEST(SavingsSchedule, BalancesStopWithTheLinesAtAnOverflow) {
    RecordingOutput out;
    ExpectError<EOverflow>([&] { ComputeSavings({"1e300", "1000", "rok", "100"}, kSlovak, out); },
                           "Floating point overflow");
    EXPECT_EQ(out.balances.size(), out.lines.size());
}

}  // namespace
