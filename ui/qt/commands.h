#pragma once
// Menus made from form's command table (form/commands.h).

#include <QKeySequence>
#include <functional>

#include "form/commands.h"

class QMenu;
class QObject;

namespace qtui {

// Appends place's commands to menu, after a separator if the menu holds items:
// in the table's order, a separator between groups, each enabled as the table
// says for rows now, and with its shortcut. A choice calls run with its id while
// context lives.
void AddCommands(QMenu* menu, form::Place place, const form::ScheduleRows& rows, const QObject* context,
                 const std::function<void(form::CommandId)>& run);

// Ctrl and the shortcut's letter; empty for none.
QKeySequence KeySequenceOf(form::Shortcut shortcut);

}  // namespace qtui
