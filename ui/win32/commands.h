#pragma once
// Menus made from form's command table (form/commands.h), and the commands'
// identifiers in them.

#include <windows.h>

#include <optional>

#include "form/commands.h"

namespace win32 {

// A command's identifier in a menu, clear of the window's own and of the edit
// items'; 0 for one no menu here holds. The chart's and the solver's have their
// four low bits clear, as a system menu item's must.
constexpr UINT MenuCommandOf(form::CommandId id) {
    switch (id) {
    case form::CommandId::OpenChart: return 0x7010;
    case form::CommandId::SaveImage: return 0x7020;
    case form::CommandId::CopyTable: return 0x7101;
    case form::CommandId::SaveCsv: return 0x7102;
    case form::CommandId::Print: return 0x7103;
    case form::CommandId::ShareLink: return 0;
    case form::CommandId::OpenSolver: return 0x7030;
    }
    return 0;
}
inline constexpr UINT kOpenChartCommand = MenuCommandOf(form::CommandId::OpenChart);
inline constexpr UINT kSaveImageCommand = MenuCommandOf(form::CommandId::SaveImage);
inline constexpr UINT kCopyTableCommand = MenuCommandOf(form::CommandId::CopyTable);
inline constexpr UINT kSaveCsvCommand = MenuCommandOf(form::CommandId::SaveCsv);
inline constexpr UINT kPrintCommand = MenuCommandOf(form::CommandId::Print);
inline constexpr UINT kOpenSolverCommand = MenuCommandOf(form::CommandId::OpenSolver);

// The command a menu item's identifier stands for, if any.
std::optional<form::CommandId> CommandOfMenu(UINT command);

// Appends entries to menu after a separator, unless the menu is empty or ends in
// one: a separator wherever one stands before an entry, each item enabled as the
// table says for rows now, with its access key and, withShortcuts, its shortcut.
void AppendEntries(HMENU menu, const std::vector<form::MenuEntry>& entries, const form::ScheduleRows& rows,
                   bool withShortcuts);

// All of place's commands.
void AppendCommands(HMENU menu, form::Place place, const form::ScheduleRows& rows, bool withShortcuts = true);

}  // namespace win32
