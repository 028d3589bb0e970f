/*
 * Fills menus from the command table and turns the table's shortcuts into Qt key sequences.
 */
#include "qt/commands.h"

#include <QMenu>

#include "qt/utf8.h"

namespace qtui {

void AddCommands(QMenu* menu, form::Place place, const form::ScheduleRows& rows, const QObject* context,
                 const std::function<void(form::CommandId)>& run) {
    if (!menu->isEmpty()) menu->addSeparator();
    for (const form::MenuEntry& entry : form::MenuAt(place)) {
        const form::Command& command = *entry.command;
        if (entry.separatorBefore) menu->addSeparator();
        // run and the id are captured by copy, because the action fires after this call has
        // returned.
        QAction* action = menu->addAction(FromUtf8(command.caption), context, [run, id = command.id] { run(id); });
        action->setEnabled(form::Enabled(command, rows));
        if (command.shortcut.letter != 0) action->setShortcut(KeySequenceOf(command.shortcut));
    }
}

QKeySequence KeySequenceOf(form::Shortcut shortcut) {
    // Only capitals count: 'S' is 18 past 'A', giving Qt::Key_A + 18, Ctrl+S.
    if (shortcut.letter < 'A' || shortcut.letter > 'Z') return {};
    return QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_A + (shortcut.letter - 'A')));
}

}  // namespace qtui
