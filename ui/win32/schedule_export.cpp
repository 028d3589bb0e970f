/*
 * Offers the schedule's copy, save and print commands in a menu and carries out the chosen one.
 * Dialogs, caption and font come from ExportSurroundings, so the same code serves different
 * windows. Saving and printing report failures through Tell; a cancelled dialog stays silent.
 */
#include "win32/schedule_export.h"

#include "form/commands.h"
#include "form/dialogs.h"
#include "form/schedule_table.h"
#include "form/texts.h"
#include "win32/printing.h"
#include "win32/utf.h"

namespace win32 {
namespace {

// The information message over owner, as the window shows its own.
void Tell(const ExportSurroundings& surroundings, HWND owner, std::string_view prefix, const std::wstring& reason) {
    const DialogRequest request{owner, &form::kInformation, surroundings.caption, Utf8ToWide(prefix) + reason,
                                surroundings.readMessageFont()};
    // The dialog's answer may ask to end the program. ExitProcess does not return, so no
    // destructors up the stack run.
    if (surroundings.showDialog(request) == form::Outcome::EndProgram) ExitProcess(0);
}

void SaveCsv(HWND owner, const form::ScheduleRows& rows, const ExportSurroundings& surroundings) {
    const std::optional<std::wstring> path = surroundings.askCsvPath(owner);
    if (!path) return;
    const std::string csv = form::Csv(form::BuildTable(rows), rows.settings);
    // A value here is the reason for the failure; an empty result means the file was written.
    if (const auto reason = SaveWhole(*path, csv))
        Tell(surroundings, owner, form::text::kSaveFailed, *reason);
}

void Print(HWND owner, const form::ScheduleRows& rows, const ExportSurroundings& surroundings) {
    // AskAndPrint returns ERROR_SUCCESS for a cancelled print too, so no message follows.
    if (const DWORD error = AskAndPrint(owner, rows, surroundings.readMessageFont); error != ERROR_SUCCESS)
        Tell(surroundings, owner, form::text::kPrintFailed, SystemReason(error));
}

}  // namespace

void AppendScheduleItems(HMENU menu, const form::ScheduleRows& rows) {
    std::vector<form::MenuEntry> schedule;
    // Picks the chart menu's entries by group, in that menu's order. A command added to the group
    // shows up here, but also needs a case in RunScheduleCommand.
    for (const form::MenuEntry& entry : form::MenuAt(form::kChartMenu))
        if (entry.command->group == form::CommandOf(form::CommandId::CopyTable).group)
            schedule.push_back({entry.command, false});
    AppendEntries(menu, schedule, rows, true);
}

bool RunScheduleCommand(HWND owner, UINT command, const form::ScheduleRows& rows, const ExportSurroundings& surroundings) {
    const std::optional<form::CommandId> id = CommandOfMenu(command);
    if (!id) return false;
    switch (*id) {
    // True means the command was recognised, even if the user cancelled or it failed.
    case form::CommandId::CopyTable: CopyTable(owner, rows); return true;
    case form::CommandId::SaveCsv: SaveCsv(owner, rows, surroundings); return true;
    case form::CommandId::Print: Print(owner, rows, surroundings); return true;
    default: return false;
    }
}

}  // namespace win32
