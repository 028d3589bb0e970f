// Start-up: the arithmetic rules, the number formatting settings from the user's
// locale, the application object with its icon and Qt's own texts in the user's
// language, the window Form1 (FormCreate runs while it is built), then the event
// loop until the window is closed.

#include <QApplication>

#include "core/extended.h"
#include "qt/app_icon.h"
#include "qt/locale_settings.h"
#include "qt/tform1_qt.h"
#include "qt/translations.h"

int main(int argc, char* argv[]) {
    core::ApplyArithmeticRules();
    const core::FormatSettings formatSettings = qtui::UserFormatSettings();

    // The program takes no command line, so Qt is not offered one either.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication application(qtArgc, qtArgv);
    QApplication::setWindowIcon(qtui::ApplicationIcon());
    qtui::InstallQtTranslations(application, QLocale::system());
    // Names the desktop entry, so that the desktop shows its name and icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("sk.sporenie.Sporenie"));

    TForm1 Form1(formatSettings, TForm1::UserSurroundings());
    Form1.show();
    return QApplication::exec();
}
