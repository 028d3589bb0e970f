#pragma once
// The dialogs of form/dialogs.h as Qt message boxes: modal, with the application
// title as caption and their text shown as plain text.

#include <string_view>

#include "form/dialogs.h"

class QString;
class QWidget;

namespace qtui {

// Shows the dialog over parent and returns what its answer means.
form::Outcome ShowDialog(QWidget* parent, const form::DialogDescription& dialog, const QString& title,
                         std::string_view text);

// Ends the program at once with exit status 0: the event loop is not re-entered,
// no destructor or exit handler runs, so nothing can show a further dialog.
[[noreturn]] void EndApplicationNow();

}  // namespace qtui
