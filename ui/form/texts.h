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

}  // namespace form::text
