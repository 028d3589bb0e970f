#pragma once
// The dialogs of form/dialogs.h on Qt: modal, with the application title as
// caption and their text shown whole, as plain text.

#include <QDialog>
#include <QList>
#include <string_view>

#include "form/dialogs.h"

class QGridLayout;
class QPlainTextEdit;
class QPushButton;
class QString;
class QWidget;

namespace qtui {

class TextBox;

// A modal dialog with a caption, its described symbol, a text and its described
// row of buttons. The text is
// shown whole and plain in a read-only box that wraps anywhere, even inside a
// run of digits, and scrolls; the dialog fits the text but never takes more than
// the screen's available area, so its buttons stay in sight. The default button
// has the focus when the dialog opens; Escape and closing the dialog by its frame
// give the described outcome for dismissing it.
class MessageDialog final : public QDialog {
    Q_OBJECT

public:
    MessageDialog(QWidget* parent, const form::DialogDescription& dialog, const QString& title, const QString& text);

    // Runs the dialog until it is answered.
    form::Outcome Ask();

    QString text() const;  // as shown, line breaks as '\n'; empty until shown
    form::DialogSymbol symbol() const { return dialog_.symbol; }
    QPlainTextEdit* textBox() const;
    QList<QPushButton*> buttons() const { return buttons_; }  // in their order

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetUpTextBox();
    void AddSymbol(QGridLayout& grid);  // the error's symbol, left of the text
    void AddButtons(QGridLayout& grid);
    void SizeToText(const QGridLayout& grid, const QString& text, bool symbol, QWidget* parent);

    const form::DialogDescription& dialog_;
    TextBox* textBox_;
    QString pendingText_;  // until the dialog is first shown
    QList<QPushButton*> buttons_;
};

// Shows the dialog over parent and returns what its answer means.
form::Outcome ShowDialog(QWidget* parent, const form::DialogDescription& dialog, const QString& title,
                         std::string_view text);

// Ends the program at once with exit status 0: the event loop is not re-entered,
// no destructor or exit handler runs, so nothing can show a further dialog.
[[noreturn]] void EndApplicationNow();

}  // namespace qtui
