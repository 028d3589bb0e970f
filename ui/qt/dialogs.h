#pragma once
// The two dialogs: the information message and the error dialog, both modal,
// both with the application title as caption and their text shown as plain text.

#include <QDialog>
#include <QList>
#include <string_view>

class QPlainTextEdit;
class QPushButton;
class QString;
class QWidget;

namespace qtui {

class TextBox;

// A modal dialog with a caption, an optional error symbol, a text and a row of
// buttons ("&OK", accepting, and optionally "Cancel", rejecting). The text is
// shown whole and plain in a read-only box that wraps anywhere, even inside a
// run of digits, and scrolls; the dialog fits the text but never takes more than
// the screen's available area, so its buttons stay in sight. OK is the default
// button and has the focus when the dialog opens; Escape and closing the dialog
// by its frame reject it.
class MessageDialog final : public QDialog {
    Q_OBJECT

public:
    enum class Symbol { None, Error };

    MessageDialog(QWidget* parent, const QString& title, const QString& text, Symbol symbol, bool withCancel);

    QString text() const;  // as shown, line breaks as '\n'; empty until shown
    Symbol symbol() const { return symbol_; }
    QPlainTextEdit* textBox() const;
    QList<QPushButton*> buttons() const { return buttons_; }  // in their order

protected:
    void showEvent(QShowEvent* event) override;

private:
    Symbol symbol_;
    TextBox* textBox_;
    QString pendingText_;  // until the dialog is first shown
    QList<QPushButton*> buttons_;
};

// One "&OK" button, no symbol; returns once the dialog is closed, however.
void ShowInformation(QWidget* parent, const QString& title, std::string_view text);

enum class ErrorAnswer { Ok, Cancel };

// The error symbol, the composed error text and the buttons "&OK" (default, Enter)
// and "Cancel" (also Escape and closing the dialog by its frame).
ErrorAnswer AskAboutError(QWidget* parent, const QString& title, std::string_view message);

// Ends the program at once with exit status 0: the event loop is not re-entered,
// no destructor or exit handler runs, so nothing can show a further dialog.
[[noreturn]] void EndApplicationNow();

// The error presentation: asks, and on Cancel ends the program; returns on OK.
void PresentError(QWidget* parent, const QString& title, std::string_view message);

}  // namespace qtui
