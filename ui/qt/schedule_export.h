#pragma once
// The last schedule out of the program, from Memo1's context menu and the chart
// window's: "Kopírovať ako tabuľku" (tab-separated text on the clipboard),
// "Uložiť ako CSV…" (a file where the user chooses, written whole or not at all)
// and "Tlačiť…" (a heading with the inputs, the chart, the table with its header
// on every page and the totals at its end, "Strana 1 z 3" at each page's foot).

#include <QByteArray>
#include <QString>
#include <optional>

#include "form/commands.h"
#include "form/schedule_rows.h"

class QPrinter;
class QWidget;

namespace qtui {

// Carries out one of the three commands for rows as they are now, any message
// over parent; false if command is none of them.
bool RunScheduleCommand(QWidget* parent, form::CommandId command, const form::ScheduleRows& rows);

void CopyTable(const form::ScheduleRows& rows);

// Writes bytes to a temporary file beside path and renames it to path at the end;
// returns the system's reason if anything failed, leaving nothing under path.
std::optional<QString> SaveWhole(const QString& path, const QByteArray& bytes);

// Asks where with the toolkit's save dialog (default name sporenie.csv), then
// writes the CSV; a failure is reported as form::text::kSaveFailed and the reason.
void AskAndSaveCsv(QWidget* parent, const form::ScheduleRows& rows);

// Prints the document on printer, which is set up; returns the number of pages.
int PrintSchedule(QPrinter& printer, const form::ScheduleRows& rows);

void AskAndPrint(QWidget* parent, const form::ScheduleRows& rows);

}  // namespace qtui
