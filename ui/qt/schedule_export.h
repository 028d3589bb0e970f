#pragma once
// The last schedule out of the program, from Memo1's context menu and the chart
// window's: "Kopírovať ako tabuľku" and "Uložiť ako CSV…" (schedule_files.h) and
// "Tlačiť…" (printing.h), carried out by their command and a failure told.

#include "form/commands.h"
#include "form/schedule_rows.h"

class QWidget;

namespace qtui {

// Carries out one of the three commands for rows as they are now, any message
// over parent; false if command is none of them.
bool RunScheduleCommand(QWidget* parent, form::CommandId command, const form::ScheduleRows& rows);

}  // namespace qtui
