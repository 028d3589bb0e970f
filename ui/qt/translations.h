#pragma once
// Qt's own texts in the user's language: the edit fields' context menus, the
// file and print dialogs. They come from the translations installed with Qt
// (Debian's qt6-translations-l10n); the window's and its dialogs' texts are the
// program's own and no translation touches them.

#include <QLocale>

class QCoreApplication;

namespace qtui {

// Installs on application Qt's translation for locale's languages, the first of
// them that Qt has one for; false if none is installed (Qt's texts stay English).
bool InstallQtTranslations(QCoreApplication& application, const QLocale& locale);

}  // namespace qtui
