#pragma once
// The last schedule out of the program, from Memo1's context menu and the chart
// window's: "Kopírovať ako tabuľku", "Uložiť ako CSV…" and "Tlačiť…".

#include <windows.h>

#include "form/schedule_rows.h"

namespace win32 {

// The items' command identifiers, clear of the window's own.
inline constexpr UINT kCopyTableCommand = 0x7101;
inline constexpr UINT kSaveCsvCommand = 0x7102;
inline constexpr UINT kPrintCommand = 0x7103;

// Appends the three items to menu, disabled while rows is empty.
void AppendScheduleItems(HMENU menu, const form::ScheduleRows& rows);

// Carries out command for rows, with owner for any dialog; false when command is
// none of the three.
bool RunScheduleCommand(HWND owner, UINT command, const form::ScheduleRows& rows);

}  // namespace win32
