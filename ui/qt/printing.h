#pragma once
// "Tlačiť…": a heading with the inputs, the chart, the table with its header on
// every page and the totals at its end, "Strana 1 z 3" at each page's foot.

#include <QString>
#include <optional>

#include "form/print_layout.h"
#include "form/schedule_rows.h"
#include "qt/schedule_files.h"

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace qtui {

// The printout's font (the window's family) measured as the printer draws it.
form::print::MeasureText PrintMeasure();

// Draws the document on device (a printer, a PDF writer), which is set up;
// returns the number of pages, 0 if it could not be painted on.
int PrintSchedule(QPagedPaintDevice& device, const form::ScheduleRows& rows);

// Prints as the print dialog set printer up: to a PDF file, written whole or not
// at all as SaveWhole writes; or to a printer. Returns the reason of a failure.
std::optional<QString> Print(QPrinter& printer, const form::ScheduleRows& rows, const WriteBytes& write = WriteAll);

// The toolkit's print dialog over parent, then Print; the reason of a failure,
// nothing when it printed or the user cancelled.
std::optional<QString> AskAndPrint(QWidget* parent, const form::ScheduleRows& rows);

}  // namespace qtui
