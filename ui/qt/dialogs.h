#pragma once
// The two dialogs: the information message and the error dialog, both modal,
// both with the application title as caption and their text shown as plain text.

#include <string_view>

class QString;
class QWidget;

namespace qtui {

// One "&OK" button, no symbol; returns once the box is closed.
void ShowInformation(QWidget* parent, const QString& title, std::string_view text);

enum class ErrorAnswer { Ok, Cancel };

// The error symbol, the composed error text and the buttons "&OK" (default, Enter)
// and "Cancel" (also Escape and closing the box by its frame).
ErrorAnswer AskAboutError(QWidget* parent, const QString& title, std::string_view message);

// Ends the program at once with exit status 0: the event loop is not re-entered,
// no destructor or exit handler runs, so nothing can show a further dialog.
[[noreturn]] void EndApplicationNow();

// The error presentation: asks, and on Cancel ends the program; returns on OK.
void PresentError(QWidget* parent, const QString& title, std::string_view message);

}  // namespace qtui
