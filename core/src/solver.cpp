#include "core/solver.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>

#include "core/constants.h"
#include "core/power.h"
#include "core/savings.h"

namespace core::solver {
namespace {

// Keeps m * 100 within a Count, where the per-period rate's divisor is formed.
constexpr Count kMostPeriodsPerYear = 1000000;

// Bisection of the rate stops once its bracket is this narrow, in percent:
// about 50 halvings from the whole range, a balance off by far less than a cent
// for any amount a cent can be told apart in.
constexpr Number kRateTolerance = 0x1p-40;

bool Finite(const Problem& p) {
    return std::isfinite(p.deposit) && std::isfinite(p.opening) && std::isfinite(p.rate) && std::isfinite(p.tax);
}

// The checks every question shares; the count only where it is an input.
Status Checked(const Problem& p, bool countIsInput) {
    if (countIsInput && (p.periods < kMinPeriods || p.periods > kMaxPeriods)) return Status::PeriodsOutOfRange;
    if (p.periodsPerYear < 1 || p.periodsPerYear > kMostPeriodsPerYear) return Status::PeriodsPerYearInvalid;
    if (!(p.tax >= 0 && p.tax <= 100)) return Status::TaxOutOfRange;
    if (!Finite(p)) return Status::BeyondRange;
    return Status::Ok;
}

// f, i, r and the powers of r for n periods (n >= 0); the window's convention
// alone needs r^(n+1).
Terms TermsOf(const Problem& p, Count n) {
    Terms t;
    t.taxFactor = Div(Sub(100, p.tax), 100);
    t.periodRate = PerPeriodRate(p.rate, t.taxFactor, p.periodsPerYear);
    t.growthFactor = Add(1, t.periodRate);
    t.growth = Power(t.growthFactor, n);
    t.growthNext = p.timing == Timing::AsWindow ? Power(t.growthFactor, CountAdd(n, 1)) : t.growth;
    return t;
}

// 1 + r + ... + r^(n-1), which is (r^n - 1)/(r - 1), for n >= 0. Formed by
// doubling along the bits of n (G(2k) = G(k)*(1 + r^k), G(k+1) = G(k) + r^k), so
// that it never divides, is exactly n at r = 1, and loses nothing to the
// cancellation in r^n - 1 near r = 1: every term is positive while r is.
Extended GeometricSum(Extended r, Count n) {
    Extended sum = 0;
    Extended power = 1;
    const auto bits = static_cast<std::uint32_t>(n);
    for (int b = std::bit_width(bits) - 1; b >= 0; --b) {
        sum = Mul(sum, Add(1, power));
        power = Mul(power, power);
        if ((bits >> b) & 1u) {
            sum = Add(sum, power);
            power = Mul(power, r);
        }
    }
    return sum;
}

// The deposits' factor F, the balance being P*r^n + a*F. The window's is the
// one its schedule forms, (r^(n+1) - 1)/i.
Extended DepositFactor(const Problem& p, const Terms& t, Count n) {
    switch (p.timing) {
        case Timing::End: return GeometricSum(t.growthFactor, n);
        case Timing::Start: return Mul(t.growthFactor, GeometricSum(t.growthFactor, n));
        case Timing::AsWindow:
            if (t.periodRate == 0) return CountAdd(n, 1);
            return Div(Sub(t.growthNext, 1), t.periodRate);
    }
    return 0;
}

// S after n periods, stored as a double. The window's convention is its
// schedule's own balance step, with P*r^n added; at i = 0, where that step
// would divide 0 by 0, the limit P + a*(n + 1). Raises the arithmetic faults.
Number Balance(const Problem& p, const Terms& t, Count n) {
    const Extended opening = Mul(p.opening, t.growth);
    switch (p.timing) {
        case Timing::End: return StoreNumber(Add(opening, Mul(p.deposit, GeometricSum(t.growthFactor, n))));
        case Timing::Start:
            return StoreNumber(Add(opening, Mul(Mul(p.deposit, t.growthFactor), GeometricSum(t.growthFactor, n))));
        case Timing::AsWindow:
            if (t.periodRate == 0) return StoreNumber(Add(p.opening, Mul(p.deposit, CountAdd(n, 1))));
            return StoreNumber(Add(opening, BalanceAfter(n, p.deposit, t.periodRate)));
    }
    return 0;
}

Number BalanceAt(const Problem& p, Count n) { return Balance(p, TermsOf(p, n), n); }

Extended RoundedToCents(Extended value) { return Div(Floor(Add(Mul(value, 100), kHalf)), 100); }

// The sign the balance takes where it leaves the number range after n
// periods: the sign of C*r^n in S = C*r^n - D, and of a where i = 0.
int SignBeyondRange(const Problem& p, Extended i, Extended r, Count n) {
    if (i == 0) return p.deposit > 0 ? 1 : -1;
    const Extended c = p.timing == Timing::End ? Extended(1) : r;
    const Extended constant = Add(p.opening, Div(Mul(p.deposit, c), i));
    const int sign = constant > 0 ? 1 : -1;
    return r < 0 && n % 2 == 1 ? -sign : sign;
}

// The smallest of first, first + step, ... up to kMaxPeriods for which reaches
// holds, for a predicate that, once true, stays true along the sequence; the
// guess, where there is one, is checked with the member before it first.
std::optional<Count> SmallestReaching(Count first, Count step, std::optional<Count> guess,
                                      const std::function<bool(Count)>& reaches) {
    const Count steps = (kMaxPeriods - first) / step;
    auto member = [&](Count k) { return first + k * step; };
    if (reaches(first)) return first;
    if (!reaches(member(steps))) return std::nullopt;
    Count lo = 0, hi = steps;  // reaches(member(lo)) is false, reaches(member(hi)) true
    if (guess && *guess > first && *guess <= member(steps) && (*guess - first) % step == 0) {
        const Count k = (*guess - first) / step;
        if (reaches(member(k))) {
            hi = k;
            if (!reaches(member(k - 1))) lo = k - 1;
        } else {
            lo = k;
        }
    }
    while (hi - lo > 1) {
        const Count mid = lo + (hi - lo) / 2;
        (reaches(member(mid)) ? hi : lo) = mid;
    }
    return member(hi);
}

}  // namespace

Amount Evaluate(const Problem& problem) {
    Amount answer;
    answer.status = Checked(problem, true);
    if (answer.status != Status::Ok) return answer;
    try {
        answer.terms = TermsOf(problem, problem.periods);
        answer.balance = Balance(problem, answer.terms, problem.periods);
    } catch (const EExternal&) {
        answer.status = Status::BeyondRange;
    }
    return answer;
}

DepositAnswer SolveDeposit(const Problem& problem, Number goal) {
    DepositAnswer answer;
    answer.status = Checked(problem, true);
    if (answer.status == Status::Ok && !std::isfinite(goal)) answer.status = Status::BeyondRange;
    if (answer.status != Status::Ok) return answer;
    try {
        const Count n = problem.periods;
        answer.terms = TermsOf(problem, n);
        const Extended rest = Sub(goal, Mul(problem.opening, answer.terms.growth));
        if (rest <= 0) {
            answer.status = Status::GoalReachedByOpening;
            return answer;
        }
        const Extended factor = DepositFactor(problem, answer.terms, n);
        if (factor <= 0) {
            answer.status = Status::NoDepositReaches;
            return answer;
        }
        answer.exact = Div(rest, factor);
        answer.deposit = StoreNumber(RoundedToCents(answer.exact));
        Problem rounded = problem;
        rounded.deposit = answer.deposit;
        answer.balance = Balance(rounded, answer.terms, n);
    } catch (const EExternal&) {
        answer.status = Status::BeyondRange;
    }
    return answer;
}

// The balance is C*r^n - D (a line in n where i = 0). For r > 0 it is monotone in
// n, growing or shrinking as C*i is positive or negative: a negative rate with
// an opening deposit above the deposits' equilibrium shrinks towards it, so
// that only the first period can reach a goal. For r <= 0 (a rate of -100 % a
// period or less) the even and the odd periods are each monotone, and the
// smaller of their answers is the count. Either way each sequence is searched
// by bisection, from the logarithm form's guess where there is one: a few
// balances, never every period.
CountAnswer SolveCount(const Problem& problem, Number goal) {
    CountAnswer answer;
    answer.status = Checked(problem, false);
    if (answer.status == Status::Ok && !std::isfinite(goal)) answer.status = Status::BeyondRange;
    if (answer.status != Status::Ok) return answer;
    if (problem.deposit == 0 && problem.opening == 0) {
        answer.status = Status::NoDeposits;
        return answer;
    }
    if (problem.opening >= goal) {
        answer.status = Status::GoalReachedByOpening;
        return answer;
    }
    try {
        const Terms first = TermsOf(problem, 1);
        const Extended i = first.periodRate;
        const Extended r = first.growthFactor;
        std::optional<Count> guess;
        if (r > 0 && r != 1) {
            const Extended afterRate = problem.timing == Timing::End ? Extended(1) : r;
            const Extended beforeRate = problem.timing == Timing::Start ? r : afterRate;
            const Extended numerator = Add(Mul(goal, i), Mul(problem.deposit, beforeRate));
            const Extended denominator = Add(Mul(problem.opening, i), Mul(problem.deposit, afterRate));
            if (denominator != 0) {
                const Extended quotient = Div(numerator, denominator);
                if (quotient > 0) {
                    answer.quotient = quotient;
                    answer.logarithmForm = Div(ScaledLog2(1, quotient), ScaledLog2(1, r));
                    if (*answer.logarithmForm > 0 && *answer.logarithmForm <= kMaxPeriods)
                        guess = ToCount(-Floor(-*answer.logarithmForm));
                }
            }
        }
        const auto reaches = [&](Count n) {
            try {
                return BalanceAt(problem, n) >= goal;
            } catch (const EOverflow&) {
                return SignBeyondRange(problem, i, r, n) > 0;
            }
        };
        std::optional<Count> found;
        if (r > 0) {
            found = SmallestReaching(1, 1, guess, reaches);
        } else {
            const std::optional<Count> odd = SmallestReaching(1, 2, std::nullopt, reaches);
            const std::optional<Count> even = SmallestReaching(2, 2, std::nullopt, reaches);
            found = odd && even ? std::min(*odd, *even) : odd ? odd : even;
        }
        if (!found) {
            answer.status = Status::CountNotReached;
            return answer;
        }
        answer.periods = *found;
        answer.terms = TermsOf(problem, answer.periods);
        answer.balance = Balance(problem, answer.terms, answer.periods);
        answer.previousBalance = BalanceAt(problem, answer.periods - 1);
    } catch (const EExternal&) {
        answer.status = Status::BeyondRange;
    }
    return answer;
}

// Bisection over the rate: with neither deposit negative and r >= 0.01 over the
// whole range, the balance grows with the rate; one beyond the number range is
// above any goal. At most some 50 halvings, then the nearer end of the bracket.
RateAnswer SolveRate(const Problem& problem, Number goal) {
    RateAnswer answer;
    answer.status = Checked(problem, true);
    if (answer.status == Status::Ok && !std::isfinite(goal)) answer.status = Status::BeyondRange;
    if (answer.status != Status::Ok) return answer;
    if (problem.tax == 100) {
        answer.status = Status::TaxTakesAllInterest;
        return answer;
    }
    if (problem.deposit < 0 || problem.opening < 0) {
        answer.status = Status::NegativeDeposits;
        return answer;
    }
    if (problem.deposit == 0 && problem.opening == 0) {
        answer.status = Status::NoDeposits;
        return answer;
    }
    Problem trial = problem;
    const auto balanceAt = [&](Number rate) -> std::optional<Number> {
        trial.rate = rate;
        try {
            return BalanceAt(trial, problem.periods);
        } catch (const EExternal&) {
            return std::nullopt;
        }
    };
    Number lo = kLowestRate;
    Number hi = kHighestRate;
    std::optional<Number> atLo = balanceAt(lo);
    std::optional<Number> atHi = balanceAt(hi);
    if (!atLo || *atLo > goal || (atHi && *atHi < goal)) {
        answer.status = Status::RateNotReached;
        return answer;
    }
    if (*atLo == goal) hi = lo, atHi = atLo;
    for (int halving = 0; halving < 200 && hi - lo > kRateTolerance; ++halving) {
        const Number mid = StoreNumber(Div(Add(lo, hi), 2));
        if (mid <= lo || mid >= hi) break;
        const std::optional<Number> atMid = balanceAt(mid);
        if (atMid && *atMid < goal) {
            lo = mid, atLo = atMid;
        } else {
            hi = mid, atHi = atMid;
        }
        if (atMid && *atMid == goal) break;
    }
    const bool hiNearer = atHi && Sub(*atHi, goal) <= Sub(goal, *atLo);
    answer.rate = hiNearer ? hi : lo;
    try {
        trial.rate = answer.rate;
        answer.terms = TermsOf(trial, problem.periods);
        answer.balance = Balance(trial, answer.terms, problem.periods);
    } catch (const EExternal&) {
        answer.status = Status::BeyondRange;
    }
    return answer;
}

}  // namespace core::solver
