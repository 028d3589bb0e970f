/*
 * Turns the four entered texts into a savings schedule: one balance and one text line per period,
 * then three totals for savings, deposits and interest. Input is parsed first, then the count and
 * period name are checked, and only then is the per-period rate formed. Each balance comes from
 * the closed formula rather than from the previous balance, so rounding does not build up from
 * period to period.
 */
#include "core/savings.h"

#include <array>
#include <optional>

#include "core/concatenate.h"
#include "core/constants.h"
#include "core/power.h"

namespace core {
namespace {

// Longer schedules would freeze the window and exhaust memory; a century of
// months is 1 200 periods.
constexpr Count kMaxPeriodCount = 100000;

constexpr std::string_view kBadCountWarning = "Zadali ste zlý počet úrokovacích období!";
constexpr std::string_view kBadPeriodWarning = "Zadali ste zlé úrokovacie obdobie!";

struct PeriodName {
    std::string_view name;
    Count periodsPerYear;
};
constexpr std::array<PeriodName, 4> kPeriodNames = {{
    {"štvrťrok", 4},
    {"rok", 1},
    {"polrok", 2},
    {"mesiac", 12},
}};

constexpr std::string_view kEuro = " €";

}  // namespace

std::optional<Count> PeriodsPerYear(std::string_view name) {
    // The match is exact, byte for byte, so different case or surrounding spaces find nothing.
    for (const PeriodName& row : kPeriodNames)
        if (row.name == name) return row.periodsPerYear;
    return std::nullopt;
}

// (RPM * tax factor) / (UO * 100), in extended.
Extended PerPeriodRate(Number rpm, Extended taxFactor, Count uo) {
    // With rpm 6, factor 1 and 12 periods a year this is 6 / 1200 = 0.005.
    return Div(Mul(rpm, taxFactor), CountMul(uo, 100));
}

// The balance after period i: SUMA * ((1 + q)^(i + 1) - 1) / q.
Number BalanceAfter(Count i, Number suma, Extended q) {
    // The exponent i + 1 counts one deposit more than periods: for i = 1, q = 0.01 and a deposit
    // of 100, (1.0201 - 1) / 0.01 * 100 = 201.
    const Extended growth = Power(Add(1, q), CountAdd(i, 1));
    return StoreNumber(Mul(Div(Sub(growth, 1), q), suma));
}

// Must count deposits as BalanceAfter does, or the interest is off by a deposit: 12 periods of 100
// give 1300.
Extended DepositedBy(Count period, Number deposit) { return Mul(CountAdd(period, 1), deposit); }

std::string ScheduleAmount(Number value, const FormatSettings& settings) {
    // The 2 sets the decimals; FloatToStrF ignores the 5.
    return FloatToStrF(value, TFloatFormat::ffFixed, 5, 2, settings);
}

void ComputeSavings(const SavingsInput& input, const FormatSettings& settings, SavingsOutput& output) {
    output.Clear();
    // Malformed numbers throw from these conversions, with the output already cleared and no
    // warning shown.
    const Number suma = StoreNumber(StrToFloat(input.deposit, settings));
    const Number rpm = StoreNumber(StrToFloat(input.rate, settings));
    const std::string_view uos = input.periodName;
    const Count uopocet = StrToInt(input.periodCount);
    const std::optional<Count> uo = PeriodsPerYear(uos);

    // Tested before the period name, so when both are bad only this warning appears.
    if (uopocet <= 0 || uopocet > kMaxPeriodCount) {
        output.ShowMessage(kBadCountWarning);
        return;
    }
    if (!uo) {
        output.ShowMessage(kBadPeriodWarning);
        return;
    }

    // The same extended value in every period and both places of the formula;
    // it cannot fail, the divisor being 100 to 1200.
    const Extended q = PerPeriodRate(rpm, kTaxFactor, *uo);
    Number spolu = 0;
    for (Count i = 1; i <= uopocet; ++i) {
        spolu = BalanceAfter(i, suma, q);
        output.AddBalance(i, spolu, suma);
        output.AddLine(Concatenate(
            {"Našetrená suma po ", IntToStr(i), ". úrokovacom období: ", ScheduleAmount(spolu, settings), kEuro}));
    }
    output.AddTotalLine(Concatenate({"Našetrená suma: ", ScheduleAmount(spolu, settings), kEuro}));

    const Extended deposited = DepositedBy(uopocet, suma);
    output.AddTotalLine(Concatenate({"Vložená suma: ", ScheduleAmount(StoreNumber(deposited), settings), kEuro}));
    // Uses the extended deposit total, not the stored one shown above.
    const Extended interest = Sub(spolu, deposited);
    output.AddTotalLine(Concatenate({"Úroky: ", ScheduleAmount(StoreNumber(interest), settings), kEuro}));
}

}  // namespace core
