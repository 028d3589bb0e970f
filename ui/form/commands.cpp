/*
 * Answers from a command's table entry where it appears, whether it can be chosen, and how its
 * caption and shortcut read.
 */
#include "form/commands.h"

namespace form {

bool Enabled(const Command& command, const ScheduleRows& rows) {
    switch (command.enabled) {
    case EnabledWhen::Always: return true;
    case EnabledWhen::WithSchedule: return !rows.Empty();
    }
    return false;
}

std::vector<MenuEntry> MenuAt(Place place) {
    std::vector<MenuEntry> menu;
    for (const Command& command : kCommands) {
        if ((command.places & place) == 0) continue;
        // Compares with the last entry kept, so kMemo1Menu's groups 0, 1, 1, 1, 0 get separators
        // before the second and fifth.
        menu.push_back({&command, !menu.empty() && menu.back().command->group != command.group});
    }
    return menu;
}

std::string ShortcutText(Shortcut shortcut) {
    if (shortcut.letter == 0) return {};
    return std::string(text::kControlKey) + shortcut.letter;
}

std::string MenuText(const Command& command, bool withShortcut) {
    std::string menuText(command.caption);
    // accessKey counts bytes, as insert does, so multibyte letters before it don't shift the mark.
    if (command.accessKey != kNoAccessKey) menuText.insert(command.accessKey, 1, '&');
    if (withShortcut && command.shortcut.letter != 0) menuText += '\t' + ShortcutText(command.shortcut);
    return menuText;
}

}  // namespace form
