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

}  // namespace form::text
