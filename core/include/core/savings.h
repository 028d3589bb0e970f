#pragma once
// The savings schedule: four input texts in, one line per period and three
// summary lines out, or a warning message, or an error.
//
// The core is the arithmetic and the number texts every edition shares, with no
// toolkit and no I/O:
//   extended.h       the 80-bit extended type (the x87 unit's, or the software
//                    one of extended_software.h where there is no x87 unit)
//   arithmetic.h     the checked operations, each raising the system's fault
//   errors.h         the faults and their exact texts
//   number_text.h    reading and writing number texts (StrToFloat, FloatToStrF...)
//   power.h          Power and IntPower
//   constants.h      the constants the schedule uses (the 0.81 tax factor)
//   savings.h        the schedule (this file)
//   solver.h         the textbooks' savings problems, any one unknown
//   aux_calculator.h the helper calculator below the window
//
// ComputeSavings reads the four texts with the number routines, forms the
// per-period rate and each period's balance in extended precision, rounds each
// balance to a double as its line writes it, and hands every line (and the
// three totals, marked as such) to its SavingsOutput.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/arithmetic.h"
#include "core/number_text.h"

namespace core {

// What the schedule needs of its output box and of the message box.
class SavingsOutput {
public:
    virtual ~SavingsOutput() = default;
    virtual void Clear() = 0;
    virtual void AddLine(std::string line) = 0;
    // A summary line ("Našetrená suma: …", "Vložená suma: …", "Úroky: …"): one
    // more line, told apart for an output that keeps the totals.
    virtual void AddTotalLine(std::string line) { AddLine(std::move(line)); }
    virtual void ShowMessage(std::string_view text) = 0;

    // Each period's balance as a number, just before its line: the very double
    // that the line writes, with the deposit per period. An output that shows
    // only the lines needs nothing here.
    virtual void AddBalance(Count period, Number balance, Number deposit) {
        (void)period, (void)balance, (void)deposit;
    }
};

struct SavingsInput {
    std::string_view deposit;      // Edit1
    std::string_view rate;         // Edit2, annual rate in percent
    std::string_view periodName;   // ComboBox1
    std::string_view periodCount;  // Edit3
};

// The periods per year of a period name ("štvrťrok" 4, "rok" 1, "polrok" 2,
// "mesiac" 12): exact, case-sensitive, untrimmed; none for any other text.
std::optional<Count> PeriodsPerYear(std::string_view name);

// The steps of one period's balance, which the solver's "as the window counts"
// convention takes too, so that both compute it in one place:
// the per-period rate (annualRate * taxFactor) / (periodsPerYear * 100), in
// extended; the schedule's tax factor is kTaxFactor.
Extended PerPeriodRate(Number annualRate, Extended taxFactor, Count periodsPerYear);
// deposit * ((1 + rate)^(period + 1) - 1) / rate, a fresh closed form; only the
// final product is rounded to a double. A rate of 0 raises the invalid operation.
Number BalanceAfter(Count period, Number deposit, Extended perPeriodRate);

// The amount deposited by the end of a period, in extended: period + 1 deposits,
// one at the start and one at the end of each period. The "Vložená suma" total is
// this for the last period, and the interest is the balance less this extended value.
Extended DepositedBy(Count period, Number deposit);

// An amount as the schedule writes it: fixed point, two decimals.
std::string ScheduleAmount(Number value, const FormatSettings& settings);

// Empties the output, then writes the schedule or shows a warning. Conversion and
// arithmetic errors propagate; lines appended before the failing step stay.
void ComputeSavings(const SavingsInput& input, const FormatSettings& settings, SavingsOutput& output);

}  // namespace core
