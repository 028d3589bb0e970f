#include "qt/dialogs.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "qt/utf8.h"

namespace qtui {

form::Outcome ShowDialog(QWidget* parent, const form::DialogDescription& dialog, const QString& title,
                         std::string_view text) {
    QMessageBox box(parent);
    box.setWindowTitle(title);
    // Plain text: '<', '&' or '%' in a message show as they stand.
    box.setTextFormat(Qt::PlainText);
    box.setText(FromUtf8(text));
    box.setIcon(dialog.symbol == form::DialogSymbol::Error ? QMessageBox::Critical : QMessageBox::NoIcon);
    std::vector<QPushButton*> buttons;
    QPushButton* dismissing = nullptr;  // Escape and the frame's close button click it
    for (const form::DialogButton& described : dialog.buttons) {
        const bool goesOn = described.outcome == form::Outcome::GoOn;
        buttons.push_back(box.addButton(FromUtf8(described.caption), goesOn ? QMessageBox::AcceptRole : QMessageBox::RejectRole));
        if (dismissing == nullptr && described.outcome == dialog.dismissed) dismissing = buttons.back();
    }
    box.setDefaultButton(buttons.at(dialog.defaultButton));
    box.setEscapeButton(dismissing);
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return dialog.buttons[i].outcome;
    return dialog.dismissed;
}

void EndApplicationNow() {
    // std::exit would run the destructors of Qt's global objects while the
    // application object and the window still live on main's stack, and
    // QCoreApplication::exit only asks the event loop to stop later. _Exit ends
    // the process here; the desktop closes its windows. Standard output is the
    // one buffer worth keeping, so it is flushed first.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace qtui
