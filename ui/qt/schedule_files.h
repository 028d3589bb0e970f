#pragma once
// The schedule as text out of the program: "Kopírovať ako tabuľku" (the table on
// the clipboard) and "Uložiť ako CSV…" (the toolkit's save dialog, then a file
// written whole or not at all, with the reason of a failure in Slovak).

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "form/schedule_rows.h"

class QIODevice;
class QWidget;

namespace qtui {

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
// writes the CSV; the reason when it could not be written.
std::optional<QString> AskAndSaveCsv(QWidget* parent, const form::ScheduleRows& rows);

}  // namespace qtui
