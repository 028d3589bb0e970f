/*
 * Works out one period's amounts from the kept balances and writes them as text. Deposits and
 * interest are computed as extended values; storing them as doubles is where an overflow becomes
 * an absent amount, which the text functions write as the error's message. Periods count from 1.
 */
#include "form/schedule_rows.h"

#include <cfloat>

#include "core/errors.h"
#include "core/savings.h"

namespace form {
namespace {

core::Count AsCount(std::size_t period) { return static_cast<core::Count>(period); }

std::optional<core::Number> Stored(core::Extended value) {
    try {
        return core::StoreNumber(value);
    } catch (const core::EOverflow&) {
        return std::nullopt;
    }
}

}  // namespace

PeriodAmounts AmountsAfter(const ScheduleRows& rows, std::size_t period) {
    PeriodAmounts amounts;
    // For period 0 the index wraps to the largest size_t, so at() throws std::out_of_range there
    // as it does past the end.
    amounts.balance = rows.balances.at(period - 1);
    // Neither step can leave the extended range: at most 100 001 deposits of a double.
    const core::Extended deposited = core::DepositedBy(AsCount(period), rows.deposit);
    amounts.deposited = Stored(deposited);
    // Subtracts the extended total, not the stored one, so the interest survives when the
    // deposits, say 2e308, do not fit a double.
    amounts.interest = Stored(core::Sub(amounts.balance, deposited));
    return amounts;
}

double DepositedForDrawing(const ScheduleRows& rows, std::size_t period) {
    const double value = core::ToDouble(core::DepositedBy(AsCount(period), rows.deposit));
    if (value > DBL_MAX) return DBL_MAX;
    if (value < -DBL_MAX) return -DBL_MAX;
    return value;
}

std::string WrittenAmount(const std::optional<core::Number>& amount, const core::FormatSettings& settings) {
    return amount ? core::ScheduleAmount(*amount, settings) : core::EOverflow().Message();
}

std::string PeriodReadout(const ScheduleRows& rows, std::size_t period) {
    const PeriodAmounts a = AmountsAfter(rows, period);
    const auto euros = [&](const std::optional<core::Number>& amount) {
        return amount ? core::ScheduleAmount(*amount, rows.settings) + " €" : WrittenAmount(amount, rows.settings);
    };
    return "Po " + core::IntToStr(AsCount(period)) + ". období: našetrená suma " + euros(a.balance) +
           ", vložená suma " + euros(a.deposited) + ", úroky " + euros(a.interest);
}

}  // namespace form
