// Qt's own texts in Slovak, with LANG=sk_SK.UTF-8 as the test command sets it:
// the context menus of Memo1 and of an edit field, the save dialog with the
// program's own button texts; the window's and the message dialog's texts as
// they were.

#include <QFileDialog>
#include <QLabel>
#include <QtTest>
#include <memory>

#include "form/form1_layout.h"
#include "qt/schedule_files.h"
#include "qt/translations.h"
#include "qt/utf8.h"
#include "window_test_support.h"

using namespace windowtest;

namespace {

QStringList ItemTexts(const QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) texts << a->text();
    return texts;
}

// The texts a dialog shows: its labels' and its buttons', in their order.
struct DialogTexts {
    QString title;
    QStringList labels;
    QStringList buttons;
};

DialogTexts TextsOf(const QWidget* dialog) {
    DialogTexts seen{dialog->windowTitle(), {}, {}};
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty()) seen.labels << label->text();
    for (const QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isVisible()) seen.buttons << button->text();
    return seen;
}

// While it lives, notes the texts of the next modal dialog of type Dialog and rejects it.
template <class Dialog>
class DialogReader {
public:
    DialogReader() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            timer_.stop();
            QCoreApplication::processEvents();
            seen = TextsOf(dialog);
            dialog->reject();
        });
        timer_.start();
    }
    DialogTexts seen;

private:
    QTimer timer_;
};

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(qtui::InstallQtTranslations(*qApp, QLocale::system())); }

    void standardMenus_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("items");
        // The read-only box's two items, then the program's own, as they were.
        QTest::newRow("Memo1") << "Memo1"
                               << QStringList{"&Kopírovať\tCtrl+C", "Vybrať všetko\tCtrl+A", "Graf…",
                                              "Kopírovať ako tabuľku", "Uložiť ako CSV…", "Tlačiť…",
                                              "Úloha o sporení…"};
        QTest::newRow("Edit1") << "Edit1"
                               << QStringList{"&Späť\tCtrl+Z", "Zn&ovu\tCtrl+Y", "Vys&trihnúť\tCtrl+X",
                                              "&Kopírovať\tCtrl+C", "V&ložiť\tCtrl+V", "Odstrániť",
                                              "Vybrať všetko\tCtrl+A"};
    }
    void standardMenus() {
        QFETCH(QString, control);
        QFETCH(QStringList, items);
        auto form = ShownForm();
        Click(*form, "Button1");
        if (control == QLatin1String("Memo1")) {
            QMenu* menu = OpenMemo1Menu(*form);
            QCOMPARE(ItemTexts(menu), items);
            menu->close();
        } else {
            const std::unique_ptr<QMenu> menu(Edit(*form, "Edit1")->createStandardContextMenu());
            QCOMPARE(ItemTexts(menu.get()), items);
        }
    }

    // Qt's Slovak texts leave Cancel English; the program sets both buttons.
    void saveDialogIsSlovak() {
        auto form = ShownForm();
        DialogReader<QFileDialog> reader;
        QCOMPARE(qtui::AskSavePath(form.get(), QStringLiteral("Uložiť ako CSV"), QStringLiteral("sporenie.csv"),
                                   QStringLiteral("CSV (*.csv)")),
                 QString());
        QCOMPARE(reader.seen.title, QStringLiteral("Uložiť ako CSV"));
        QCOMPARE(reader.seen.labels, (QStringList{"Hľadať v:", "&Názov súboru:", "Súbory typu:"}));
        QStringList buttons = reader.seen.buttons;
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"&Uložiť", "Zrušiť"}));
    }

    // The program's own texts are not Qt's to translate: the window's, and the
    // message dialog's "&OK" and "Cancel".
    void windowAndMessageTextsStay() {
        auto form = ShownForm();
        QCOMPARE(form->windowTitle(), qtui::FromUtf8(form::kWindow.caption));
        for (const form::ControlLayout& entry : form::kControls) {
            if (entry.kind != form::ControlKind::Label && entry.kind != form::ControlKind::Button) continue;
            QWidget* control = Find<QWidget>(*form, std::string(entry.name).c_str());
            const QString shown = entry.kind == form::ControlKind::Label ? qobject_cast<QLabel*>(control)->text()
                                                                          : qobject_cast<QPushButton*>(control)->text();
            QCOMPARE(shown, qtui::FromUtf8(entry.text));
        }
        DialogAnswerer answerer(Answer::ClickOk);
        Edit(*form, "Edit1")->setText(QStringLiteral("abc"));
        Click(*form, "Button1");
        QCOMPARE(answerer.Seen().size(), 1);
        QCOMPARE(answerer.Seen().front().buttons, (QStringList{"&OK", "Cancel"}));
        QCOMPARE(answerer.Seen().front().text, QStringLiteral("\"abc\" is an invalid float.") + kErrorTail);
    }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
