#pragma once
// Every text the program shows beyond the window's description and its two
// dialogs: the teaching tools' menus, captions, messages, and the chart's, the
// table's and the printout's words. One name each, UTF-8, so that the Qt and
// Win32 windows and the page say exactly the same; a layer never types one.
//
// Grouped by where the user meets them; a text that ends in ": " is followed by
// a reason or a name.

#include <string_view>

namespace form::text {

// Saving a file (the table as CSV, the chart as a picture).
inline constexpr std::string_view kSaveFailed = "Súbor sa nepodarilo uložiť: ";

// The solver window "Úloha o sporení": its caption, the fields' captions (each
// field's accessible name is its caption without the colon), units and lists.
inline constexpr std::string_view kSolverCaption = "Úloha o sporení";
inline constexpr std::string_view kSolverSought = "Hľadám:";
inline constexpr std::string_view kSolverSoughtAmount = "našetrenú sumu";
inline constexpr std::string_view kSolverSoughtDeposit = "pravidelný vklad";
inline constexpr std::string_view kSolverSoughtCount = "počet období";
inline constexpr std::string_view kSolverSoughtRate = "úrokovú mieru";
inline constexpr std::string_view kSolverDeposit = "Pravidelný vklad:";
inline constexpr std::string_view kSolverOpening = "Počiatočný vklad:";
inline constexpr std::string_view kSolverTiming = "Vklady:";
inline constexpr std::string_view kSolverTimingStart = "na začiatku obdobia";
inline constexpr std::string_view kSolverTimingEnd = "na konci obdobia";
inline constexpr std::string_view kSolverTimingWindow = "ako v hlavnom okne";
inline constexpr std::string_view kSolverRate = "Ročná úroková miera:";
inline constexpr std::string_view kSolverTax = "Daň z úrokov:";
inline constexpr std::string_view kSolverPeriod = "Úrokovacie obdobie:";
inline constexpr std::string_view kSolverCount = "Počet období:";
inline constexpr std::string_view kSolverGoal = "Našetrená suma:";
inline constexpr std::string_view kSolverCompute = "Vypočítaj";
inline constexpr std::string_view kSolverWorking = "Postup výpočtu:";
inline constexpr std::string_view kSolverEuro = "€";
inline constexpr std::string_view kSolverPercent = "%";
inline constexpr std::string_view kSolverMessageName = "Správa";

// The solver's messages under "Vypočítaj": each begins with the name of the
// field it is about and ": "; a quoted text stands between „ and “.
inline constexpr std::string_view kSolverEmpty = "zadajte číslo.";
inline constexpr std::string_view kSolverNotANumber = " nie je číslo.";             // after the quoted text
inline constexpr std::string_view kSolverNotAWholeNumber = " nie je celé číslo.";   // after the quoted text
inline constexpr std::string_view kSolverBeyondRange = "číslo je mimo rozsahu čísel.";
inline constexpr std::string_view kSolverCountRange = "musí byť od 1 do 100000.";
inline constexpr std::string_view kSolverTaxRange = "musí byť od 0 do 100 %.";
inline constexpr std::string_view kSolverResultBeyondRange = "výsledok je mimo rozsahu čísel.";
inline constexpr std::string_view kSolverReachedByOpening = "dosiahne ju už samotný počiatočný vklad.";
inline constexpr std::string_view kSolverNoDepositsCount = "bez vkladov sa našetrená suma nikdy nedosiahne.";
inline constexpr std::string_view kSolverNoDepositsRate = "bez vkladov úroková miera nič nemení.";
inline constexpr std::string_view kSolverNegativeDeposit = "úrokovú mieru nájdem len pri vkladoch od 0 vyššie.";
inline constexpr std::string_view kSolverNoDepositReaches =
    "pri tejto úrokovej miere našetrenú sumu nedosiahne žiadny vklad.";
inline constexpr std::string_view kSolverCountNotReached = "našetrená suma sa nedosiahne do 100000 období.";
inline constexpr std::string_view kSolverRateNotReached =
    "našetrenú sumu nedosiahne žiadna miera od -99 % do 1000 %.";
inline constexpr std::string_view kSolverTaxTakesAll = "pri dani 100 % úroková miera nič nemení.";
inline constexpr std::string_view kSolverChoosePeriod = "zvoľte obdobie zo zoznamu.";

// The solver's working "Postup výpočtu", in the textbooks' notation.
inline constexpr std::string_view kSolverWorkingStart = "Vklady na začiatku obdobia (predlehotné): ";
inline constexpr std::string_view kSolverWorkingEnd = "Vklady na konci obdobia (polehotné): ";
inline constexpr std::string_view kSolverWorkingWindow = "Ako v hlavnom okne: ";
inline constexpr std::string_view kSolverWorkingWindowNote =
    "Hlavné okno počíta vklad na začiatku aj na konci každého obdobia, spolu n + 1 = ";  // then the count
inline constexpr std::string_view kSolverWorkingWindowNoteEnd = " vkladov; preto sa jeho sumy líšia od učebnicových.";
inline constexpr std::string_view kSolverWorkingHence = ", odtiaľ ";
inline constexpr std::string_view kSolverWorkingZeroRate = "i = 0: úroky nepribúdajú, ";
inline constexpr std::string_view kSolverWorkingRoundedDeposit = "Vklad zaokrúhlený na centy: ";
inline constexpr std::string_view kSolverWorkingReaches = ", s ním ";
inline constexpr std::string_view kSolverWorkingSmallestCount = "Najmenší počet období: n = ";
inline constexpr std::string_view kSolverWorkingNoLogarithm = "Logaritmický tvar tu neexistuje; n som našiel skúšaním po polovičkách.";
inline constexpr std::string_view kSolverWorkingBisection =
    "p hľadám polením intervalu od -99 % do 1000 % (S rastie s p): p = ";
inline constexpr std::string_view kSolverWorkingRateField = "V poli zaokrúhlené na 2 desatinné miesta.";

// The working's notation: formulas, the solved forms and the signs between
// substituted numbers.
inline constexpr std::string_view kSolverFormulaEnd = "S = a·(rⁿ − 1)/(r − 1)";
inline constexpr std::string_view kSolverFormulaEndOpening = "S = P·rⁿ + a·(rⁿ − 1)/(r − 1)";
inline constexpr std::string_view kSolverFormulaStart = "S = a·r·(rⁿ − 1)/(r − 1)";
inline constexpr std::string_view kSolverFormulaStartOpening = "S = P·rⁿ + a·r·(rⁿ − 1)/(r − 1)";
inline constexpr std::string_view kSolverFormulaWindow = "S = a·(rⁿ⁺¹ − 1)/(r − 1)";
inline constexpr std::string_view kSolverFormulaWindowOpening = "S = P·rⁿ + a·(rⁿ⁺¹ − 1)/(r − 1)";
inline constexpr std::string_view kSolverDepositEnd = "a = (S − P·rⁿ)·(r − 1)/(rⁿ − 1)";
inline constexpr std::string_view kSolverDepositStart = "a = (S − P·rⁿ)·(r − 1)/(r·(rⁿ − 1))";
inline constexpr std::string_view kSolverDepositWindow = "a = (S − P·rⁿ)·(r − 1)/(rⁿ⁺¹ − 1)";
inline constexpr std::string_view kSolverDepositLimit = "a = (S − P)/n";
inline constexpr std::string_view kSolverDepositLimitWindow = "a = (S − P)/(n + 1)";
inline constexpr std::string_view kSolverCountEnd = "rⁿ = (S·i + a)/(P·i + a)";
inline constexpr std::string_view kSolverCountStart = "rⁿ = (S·i + a·r)/(P·i + a·r)";
inline constexpr std::string_view kSolverCountWindow = "rⁿ = (S·i + a)/(P·i + a·r)";
inline constexpr std::string_view kSolverCountLogarithm = "n = log(rⁿ)/log r";
inline constexpr std::string_view kSolverLimit = "S = P + a·n";
inline constexpr std::string_view kSolverLimitWindow = "S = P + a·(n + 1)";
inline constexpr std::string_view kSolverTaxFactor = "f = (100 − d)/100";
inline constexpr std::string_view kSolverPeriodRate = "i = p·f/(m·100)";
inline constexpr std::string_view kSolverGrowthFactor = "r = 1 + i";
inline constexpr std::string_view kSolverGrowth = "rⁿ";
inline constexpr std::string_view kSolverGrowthNext = "rⁿ⁺¹";
inline constexpr std::string_view kSolverLog = "log ";
inline constexpr std::string_view kSolverEquals = " = ";
inline constexpr std::string_view kSolverTimes = "·";
inline constexpr std::string_view kSolverPlus = " + ";
inline constexpr std::string_view kSolverMinus = " − ";
inline constexpr std::string_view kSolverMinusOne = " − 1";
inline constexpr std::string_view kSolverOver = "/";
inline constexpr std::string_view kSolverOpen = "(";
inline constexpr std::string_view kSolverClose = ")";
inline constexpr std::string_view kSolverListSeparator = ", ";
inline constexpr std::string_view kSolverAtLeast = " ≥ ";
inline constexpr std::string_view kSolverBelow = " < ";
inline constexpr std::string_view kSolverColon = ": ";
inline constexpr std::string_view kSolverQuoteOpen = "„";
inline constexpr std::string_view kSolverQuoteClose = "“";
inline constexpr std::string_view kSolverEllipsis = "…";

}  // namespace form::text
