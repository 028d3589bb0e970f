// The savings problem's solving on six texts from the input (deposit, opening
// deposit, rate, tax, count, goal, separated by line feeds), the second byte
// choosing the convention and the periods a year. Nothing may throw; every
// answer given must hold when it is put back: the amount is finite, the
// deposit's balance is the one the amount gives for it, the count is the
// smallest (its balance reaches the goal, the one before does not) and the
// rate lies in its range and gives the balance stated.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/solver.h"
#include "fuzz_support.h"

namespace {

using namespace core;
using namespace core::solver;

std::optional<Number> Read(const std::string& text, const FormatSettings& settings) {
    try {
        return StoreNumber(StrToFloat(text, settings));
    } catch (const Exception&) {
        return std::nullopt;
    }
}

std::optional<Count> ReadCount(const std::string& text) {
    try {
        return StrToInt(text);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

bool SameBits(Number a, Number b) { return std::signbit(a) == std::signbit(b) && (a == b); }

void CheckAnswers(const Problem& problem, Number goal, const std::string& context) {
    const bool countInRange = problem.periods >= kMinPeriods && problem.periods <= kMaxPeriods;
    const bool taxInRange = problem.tax >= 0 && problem.tax <= 100;

    const Amount amount = Evaluate(problem);
    if (!countInRange) fuzz::Check(amount.status == Status::PeriodsOutOfRange, context + ": count out of range passed");
    else if (!taxInRange) fuzz::Check(amount.status == Status::TaxOutOfRange, context + ": tax out of range passed");
    if (amount.status == Status::Ok) fuzz::Check(std::isfinite(amount.balance), context + ": amount not finite");

    const DepositAnswer deposit = SolveDeposit(problem, goal);
    if (deposit.status == Status::Ok) {
        Problem back = problem;
        back.deposit = deposit.deposit;
        const Amount reached = Evaluate(back);
        fuzz::Check(reached.status == Status::Ok && SameBits(reached.balance, deposit.balance),
                    context + ": the rounded deposit's balance is not the amount it gives");
    }

    const CountAnswer count = SolveCount(problem, goal);
    if (count.status == Status::Ok) {
        fuzz::Check(count.periods >= kMinPeriods && count.periods <= kMaxPeriods, context + ": count out of range");
        fuzz::Check(count.balance >= goal, context + ": the count's balance falls short of the goal");
        // After 0 periods the window's convention already holds the first
        // deposit, which may reach the goal; 0 is not a count the solver gives.
        if (count.periods > 1 || problem.timing != Timing::AsWindow)
            fuzz::Check(count.previousBalance < goal, context + ": a smaller count reaches the goal");
        Problem back = problem;
        back.periods = count.periods;
        const Amount reached = Evaluate(back);
        fuzz::Check(reached.status == Status::Ok && SameBits(reached.balance, count.balance),
                    context + ": the count's balance is not the amount it gives");
    }

    const RateAnswer rate = SolveRate(problem, goal);
    if (rate.status == Status::Ok) {
        fuzz::Check(rate.rate >= kLowestRate && rate.rate <= kHighestRate, context + ": rate out of its range");
        Problem back = problem;
        back.rate = rate.rate;
        const Amount reached = Evaluate(back);
        fuzz::Check(reached.status == Status::Ok && SameBits(reached.balance, rate.balance),
                    context + ": the rate's balance is not the amount it gives");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const FormatSettings& settings = fuzz::SettingsFor(data[0]);
    static constexpr Timing kTimings[] = {Timing::End, Timing::Start, Timing::AsWindow};
    static constexpr Count kPerYear[] = {1, 2, 4, 12};
    const std::vector<std::string> texts =
        fuzz::SplitTexts(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2), 6);
    Problem problem;
    problem.timing = kTimings[data[1] % 3];
    problem.periodsPerYear = kPerYear[(data[1] / 3) % 4];
    const std::optional<Number> deposit = Read(texts[0], settings), opening = Read(texts[1], settings),
                                rate = Read(texts[2], settings), tax = Read(texts[3], settings),
                                goal = Read(texts[5], settings);
    const std::optional<Count> periods = ReadCount(texts[4]);
    if (!deposit || !opening || !rate || !tax || !goal || !periods) return 0;
    problem.deposit = *deposit;
    problem.opening = *opening;
    problem.rate = *rate;
    problem.tax = *tax;
    problem.periods = *periods;
    std::string context = "solve(";
    for (const std::string& t : texts) context += fuzz::Shown(t) + ", ";
    context += "convention " + std::to_string(data[1] % 3) + ", " + std::to_string(problem.periodsPerYear) + " a year)";
    try {
        CheckAnswers(problem, *goal, context);
    } catch (const Exception& e) {
        fuzz::Fail(context + ": raised " + fuzz::KindOf(e) + " " + e.Message());
    } catch (const std::exception& e) {
        fuzz::Fail(context + ": raised " + e.what());
    }
    return 0;
}
