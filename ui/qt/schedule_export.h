#pragma once
// The last schedule out of the program, from Memo1's context menu and the chart
// window's: "Kopírovať ako tabuľku" (tab-separated text on the clipboard),
// "Uložiť ako CSV…" (a file where the user chooses, written whole or not at all)
// and "Tlačiť…" (a heading with the inputs, the chart, the table with its header
// on every page and the totals at its end, "Strana 1 z 3" at each page's foot).

#include <QByteArray>
#include <QString>
#include <optional>

#include "form/schedule_rows.h"

class QMenu;
class QPrinter;
class QWidget;

namespace qtui {

// Appends the three items to menu; they act on rows as they are when chosen,
// and are disabled while there are no rows. Messages open over parent.
void AddScheduleItems(QMenu* menu, QWidget* parent, const form::ScheduleRows& rows);

void CopyTable(const form::ScheduleRows& rows);

// Writes bytes to a temporary file beside path and renames it to path at the end;
// returns the system's reason if anything failed, leaving nothing under path.
std::optional<QString> SaveWhole(const QString& path, const QByteArray& bytes);

// The toolkit's save dialog over parent, with its title, the name it offers and
// its filter, and Slovak button texts; the path chosen, or empty when cancelled.
QString AskSavePath(QWidget* parent, const QString& title, const QString& name, const QString& filter);

// Asks where with the toolkit's save dialog (default name sporenie.csv), then
// writes the CSV; a failure is reported as "Súbor sa nepodarilo uložiť: " and the reason.
void AskAndSaveCsv(QWidget* parent, const form::ScheduleRows& rows);

// Prints the document on printer, which is set up; returns the number of pages.
int PrintSchedule(QPrinter& printer, const form::ScheduleRows& rows);

void AskAndPrint(QWidget* parent, const form::ScheduleRows& rows);

}  // namespace qtui
