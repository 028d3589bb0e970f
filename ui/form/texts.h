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
inline constexpr std::string_view kValueAxis = "€";

// The chart window: its title (the chart's accessible name too), and what it
// shows before the first schedule.
inline constexpr std::string_view kChartName = "Graf sporenia";
inline constexpr std::string_view kNothingToShow = "Zatiaľ nie je čo zobraziť: najprv stlačte Prepočítaj.";

// The printout's footer: "Strana 1 z 3".
inline constexpr std::string_view kPage = "Strana ";
inline constexpr std::string_view kPageOf = " z ";

// Saving a file (the table as CSV, the chart as a picture).
inline constexpr std::string_view kSaveFailed = "Súbor sa nepodarilo uložiť: ";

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
inline constexpr std::string_view kPrintFailed = "Dokument sa nepodarilo vytlačiť: ";
inline constexpr std::string_view kErrorNumber = "chyba ";  // the system's error code follows, where it has no text

}  // namespace form::text
