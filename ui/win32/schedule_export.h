#pragma once
// The last schedule out of the program, from Memo1's context menu and the chart
// window's: "Kopírovať ako tabuľku" (tab-separated text on the clipboard),
// "Uložiť ako CSV…" (a file where the user chooses, written whole or not at all)
// and "Tlačiť…" (a heading with the inputs, the chart, the table with its header
// on every page and the totals at its end, "Strana 1 z 3" at each page's foot).

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "form/schedule_rows.h"
#include "win32/commands.h"
#include "win32/message_dialog.h"
#include "win32/window_font.h"

namespace win32 {

// Appends the three items to menu after a separator, disabled while rows is empty.
void AppendScheduleItems(HMENU menu, const form::ScheduleRows& rows);

// Asks where to save the CSV with the system's save dialog (default name
// sporenie.csv); nothing when the user cancels.
std::optional<std::wstring> AskCsvPath(HWND owner);

// What the commands show and ask through, as the window they act for has them;
// tests replace them.
struct ExportSurroundings {
    DialogFunction showDialog = MessageDialog;  // a failure's message
    std::function<std::optional<std::wstring>(HWND owner)> askCsvPath = AskCsvPath;
    std::wstring caption;                                 // the message's title: the window's dialogs'
    MessageFontSource readMessageFont = ReadMessageFont;  // the message's font; its face prints the pages
};

// Carries out command for rows, with owner for any dialog; false when command is
// none of the three.
bool RunScheduleCommand(HWND owner, UINT command, const form::ScheduleRows& rows, const ExportSurroundings& surroundings);

// Puts the table on the clipboard as text, CR LF after every row; false when the
// clipboard could not be had.
bool CopyTable(HWND owner, const form::ScheduleRows& rows);

// How a file's bytes are written to it: true when all are, otherwise false with
// GetLastError telling why (a full disk). Tests stand in a disk that fills up.
using WriteBytes = std::function<bool(HANDLE file, std::string_view bytes)>;
bool WriteAll(HANDLE file, std::string_view bytes);

// Writes bytes to a temporary file in path's folder and renames it to path at the
// end; if anything failed, returns the reason (form::WriteFailureReason), leaving
// nothing under path (and an existing file there as it was).
std::optional<std::wstring> SaveWhole(const std::wstring& path, std::string_view bytes, const WriteBytes& write = WriteAll);

// Where printed pages go, one device context per page (a printer's for every
// page; a metafile each in tests), and the printable area on it in device pixels.
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual HDC StartPage() = 0;  // nullptr on failure
    virtual bool EndPage() = 0;
};

struct PageArea {
    RECT area;  // where the document goes, in device pixels
    int dpiX;
    int dpiY;
};

// What a printer's device context tells of its paper, in its pixels
// (GetDeviceCaps), and where the document goes on it: at least
// form::print::kPaperMarginMm from the paper's edges, inside what it prints.
struct PaperMetrics {
    int dpiX, dpiY;
    int printableWidth, printableHeight;  // HORZRES, VERTRES
    int paperWidth, paperHeight;          // PHYSICALWIDTH, PHYSICALHEIGHT
    int offsetX, offsetY;                 // PHYSICALOFFSETX, PHYSICALOFFSETY: where the printable area begins
};
PageArea DocumentAreaOn(const PaperMetrics& paper);

// Draws the document's pages, their texts in messageFont's face; returns how
// many were drawn, 0 if the first could not be started or the area is empty.
// Stops at the first page that fails.
int DrawSchedulePages(PageSink& sink, const PageArea& area, const form::ScheduleRows& rows, const LOGFONTW& messageFont);

// The system's print dialog, then the document on the chosen printer; a printer
// that fails is reported through the surroundings.
void AskAndPrint(HWND owner, const form::ScheduleRows& rows, const ExportSurroundings& surroundings);

}  // namespace win32
