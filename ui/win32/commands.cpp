/*
 * Builds menu items from the command table and turns a chosen item's identifier back into its
 * command. Both directions go through MenuCommandOf, so the two cannot drift apart.
 */
#include "win32/commands.h"

#include "win32/utf.h"

namespace win32 {
namespace {

bool EndsInSeparator(HMENU menu) {
    const int count = GetMenuItemCount(menu);
    if (count <= 0) return true;  // nothing to set the items apart from
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE;
    return GetMenuItemInfoW(menu, static_cast<UINT>(count - 1), TRUE, &item) && (item.fType & MFT_SEPARATOR) != 0;
}

}  // namespace

std::optional<form::CommandId> CommandOfMenu(UINT command) {
    // Zero is ruled out first because MenuCommandOf gives 0 to a command without a menu item, and
    // 0 also stands for a dismissed menu.
    for (const form::Command& c : form::kCommands)
        if (command != 0 && MenuCommandOf(c.id) == command) return c.id;
    return std::nullopt;
}

void AppendEntries(HMENU menu, const std::vector<form::MenuEntry>& entries, const form::ScheduleRows& rows,
                   bool withShortcuts) {
    if (!EndsInSeparator(menu)) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    for (const form::MenuEntry& entry : entries) {
        const form::Command& command = *entry.command;
        // If the first entry asks for a separator, it follows the one appended above;
        // TidySeparators merges such pairs.
        if (entry.separatorBefore) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        const UINT state = MF_STRING | (form::Enabled(command, rows) ? MF_ENABLED : MF_GRAYED);
        AppendMenuW(menu, state, MenuCommandOf(command.id), Utf8ToWide(form::MenuText(command, withShortcuts)).c_str());
    }
}

void AppendCommands(HMENU menu, form::Place place, const form::ScheduleRows& rows, bool withShortcuts) {
    AppendEntries(menu, form::MenuAt(place), rows, withShortcuts);
}

}  // namespace win32
