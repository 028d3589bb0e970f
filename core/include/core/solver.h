#pragma once
// The textbooks' savings problem and its solving. n periods, m of them a year;
// a regular deposit a each period, an opening deposit P, the annual rate p in
// percent before a tax of d percent on the interest:
//
//   f = (100 - d) / 100          tax factor (for d = 19 the schedule's own constant)
//   i = (p * f) / (m * 100)      per-period rate (the schedule calls its own q)
//   r = 1 + i                    "úročiteľ"
//
//   Timing::End       S = P*r^n + a*(r^n - 1)/i          one deposit at each period's end
//   Timing::Start     S = P*r^n + a*r*(r^n - 1)/i        one deposit at each period's start
//   Timing::AsWindow  S = P*r^n + a*(r^(n+1) - 1)/i      n + 1 deposits, as the window's schedule
//
// With i = 0 the limits: P + a*n, and P + a*(n + 1) as the window counts.
//
// Evaluate gives S with the values the working shows; each Solve* finds one
// unknown from the others and a goal S. Nothing here throws: an answer that does
// not exist, an input out of range and an arithmetic fault all come back as a
// Status, for the form to say in words.

#include <optional>

#include "core/arithmetic.h"

namespace core::solver {

enum class Timing { End, Start, AsWindow };

inline constexpr Count kMinPeriods = 1;
inline constexpr Count kMaxPeriods = 100000;
// The range the rate is sought in, in percent a year.
inline constexpr Number kLowestRate = -99;
inline constexpr Number kHighestRate = 1000;

struct Problem {
    Number deposit = 0;        // a
    Number opening = 0;        // P
    Number rate = 0;           // p, annual, in percent, before tax
    Number tax = 0;            // d, in percent
    Count periodsPerYear = 1;  // m
    Count periods = 1;         // n
    Timing timing = Timing::End;
};

enum class Status {
    Ok,
    PeriodsOutOfRange,     // n outside 1 to 100 000
    PeriodsPerYearInvalid, // m below 1
    TaxOutOfRange,         // d outside 0 to 100
    BeyondRange,           // a result (or a value on the way to it) beyond the number range
    GoalReachedByOpening,  // the opening deposit alone already reaches the goal
    NoDeposits,            // neither deposit: the goal is never reached, the rate changes nothing
    NegativeDeposits,      // the rate: a deposit below zero, with which the balance need not grow with the rate
    NoDepositReaches,      // the deposit: the deposits' factor is 0 or below (a rate of -100 % a period or less)
    CountNotReached,       // no count up to 100 000 reaches the goal
    RateNotReached,        // no rate from -99 % to 1 000 % reaches the goal
    TaxTakesAllInterest,   // the rate: a tax of 100 % leaves no interest, the rate changes nothing
};

// The intermediate values, as the working shows them.
struct Terms {
    Extended taxFactor = 0;   // f
    Extended periodRate = 0;  // i
    Extended growthFactor = 1;// r
    Extended growth = 1;      // r^n
    Extended growthNext = 1;  // r^(n+1), what the window's convention raises r to
};

struct Amount {
    Status status = Status::Ok;
    Terms terms;
    Number balance = 0;  // S
};
Amount Evaluate(const Problem& problem);

// The deposit a that reaches the goal after n periods (problem.deposit is not
// read): the exact quotient, the deposit rounded to the nearest cent, and the
// balance that the rounded deposit reaches.
struct DepositAnswer {
    Status status = Status::Ok;
    Terms terms;
    Extended exact = 0;
    Number deposit = 0;
    Number balance = 0;
};
DepositAnswer SolveDeposit(const Problem& problem, Number goal);

// The smallest count n from 1 to 100 000 whose balance reaches the goal
// (problem.periods is not read), with the balances after n and after n - 1
// (after 0 periods: P, and P + a as the window counts). Where r > 0 and i != 0
// and the quotient below is positive, the logarithm form as well:
//   r^n = (S*i + a*c) / (P*i + a*c'),  n = log(quotient) / log r,
// c, c' = 1, 1 (End), r, r (Start), 1, r (AsWindow).
struct CountAnswer {
    Status status = Status::Ok;
    Terms terms;  // of the count found
    Count periods = 0;
    Number balance = 0;
    Number previousBalance = 0;
    std::optional<Extended> quotient;       // the r^n of the logarithm form
    std::optional<Extended> logarithmForm;  // log(quotient) / log r
};
CountAnswer SolveCount(const Problem& problem, Number goal);

// The annual rate before tax, from -99 % to 1 000 %, at which the balance after
// n periods equals the goal (problem.rate is not read), found by bisection: the
// balance grows with the rate while neither deposit is negative. The rate is
// not rounded; balance is the one it reaches.
struct RateAnswer {
    Status status = Status::Ok;
    Terms terms;
    Number rate = 0;
    Number balance = 0;
};
RateAnswer SolveRate(const Problem& problem, Number goal);

}  // namespace core::solver
