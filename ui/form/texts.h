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

// The schedule's three amounts, as the chart's legend, the table's columns and
// its totals name them; the periods, as the table's first column and the chart's
// axis name them.
inline constexpr std::string_view kBalance = "Našetrená suma";
inline constexpr std::string_view kDeposited = "Vložená suma";
inline constexpr std::string_view kInterest = "Úroky";
inline constexpr std::string_view kPeriodColumn = "Obdobie";
inline constexpr std::string_view kPeriodAxis = "obdobie";

// The chart window: its title (the chart's accessible name too), and what it
// shows before the first schedule.
inline constexpr std::string_view kChartName = "Graf sporenia";
inline constexpr std::string_view kNothingToShow = "Zatiaľ nie je čo zobraziť: najprv stlačte Prepočítaj.";
// The chart's title and the printed heading cut a long input short with this.
inline constexpr std::string_view kShortenedEnd = "…";

// Saving a file (the table as CSV, the chart as a picture).
inline constexpr std::string_view kSaveFailed = "Súbor sa nepodarilo uložiť: ";
// The program's own reasons for the common causes (form/write_fault.h); another
// cause is told in the system's words.
inline constexpr std::string_view kDiskFull = "Na disku nie je dosť miesta";
inline constexpr std::string_view kNoPermission = "Nemáte oprávnenie zapisovať do tohto priečinka";
inline constexpr std::string_view kMissingFolder = "Priečinok neexistuje";
inline constexpr std::string_view kReadOnlyFile = "Súbor je len na čítanie";

// Printing the schedule; the reason follows, a file's as a save's.
inline constexpr std::string_view kPrintFailed = "Dokument sa nepodarilo vytlačiť: ";
inline constexpr std::string_view kPrinterFailed = "Tlačiareň ohlásila chybu";

// Printing a schedule too long for the page to print in full: the page asks
// first, and the summary says what it is. %1, %2, ... stand for numbers.
inline constexpr std::string_view kSummaryCaption = "Tlač";
inline constexpr std::string_view kSummaryQuestion =
    "Celý rozpis %1 období by mal asi %2 strán. Vytlačiť súhrn: nadpis, graf, súčty a každé %3. obdobie?";
inline constexpr std::string_view kSummaryButton = "&Tlačiť súhrn";
inline constexpr std::string_view kSummaryHeading =
    "Súhrn: celý rozpis %1 období by mal asi %2 strán. Všetky riadky obsahuje súbor CSV.";
inline constexpr std::string_view kSummaryTableNote = "Tabuľka ukazuje každé %1. obdobie a posledné: %2 z %3 období.";

// The save dialog's buttons, which Qt's own Slovak texts leave in English.
inline constexpr std::string_view kSaveButton = "&Uložiť";
inline constexpr std::string_view kCancelButton = "Zrušiť";

// The chart's value axis: the unit its labels count in, named above them.
inline constexpr std::string_view kValueAxisEuro = "€";
inline constexpr std::string_view kValueAxisThousands = "tis. €";
inline constexpr std::string_view kValueAxisMillions = "mil. €";
inline constexpr std::string_view kValueAxisBillions = "mld. €";
// Beyond billions: followed by the exponent, a space and kValueAxisEuro ("10^12 €").
inline constexpr std::string_view kValueAxisPowerOfTen = "10^";

// The teaching tools' commands (form/commands.h puts them in menus and buttons).
inline constexpr std::string_view kOpenChart = "Graf…";
inline constexpr std::string_view kOpenChartButton = "Graf";  // the page's button opens no window
inline constexpr std::string_view kSaveImage = "Uložiť ako obrázok…";
inline constexpr std::string_view kCopyTable = "Kopírovať ako tabuľku";
inline constexpr std::string_view kSaveCsv = "Uložiť ako CSV…";
inline constexpr std::string_view kPrint = "Tlačiť…";
inline constexpr std::string_view kShareLink = "Zdieľať odkaz";
inline constexpr std::string_view kOpenSolver = "Úloha o sporení…";
inline constexpr std::string_view kOpenSolverButton = "Úloha o sporení";  // the page's button opens a section, no window
inline constexpr std::string_view kControlKey = "Ctrl+";  // before a shortcut's letter in a menu

// Memo1's context menu on the desktop whose read-only edit has no menu to extend:
// the items of the system's own, as its Slovak menu names them ('&' before the
// access key).
inline constexpr std::string_view kEditUndo = "&Späť";
inline constexpr std::string_view kEditCut = "Vys&trihnúť";
inline constexpr std::string_view kEditCopy = "&Kopírovať";
inline constexpr std::string_view kEditPaste = "&Prilepiť";
inline constexpr std::string_view kEditDelete = "O&dstrániť";
inline constexpr std::string_view kEditSelectAll = "&Vybrať všetko";

// The save dialogs: their titles, the names they offer, their file types.
inline constexpr std::string_view kSaveImageTitle = "Uložiť ako obrázok";
inline constexpr std::string_view kImageFileName = "graf-sporenia.png";
inline constexpr std::string_view kImageFileType = "Obrázok PNG (*.png)";
inline constexpr std::string_view kSaveCsvTitle = "Uložiť ako CSV";
inline constexpr std::string_view kCsvFileName = "sporenie.csv";
inline constexpr std::string_view kCsvFileType = "CSV (*.csv)";

// What went wrong, after kSaveFailed or on its own.
inline constexpr std::string_view kImageNotMade = "obrázok sa nepodarilo vytvoriť.";
inline constexpr std::string_view kErrorNumber = "chyba ";  // the system's error code follows, where it has no text

// The printout's foot: "Strana 1 z 3", the page's number and the count of pages between.
inline constexpr std::string_view kPageFooterBefore = "Strana ";
inline constexpr std::string_view kPageFooterBetween = " z ";

// The page's block beside the window (its buttons are the commands'): its name,
// and what it says after a button.
inline constexpr std::string_view kPageToolsName = "Graf a tabuľka sporenia";
inline constexpr std::string_view kPageTableCopied = "Tabuľka je skopírovaná do schránky.";
inline constexpr std::string_view kPageTableNotCopied = "Tabuľku sa nepodarilo skopírovať do schránky.";
inline constexpr std::string_view kPageLinkCopied = "Odkaz je skopírovaný do schránky.";
inline constexpr std::string_view kPageLinkHere = "Odkaz na tieto vstupy (skopírujte ho):";
// A link whose inputs are not used (the page opens with the window's own).
inline constexpr std::string_view kPageLinkNotUsed =
    "Odkaz sa nepoužil: niektorý vstup v ňom obsahuje neplatné znaky alebo je dlhší ako 300 znakov.";

// The page's dialogs: the accessible names of the error symbol and of a message's text.
inline constexpr std::string_view kPageErrorSymbolName = "Chyba";
inline constexpr std::string_view kPageMessageTextName = "Text hlásenia";

// The page's notices in place of the window, shown where its module cannot
// run or has ended. kPageBrowserFloor is the oldest browsers that run it.
inline constexpr std::string_view kPageBrowserFloor = "Chrome 97, Edge 97, Firefox 102, Safari 16 (na iPhone a iPad iOS 16)";
inline constexpr std::string_view kPageFromFile =
    "Kalkulačka sa nedá spustiť zo súboru: otvorte ju cez webový server (adresa začína na https:// alebo http://).";
inline constexpr std::string_view kPageTooOldBefore = "Tento prehliadač je na kalkulačku príliš starý: potrebuje aspoň ";
inline constexpr std::string_view kPageTooOldAfter = ". Aktualizujte ho alebo skúste iný.";
inline constexpr std::string_view kPageNoWebAssemblyBefore =
    "Kalkulačka sa v tomto prehliadači nedá spustiť: potrebuje WebAssembly, ktorý je tu vypnutý alebo ho prehliadač "
    "nepozná (je starší ako ";
inline constexpr std::string_view kPageNoWebAssemblyAfter =
    "). Skúste iný prehliadač alebo požiadajte správcu o povolenie WebAssembly.";
inline constexpr std::string_view kPageLoadFailed =
    "Kalkulačku sa nepodarilo načítať. Skontrolujte pripojenie a načítajte stránku znova.";
inline constexpr std::string_view kPageReload =
    "Súbory kalkulačky sú z dvoch rôznych verzií (práve sa mohla meniť na serveri). Načítajte stránku znova.";
inline constexpr std::string_view kPageEnded = "Program sa skončil.";
inline constexpr std::string_view kPageRestart = "Spustiť znova";
inline constexpr std::string_view kPageNeedsJavaScript = "Kalkulačka potrebuje zapnutý JavaScript.";

// The page as search results and an installed app name it.
inline constexpr std::string_view kPageDescription =
    "Kalkulačka sporenia s pravidelným vkladom pre hodiny finančnej matematiky: zostatok po každom úrokovacom "
    "období, celková našetrená suma, čistý vklad a úroky, s pomocnou kalkulačkou.";
inline constexpr std::string_view kAppName = "Sporenie – kalkulačka sporenia s pravidelným vkladom";
inline constexpr std::string_view kAppShortName = "Sporenie";
inline constexpr std::string_view kAppDescription =
    "Kalkulačka sporenia s pravidelným vkladom pre hodiny finančnej matematiky.";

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

}  // namespace form::text
