#include "dialogs.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "form/tform1.h"
#include "utf8.h"

namespace qtui {
namespace {

const QString kOkCaption = QStringLiteral("&OK");
const QString kCancelCaption = QStringLiteral("Cancel");

// Qt's message boxes break lines at "\n"; the text is plain, so '<', '&' or '%'
// in a message show as they stand.
constexpr std::string_view kDialogLineBreak = "\n";

void MakePlain(QMessageBox& box, const QString& title, const QString& text) {
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
}

}  // namespace

void ShowInformation(QWidget* parent, const QString& title, std::string_view text) {
    QMessageBox box(parent);
    MakePlain(box, title, FromUtf8(text));
    box.setIcon(QMessageBox::NoIcon);
    QPushButton* ok = box.addButton(kOkCaption, QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

ErrorAnswer AskAboutError(QWidget* parent, const QString& title, std::string_view message) {
    QMessageBox box(parent);
    MakePlain(box, title, FromUtf8(form::ErrorDialogText(message, kDialogLineBreak)));
    box.setIcon(QMessageBox::Critical);
    QPushButton* ok = box.addButton(kOkCaption, QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(kCancelCaption, QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel);  // Escape and the frame's close button click it
    box.exec();
    return box.clickedButton() == ok ? ErrorAnswer::Ok : ErrorAnswer::Cancel;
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

void PresentError(QWidget* parent, const QString& title, std::string_view message) {
    if (AskAboutError(parent, title, message) == ErrorAnswer::Cancel) EndApplicationNow();
}

}  // namespace qtui
