#pragma once
// The last schedule out of the program, from Memo1's context menu and the chart
// window's: "Kopírovať ako tabuľku" (tab-separated text on the clipboard),
// "Uložiť ako CSV…" (a file where the user chooses, written whole or not at all)
// and "Tlačiť…" (a heading with the inputs, the chart, the table with its header
// on every page and the totals at its end, "Strana 1 z 3" at each page's foot).

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "form/commands.h"
#include "form/schedule_rows.h"

class QIODevice;
class QMenu;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace qtui {

// Carries out one of the three commands for rows as they are now, any message
// over parent; false if command is none of them.
bool RunScheduleCommand(QWidget* parent, form::CommandId command, const form::ScheduleRows& rows);

void CopyTable(const form::ScheduleRows& rows);

// How a file's bytes are written to it: all of them, or fewer with errno telling
// why (a full disk). Tests stand in a disk that fills up.
using WriteBytes = std::function<qint64(QIODevice& file, const QByteArray& bytes)>;
qint64 WriteAll(QIODevice& file, const QByteArray& bytes);

// Writes bytes to a temporary file beside path and renames it to path at the end;
// if anything failed, returns the reason (form::WriteFailureReason), leaving
// nothing new under path and an existing file there as it was. A file nobody may
// write is read-only and is not replaced.
std::optional<QString> SaveWhole(const QString& path, const QByteArray& bytes, const WriteBytes& write = WriteAll);

// The toolkit's save dialog over parent, with its title, the name it offers and
// its filter, and Slovak button texts; the path chosen, or empty when cancelled.
QString AskSavePath(QWidget* parent, const QString& title, const QString& name, const QString& filter);

// Asks where with the toolkit's save dialog (default name sporenie.csv), then
// writes the CSV; a failure is reported as form::text::kSaveFailed and the reason.
void AskAndSaveCsv(QWidget* parent, const form::ScheduleRows& rows);

// Draws the document on device (a printer, a PDF writer), which is set up;
// returns the number of pages, 0 if it could not be painted on.
int PrintSchedule(QPagedPaintDevice& device, const form::ScheduleRows& rows);

// Prints as the print dialog set printer up: to a PDF file, written whole or not
// at all as SaveWhole writes; or to a printer. Returns the reason of a failure.
std::optional<QString> Print(QPrinter& printer, const form::ScheduleRows& rows, const WriteBytes& write = WriteAll);

void AskAndPrint(QWidget* parent, const form::ScheduleRows& rows);

}  // namespace qtui
