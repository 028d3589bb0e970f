#pragma once
// The numbers of the last click's schedule, kept beside Memo1's lines for the
// chart and the table: the typed inputs, the settings the click wrote with, the
// deposit and each period's balance as the very double its line writes. Eight
// bytes per period. The deposited amounts and the interest are not stored: they
// are computed when asked, as the schedule computes its totals.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/arithmetic.h"
#include "core/number_text.h"

namespace form {

// The four inputs exactly as typed.
struct ScheduleInputs {
    std::string deposit;  // Edit1
    std::string rate;     // Edit2
    std::string period;   // ComboBox1
    std::string count;    // Edit3
};

struct ScheduleRows {
    ScheduleInputs typed;
    core::FormatSettings settings;
    core::Number deposit = 0;             // SUMA
    std::vector<core::Number> balances;   // balances[n - 1]: after period n
    int totals = 0;                       // summary lines written: 0 to 3

    std::size_t Periods() const { return balances.size(); }
    bool Empty() const { return balances.empty(); }
};

// A period's three amounts; an amount beyond the double range (which the schedule
// could not write either) is absent.
struct PeriodAmounts {
    core::Number balance = 0;
    std::optional<core::Number> deposited;
    std::optional<core::Number> interest;
};

// period: 1 to rows.Periods().
PeriodAmounts AmountsAfter(const ScheduleRows& rows, std::size_t period);

// The deposited amount by a period as a double for drawing, held to the double
// range (only its writing could fail).
double DepositedForDrawing(const ScheduleRows& rows, std::size_t period);

// An amount as the schedule writes it, without " €"; an absent amount is the
// overflow error's text, the error the schedule would have raised writing it.
std::string WrittenAmount(const std::optional<core::Number>& amount, const core::FormatSettings& settings);

// "Po 24. období: našetrená suma 2977,16 €, vložená suma 2835,00 €, úroky 142,16 €"
std::string PeriodReadout(const ScheduleRows& rows, std::size_t period);

}  // namespace form
