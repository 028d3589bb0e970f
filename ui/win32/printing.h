#pragma once
// "Tlačiť…": a heading with the inputs, the chart, the table with its header on
// every page and the totals at its end, "Strana 1 z 3" at each page's foot.

#include <windows.h>

#include "form/print_layout.h"
#include "form/schedule_rows.h"
#include "win32/window_font.h"

namespace win32 {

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

// Widths of texts in the printout's font, messageFont's face, as the pages are laid out with.
form::print::MeasureText PrintMeasureOf(const LOGFONTW& messageFont);

// Draws the document's pages, their texts in messageFont's face; returns how
// many were drawn, 0 if the first could not be started or the area is empty.
// Stops at the first page that fails.
int DrawSchedulePages(PageSink& sink, const PageArea& area, const form::ScheduleRows& rows, const LOGFONTW& messageFont);

// The system's print dialog, then the document on the chosen printer, its texts
// in readMessageFont's face. Returns the printer's error, ERROR_SUCCESS when it
// printed or the user cancelled (in the dialog or in a printer's own).
DWORD AskAndPrint(HWND owner, const form::ScheduleRows& rows, const MessageFontSource& readMessageFont);

}  // namespace win32
