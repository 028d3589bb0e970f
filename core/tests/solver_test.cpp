// The savings problem's model and its solving for each unknown. Expected
// amounts were computed apart from the core, in exact rational arithmetic, and
// lie at least a tenth of a cent from a half-cent tie; the window's convention is
// checked against the schedule's reference lines in reference_vectors_test.
#include "core/solver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "core/constants.h"
#include "core/savings.h"
#include "test_support.h"

namespace core::solver {
void PrintTo(Status status, std::ostream* out) { *out << "Status " << static_cast<int>(status); }
}  // namespace core::solver

namespace {

using namespace core;
using namespace core::solver;

const FormatSettings kSlovak{",", "\xC2\xA0"};

std::string Cents(Number value) { return ScheduleAmount(value, kSlovak); }

constexpr Timing kEnd = Timing::End;
constexpr Timing kStart = Timing::Start;
constexpr Timing kWindow = Timing::AsWindow;

struct AmountRow {
    const char* name;
    Problem problem;
    const char* expected;
};

class EvaluateTest : public ::testing::TestWithParam<AmountRow> {};

TEST_P(EvaluateTest, GivesTheFinalAmountToTheCent) {
    const AmountRow& row = GetParam();
    const Amount answer = Evaluate(row.problem);
    ASSERT_EQ(answer.status, Status::Ok);
    EXPECT_EQ(Cents(answer.balance), row.expected);
}

// Problem fields: deposit a, opening P, rate p, tax d, periods a year m, count n, timing.
INSTANTIATE_TEST_SUITE_P(
    Conventions, EvaluateTest,
    ::testing::Values(
        // The textbook's example: 500 at the start of each year, 3 %, 4 years, no tax.
        AmountRow{"textbook_start", {500, 0, 3, 0, 1, 4, kStart}, "2154,57"},
        AmountRow{"textbook_end", {500, 0, 3, 0, 1, 4, kEnd}, "2091,81"},
        // The main window's defaults, as it counts them.
        AmountRow{"window_defaults", {113.4, 0, 1, 19, 2, 60, kWindow}, "7828,93"},
        AmountRow{"window_count_1", {113.4, 0, 1, 19, 2, 1, kWindow}, "227,26"},
        AmountRow{"window_opening", {113.4, 1000, 1, 19, 2, 60, kWindow}, "9103,37"},
        AmountRow{"end_tax19_opening", {100, 1000, 3, 19, 1, 5, kEnd}, "1652,45"},
        AmountRow{"start_tax19_monthly", {50, 0, 2.5, 19, 12, 120, kStart}, "6655,69"},
        AmountRow{"end_tax15_quarterly_opening", {200, 500, 4, 15, 4, 40, kEnd}, "10182,18"},
        // i = 0, by a rate of 0 or a tax of 100 %: the limits, nothing divides by zero.
        AmountRow{"start_rate0", {100, 250, 0, 19, 12, 36, kStart}, "3850,00"},
        AmountRow{"end_rate0", {100, 250, 0, 19, 12, 36, kEnd}, "3850,00"},
        AmountRow{"window_rate0", {113.4, 0, 0, 19, 2, 60, kWindow}, "6917,40"},
        AmountRow{"end_tax100", {100, 250, 5, 100, 1, 10, kEnd}, "1250,00"},
        AmountRow{"window_tax100_opening", {100, 250, 5, 100, 1, 10, kWindow}, "1350,00"},
        AmountRow{"end_negative_rate", {100, 0, -2, 19, 1, 10, kEnd}, "930,16"},
        AmountRow{"start_negative_rate_opening", {100, 5000, -3, 0, 12, 24, kStart}, "7034,89"},
        AmountRow{"start_count_1", {500, 0, 3, 0, 1, 1, kStart}, "515,00"},
        AmountRow{"end_count_1_opening", {500, 200, 3, 0, 1, 1, kEnd}, "706,00"},
        AmountRow{"end_count_100000", {1, 0, 0.01, 19, 12, 100000, kEnd}, "142819,04"},
        AmountRow{"start_count_100000_rate0", {1, 0, 0, 19, 12, 100000, kStart}, "100000,00"}),
    testing_support::RowName());

// The intermediate values the working shows, for the textbook's example.
TEST(SolverTerms, AreTheTextbooksValues) {
    const Amount answer = Evaluate({500, 0, 3, 0, 1, 4, kStart});
    ASSERT_EQ(answer.status, Status::Ok);
    EXPECT_EQ(answer.terms.taxFactor, 1);
    EXPECT_EQ(FloatToStrF(answer.terms.growthFactor, TFloatFormat::ffFixed, 5, 10, kSlovak), "1,0300000000");
    EXPECT_EQ(FloatToStrF(answer.terms.growth, TFloatFormat::ffFixed, 5, 10, kSlovak), "1,1255088100");
}

// For a tax of 19 % the tax factor is the schedule's own constant, so that the
// window's convention divides exactly as the schedule does.
TEST(SolverTerms, TaxOf19IsTheSchedulesFactor) {
    const Amount answer = Evaluate({113.4, 0, 1, 19, 2, 60, kWindow});
    EXPECT_EQ(ToText(answer.terms.taxFactor), ToText(kTaxFactor));
}

struct StatusRow {
    const char* name;
    Problem problem;
    Number goal;
    Status expected;
};

class SolveStatusTest : public ::testing::TestWithParam<StatusRow> {};

// Every question on inputs it cannot answer gives a status, never a number.
TEST_P(SolveStatusTest, EvaluateAndEachSolveSayWhy) {
    const StatusRow& row = GetParam();
    EXPECT_EQ(Evaluate(row.problem).status, row.expected);
    EXPECT_EQ(SolveDeposit(row.problem, row.goal).status, row.expected);
    EXPECT_EQ(SolveRate(row.problem, row.goal).status, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    BadInputs, SolveStatusTest,
    ::testing::Values(StatusRow{"count_0", {100, 0, 3, 19, 1, 0, kEnd}, 1000, Status::PeriodsOutOfRange},
                      StatusRow{"count_100001", {100, 0, 3, 19, 1, 100001, kEnd}, 1000, Status::PeriodsOutOfRange},
                      StatusRow{"count_negative", {100, 0, 3, 19, 1, -5, kStart}, 1000, Status::PeriodsOutOfRange},
                      StatusRow{"tax_negative", {100, 0, 3, -1, 1, 5, kEnd}, 1000, Status::TaxOutOfRange},
                      StatusRow{"tax_above_100", {100, 0, 3, 100.5, 1, 5, kEnd}, 1000, Status::TaxOutOfRange},
                      StatusRow{"periods_per_year_0", {100, 0, 3, 19, 0, 5, kEnd}, 1000,
                                Status::PeriodsPerYearInvalid}),
    testing_support::RowName());

// A result beyond the double range: growth far past it, or a deposit at the
// edge of the range.
TEST(SolverBeyondRange, IsAStatus) {
    EXPECT_EQ(Evaluate({100, 0, 1000, 0, 1, 100000, kEnd}).status, Status::BeyondRange);
    EXPECT_EQ(Evaluate({1e308, 1e308, 5, 0, 1, 10, kStart}).status, Status::BeyondRange);
    EXPECT_EQ(Evaluate({1e308, 0, 5, 0, 1, 10, kWindow}).status, Status::BeyondRange);
    EXPECT_EQ(SolveDeposit({0, 0, 1000, 0, 1, 100000, kEnd}, 1000).status, Status::BeyondRange);
}

struct DepositRow {
    const char* name;
    Problem problem;
    Number goal;
    const char* deposit;
    const char* balance;
};

class SolveDepositTest : public ::testing::TestWithParam<DepositRow> {};

// The deposit to the nearest cent, and the balance that rounded deposit reaches:
// within half a cent per deposit of the goal.
TEST_P(SolveDepositTest, RoundsToTheCentAndReachesTheGoal) {
    const DepositRow& row = GetParam();
    const DepositAnswer answer = SolveDeposit(row.problem, row.goal);
    ASSERT_EQ(answer.status, Status::Ok);
    EXPECT_EQ(Cents(answer.deposit), row.deposit);
    EXPECT_EQ(Cents(answer.balance), row.balance);
    Problem back = row.problem;
    back.deposit = answer.deposit;
    const Amount amount = Evaluate(back);
    ASSERT_EQ(amount.status, Status::Ok);
    EXPECT_EQ(amount.balance, answer.balance);
    const int deposits = row.problem.periods + (row.problem.timing == kWindow ? 1 : 0);
    EXPECT_LE(std::abs(amount.balance - row.goal), 0.01 * deposits);
}

INSTANTIATE_TEST_SUITE_P(
    Conventions, SolveDepositTest,
    ::testing::Values(DepositRow{"textbook_start", {0, 0, 3, 0, 1, 4, kStart}, 2154.57, "500,00", "2154,57"},
                      DepositRow{"end_tax19_opening", {0, 1000, 3, 19, 1, 5, kEnd}, 10000, "1690,32", "10000,00"},
                      DepositRow{"window_defaults", {0, 0, 1, 19, 2, 60, kWindow}, 7828.93, "113,40", "7828,93"},
                      DepositRow{"end_rate0_opening", {0, 200, 0, 19, 12, 36, kEnd}, 5000, "133,33", "4999,88"},
                      DepositRow{"end_negative_rate", {0, 0, -2, 19, 1, 10, kEnd}, 1000, "107,51", "1000,02"},
                      DepositRow{"start_count_1", {0, 0, 3, 0, 1, 1, kStart}, 515, "500,00", "515,00"}),
    testing_support::RowName());

TEST(SolveDeposit, SaysWhereTheOpeningDepositAloneReachesTheGoal) {
    EXPECT_EQ(SolveDeposit({0, 1000, 3, 0, 1, 5, kEnd}, 1159).status, Status::GoalReachedByOpening);
    EXPECT_EQ(SolveDeposit({0, 1000, 0, 0, 1, 5, kStart}, 1000).status, Status::GoalReachedByOpening);
}

// A rate of -200 % a year makes r = -1: two deposits at the end add up to
// nothing, whatever their size.
TEST(SolveDeposit, SaysWhereNoDepositReachesTheGoal) {
    EXPECT_EQ(SolveDeposit({0, 0, -200, 0, 1, 2, kEnd}, 1000).status, Status::NoDepositReaches);
}

struct CountRow {
    const char* name;
    Problem problem;
    Number goal;
    Count periods;
    const char* balance;
    const char* previous;
};

class SolveCountTest : public ::testing::TestWithParam<CountRow> {};

// The smallest count whose balance reaches the goal, exactly: the one before
// it falls short.
TEST_P(SolveCountTest, FindsTheSmallestCount) {
    const CountRow& row = GetParam();
    const CountAnswer answer = SolveCount(row.problem, row.goal);
    ASSERT_EQ(answer.status, Status::Ok);
    EXPECT_EQ(answer.periods, row.periods);
    EXPECT_EQ(Cents(answer.balance), row.balance);
    EXPECT_EQ(Cents(answer.previousBalance), row.previous);
    EXPECT_GE(answer.balance, row.goal);
    EXPECT_LT(answer.previousBalance, row.goal);
    Problem back = row.problem;
    back.periods = answer.periods;
    EXPECT_EQ(Evaluate(back).balance, answer.balance);
}

INSTANTIATE_TEST_SUITE_P(
    Conventions, SolveCountTest,
    ::testing::Values(
        // 2154,567905 after four years falls short of 2154,57 by a fifth of a cent.
        CountRow{"start_just_short", {500, 0, 3, 0, 1, 0, kStart}, 2154.57, 5, "2734,20", "2154,57"},
        CountRow{"start_reached", {500, 0, 3, 0, 1, 0, kStart}, 2154.56, 4, "2154,57", "1591,81"},
        CountRow{"end_tax19_opening", {100, 1000, 3, 19, 1, 0, kEnd}, 10000, 43, "10247,38", "9906,65"},
        CountRow{"window_defaults", {113.4, 0, 1, 19, 2, 0, kWindow}, 7828.93, 61, "7974,03", "7828,93"},
        CountRow{"window_first_period", {113.4, 0, 1, 19, 2, 0, kWindow}, 150, 1, "227,26", "113,40"},
        CountRow{"end_rate0", {100, 250, 0, 19, 12, 0, kEnd}, 3850, 36, "3850,00", "3750,00"},
        CountRow{"end_negative_rate_growing", {100, 5000, -3, 0, 12, 0, kEnd}, 5090, 2, "5174,78", "5087,50"},
        CountRow{"opening_alone_compounds", {0, 1000, 3, 0, 1, 0, kEnd}, 2000, 24, "2032,79", "1973,59"},
        // The largest count: 100 000 months at 0,01 % reach 142 819,04.
        CountRow{"count_100000", {1, 0, 0.01, 19, 12, 0, kEnd}, 142819, 100000, "142819,04", "142817,07"}),
    testing_support::RowName());

TEST(SolveCount, GivesTheLogarithmFormWhereThereIsOne) {
    const CountAnswer answer = SolveCount({500, 0, 3, 0, 1, 0, kStart}, 2154.56);
    ASSERT_TRUE(answer.logarithmForm.has_value());
    EXPECT_NEAR(static_cast<double>(ToDouble(*answer.logarithmForm)), 3.99999, 1e-4);
    EXPECT_FALSE(SolveCount({100, 250, 0, 19, 12, 0, kEnd}, 3850).logarithmForm.has_value());
}

struct CountStatusRow {
    const char* name;
    Problem problem;
    Number goal;
    Status expected;
};

class SolveCountStatusTest : public ::testing::TestWithParam<CountStatusRow> {};

TEST_P(SolveCountStatusTest, SaysWhyThereIsNoCount) {
    const CountStatusRow& row = GetParam();
    EXPECT_EQ(SolveCount(row.problem, row.goal).status, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    NoAnswer, SolveCountStatusTest,
    ::testing::Values(
        CountStatusRow{"no_deposits", {0, 0, 3, 19, 1, 0, kEnd}, 1000, Status::NoDeposits},
        CountStatusRow{"opening_reaches", {100, 1000, 3, 19, 1, 0, kEnd}, 1000, Status::GoalReachedByOpening},
        // Above the deposits' equilibrium of 40 000 the balance shrinks towards
        // it: a goal above the opening deposit is never reached, one below it
        // was reached before the first period.
        CountStatusRow{"shrinking_never", {100, 50000, -3, 0, 12, 0, kEnd}, 50010, Status::CountNotReached},
        CountStatusRow{"shrinking_reached", {100, 50000, -3, 0, 12, 0, kEnd}, 49000, Status::GoalReachedByOpening},
        CountStatusRow{"limit_never", {100, 0, -3, 0, 12, 0, kStart}, 40000, Status::CountNotReached},
        CountStatusRow{"beyond_100000", {1, 0, 0.01, 19, 12, 0, kEnd}, 142820, Status::CountNotReached},
        CountStatusRow{"tax_101", {100, 0, 3, 101, 1, 0, kEnd}, 1000, Status::TaxOutOfRange}),
    testing_support::RowName());

// A rate below -100 % a period: r < 0, so the balance swings; the even and the
// odd periods are searched apart, and the answer is checked against every period.
TEST(SolveCount, HandlesASwingingBalance) {
    const Problem problem{100, 0, -250, 0, 1, 0, kEnd};  // r = -1,5
    for (const Number goal : {50.0, 120.0, 300.0, 1000.0, -1000.0}) {
        SCOPED_TRACE(goal);
        Count expected = 0;
        for (Count n = 1; n <= 60 && expected == 0; ++n) {
            Problem p = problem;
            p.periods = n;
            if (Evaluate(p).balance >= goal) expected = n;
        }
        const CountAnswer answer = SolveCount(problem, goal);
        if (goal < 0) {
            EXPECT_EQ(answer.status, Status::GoalReachedByOpening);
        } else {
            ASSERT_EQ(answer.status, Status::Ok);
            EXPECT_EQ(answer.periods, expected);
        }
    }
}

struct RateRow {
    const char* name;
    Problem problem;
    Number goal;
    const char* rate;  // to two decimals
};

class SolveRateTest : public ::testing::TestWithParam<RateRow> {};

// The rate found, unrounded, put back reaches the goal within a cent.
TEST_P(SolveRateTest, FindsTheRate) {
    const RateRow& row = GetParam();
    const RateAnswer answer = SolveRate(row.problem, row.goal);
    ASSERT_EQ(answer.status, Status::Ok);
    EXPECT_EQ(Cents(answer.rate), row.rate);
    Problem back = row.problem;
    back.rate = answer.rate;
    const Amount amount = Evaluate(back);
    ASSERT_EQ(amount.status, Status::Ok);
    EXPECT_EQ(amount.balance, answer.balance);
    EXPECT_LE(std::abs(amount.balance - row.goal), 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Conventions, SolveRateTest,
    ::testing::Values(RateRow{"textbook_start", {500, 0, 0, 0, 1, 4, kStart}, 2154.57, "3,00"},
                      RateRow{"textbook_end", {500, 0, 0, 0, 1, 4, kEnd}, 2091.81, "3,00"},
                      RateRow{"window_defaults", {113.4, 0, 0, 19, 2, 60, kWindow}, 7828.93, "1,00"},
                      RateRow{"end_tax19_opening", {100, 1000, 0, 19, 1, 5, kEnd}, 1652.45, "3,00"},
                      RateRow{"start_tax15_monthly", {50, 0, 0, 15, 12, 120, kStart}, 7000, "3,51"},
                      RateRow{"rate_0", {100, 250, 0, 19, 12, 36, kEnd}, 3850, "0,00"},
                      RateRow{"negative_rate", {100, 0, 0, 19, 1, 10, kEnd}, 930.16, "-2,00"},
                      RateRow{"opening_alone", {0, 1000, 0, 0, 1, 10, kEnd}, 2000, "7,18"},
                      RateRow{"count_1", {500, 0, 0, 0, 1, 1, kStart}, 515, "3,00"},
                      RateRow{"count_100000", {1, 0, 0, 19, 12, 100000, kEnd}, 142819.04, "0,01"}),
    testing_support::RowName());

TEST(SolveRate, SaysWhyThereIsNoRate) {
    EXPECT_EQ(SolveRate({100, 0, 0, 100, 1, 5, kEnd}, 600).status, Status::TaxTakesAllInterest);
    EXPECT_EQ(SolveRate({-100, 0, 0, 19, 1, 5, kEnd}, 600).status, Status::NegativeDeposits);
    EXPECT_EQ(SolveRate({100, -10, 0, 19, 1, 5, kEnd}, 600).status, Status::NegativeDeposits);
    EXPECT_EQ(SolveRate({0, 0, 0, 19, 1, 5, kEnd}, 600).status, Status::NoDeposits);
    // Below what -99 % leaves of five deposits, and above what 1 000 % makes of them.
    EXPECT_EQ(SolveRate({100, 0, 0, 0, 1, 5, kEnd}, 100).status, Status::RateNotReached);
    EXPECT_EQ(SolveRate({100, 0, 0, 0, 1, 5, kEnd}, 1e9).status, Status::RateNotReached);
    // Beyond the number range at 1 000 % counts as above the goal: a rate is found.
    EXPECT_EQ(SolveRate({100, 0, 0, 0, 1, 100000, kEnd}, 1e9).status, Status::Ok);
}

// The window's convention, with no opening deposit and a tax of 19 %, gives the
// schedule's own line for every period of every reference case of the schedule
// that the solver takes (one of the four period names, a rate other than 0, a
// count up to 100 000), to the last digit written.
TEST(WindowConvention, EqualsTheSchedulesReferenceLines) {
    const std::string path = std::string(SPORENIE_VECTORS_DIR) + "/Savings.jsonl";
    std::ifstream in(path);
    ASSERT_TRUE(in.is_open()) << path;
    const std::string before = "Našetrená suma po ";
    const std::string middle = ". úrokovacom období: ";
    const std::string after = " €";
    int casesTaken = 0, linesChecked = 0;
    std::string text;
    for (int lineNumber = 1; std::getline(in, text); ++lineNumber) {
        if (text.empty()) continue;
        const nlohmann::json data = nlohmann::json::parse(text);
        const auto& args = data["args"];
        const FormatSettings settings{args[4].get<std::string>(), args[5].get<std::string>()};
        Problem problem{.tax = 19, .timing = kWindow};
        try {
            problem.deposit = StoreNumber(StrToFloat(args[0].get<std::string>(), settings));
            problem.rate = StoreNumber(StrToFloat(args[1].get<std::string>(), settings));
        } catch (const Exception&) {
            continue;
        }
        const std::optional<Count> perYear = PeriodsPerYear(args[2].get<std::string>());
        if (!perYear || problem.rate == 0) continue;
        problem.periodsPerYear = *perYear;
        ++casesTaken;
        for (const auto& lineJson : data["expect"]["lines"]) {
            const std::string line = lineJson.get<std::string>();
            if (line.rfind(before, 0) != 0) continue;
            const std::size_t mid = line.find(middle);
            ASSERT_NE(mid, std::string::npos) << line;
            problem.periods = std::stoi(line.substr(before.size(), mid - before.size()));
            if (problem.periods > kMaxPeriods) break;
            const std::string amount =
                line.substr(mid + middle.size(), line.size() - mid - middle.size() - after.size());
            const Amount answer = Evaluate(problem);
            ASSERT_EQ(answer.status, Status::Ok) << "line " << lineNumber << ", period " << problem.periods;
            ASSERT_EQ(ScheduleAmount(answer.balance, settings), amount)
                << "Savings.jsonl line " << lineNumber << ", period " << problem.periods;
            ++linesChecked;
        }
    }
    EXPECT_GT(casesTaken, 10);
    EXPECT_GT(linesChecked, 100);
    std::cout << casesTaken << " reference cases, " << linesChecked << " period lines\n";
}

}  // namespace
