#pragma once
// The last schedule out of the program, from Memo1's context menu and the chart
// window's: "Kopírovať ako tabuľku" and "Uložiť ako CSV…" (schedule_files.h) and
// "Tlačiť…" (printing.h), carried out by their command and a failure told.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "form/schedule_rows.h"
#include "win32/commands.h"
#include "win32/message_dialog.h"
#include "win32/schedule_files.h"
#include "win32/window_font.h"

namespace win32 {

// Appends the three items to menu after a separator, disabled while rows is empty.
void AppendScheduleItems(HMENU menu, const form::ScheduleRows& rows);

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

}  // namespace win32
