// The window as built: its settings, every control's kind, place, size, texts and
// defaults (expected values written out here, independently of the layout
// description), the fit of the labels in the chosen font, and the tab order.

#include <QDialog>
#include <QLabel>
#include <QtTest>
#include <climits>

#include "app_icon.h"
#include "window_test_support.h"

using namespace windowtest;

namespace {

const QString kLabel8 = QStringLiteral(
    "Pomocná kalkulačka\n"
    "- do vpisovacích polí vložte čísla\n"
    "- zvoľte typ operácie (+,-,*,/,^)\n"
    "- ak chcete použiť medzivýsledok, tak do vpisovacieho poľa napíšte \"x\"");

const QString kLabel9 = QStringLiteral(
    "Vitajte v aplikácii, ktorá vznikla pre potreby finančnej matematiky v 4. ročníku na gymnáziu.\n"
    "\n"
    "Táto kalkulačka potrebuje vstupné hodnoty (kalkulačka má prednastavené hodnoty, ktoré môžete meniť):\n"
    "- Vkladaná suma = suma, ktorú chceme pravidelne vložiť na účet/vkladnú knižku\n"
    "- Ročná úroková miera = podľa aktuálnej ponuky bankového inštitútu\n"
    "- Úrokovacie obdobie = možnosti na výber (mesiac, štvrťrok, polrok, rok)\n"
    "- Počet úrokovacích období = možnosť využiť pomocnú kalkulačku (viď nižšie) na prepočet\n"
    "\n"
    "Výstup kalkulačky:\n"
    "- Zdanená suma po pripočítaní úroku po každom úrokovacom období\n"
    "- Zdanená celková našetrená suma\n"
    "- Čistý vklad\n"
    "- Suma, ktorú by sme zarobili na úrokoch");

const QStringList kControlNames = {
    "Edit1", "Edit2", "Edit3", "Label1", "Label2", "Label3", "Label4", "ComboBox1", "Label5", "Label6",
    "Button1", "Memo1", "Label7", "Edit4", "ComboBox2", "Edit5", "Memo2", "Button2", "Label8", "Label9"};

QString TextOf(QWidget* control) {
    if (auto* e = qobject_cast<QLineEdit*>(control)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(control)) return c->currentText();
    if (auto* m = qobject_cast<QPlainTextEdit*>(control)) return m->toPlainText();
    if (auto* b = qobject_cast<QPushButton*>(control)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(control)) return l->text();
    return {};
}

}  // namespace

class TForm1LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { form_ = ShownForm(); }
    void cleanupTestCase() { form_.reset(); }

    void windowSettings() {
        TForm1& form = *form_;
        QCOMPARE(form.objectName(), QStringLiteral("Form1"));
        QCOMPARE(QString(form.metaObject()->className()), QStringLiteral("TForm1"));
        QVERIFY2(!qobject_cast<QDialog*>(&form), "a plain top-level window, so Enter and Escape keep their meanings");
        QVERIFY(form.isWindow());
        QCOMPARE(form.windowTitle(), QStringLiteral("Kalkulačka - sporenie s pravidelným vkladom"));
        QVERIFY2(QApplication::applicationDisplayName() == QApplication::applicationName(),
                 "no display name of our own, which Qt would append to the caption");
        QCOMPARE(form.geometry(), QRect(270, 116, 800, 600));  // the client area
        QCOMPARE(form.minimumSize(), QSize(800, 600));
        QCOMPARE(form.maximumSize(), QSize(800, 600));
        const Qt::WindowFlags flags = form.windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
        QCOMPARE(form.children().size() >= 20, true);
    }

    void applicationIconHasEverySize() {
        const QIcon icon = qtui::ApplicationIcon();
        const QList<QSize> sizes = icon.availableSizes();
        for (const int size : {16, 32, 48, 64, 128, 256}) {
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QStringLiteral("size %1").arg(size)));
            const QImage image = icon.pixmap(QSize(size, size)).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            QVERIFY(image.hasAlphaChannel());
        }
    }

    void control_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("place");  // height -1: a label, sized to its text
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("Edit1")     << "QLineEdit"      << QRect(150, 240, 104, 21)  << "113,4";
        QTest::newRow("Edit2")     << "QLineEdit"      << QRect(150, 264, 104, 21)  << "1";
        QTest::newRow("Edit3")     << "QLineEdit"      << QRect(174, 312, 80, 21)   << "60";
        QTest::newRow("Label1")    << "QLabel"         << QRect(40, 240, -1, -1)    << "Vkladaná suma:";
        QTest::newRow("Label2")    << "QLabel"         << QRect(40, 264, -1, -1)    << "Ročná úroková miera: ";
        QTest::newRow("Label3")    << "QLabel"         << QRect(40, 288, -1, -1)    << "Úrokovacie obdobie: ";
        QTest::newRow("Label4")    << "QLabel"         << QRect(40, 312, -1, -1)    << "Počet úrokovacích období: ";
        QTest::newRow("ComboBox1") << "QComboBox"      << QRect(150, 288, 104, 21)  << "polrok";
        QTest::newRow("Label5")    << "QLabel"         << QRect(262, 243, -1, -1)   << "€";
        QTest::newRow("Label6")    << "QLabel"         << QRect(262, 266, -1, -1)   << "%";
        QTest::newRow("Button1")   << "QPushButton"    << QRect(179, 347, 75, 25)   << "Prepočítaj";
        QTest::newRow("Memo1")     << "QPlainTextEdit" << QRect(310, 240, 450, 132) << "";  // FormCreate emptied it
        QTest::newRow("Label7")    << "QLabel"         << QRect(656, 576, -1, -1)   << "Tím Sporenie, 2026";
        QTest::newRow("Edit4")     << "QLineEdit"      << QRect(40, 496, 72, 21)    << "";
        QTest::newRow("ComboBox2") << "QComboBox"      << QRect(120, 496, 40, 21)   << "+";
        QTest::newRow("Edit5")     << "QLineEdit"      << QRect(168, 496, 72, 21)   << "";
        QTest::newRow("Memo2")     << "QPlainTextEdit" << QRect(288, 496, 80, 21)   << "";
        QTest::newRow("Button2")   << "QPushButton"    << QRect(248, 496, 32, 21)   << "=";
        QTest::newRow("Label8")    << "QLabel"         << QRect(40, 432, -1, -1)    << kLabel8;
        QTest::newRow("Label9")    << "QLabel"         << QRect(40, 32, -1, -1)     << kLabel9;
        // clang-format on
    }
    void control() {
        QFETCH(QString, kind);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QWidget* control = Find<QWidget>(*form_, QTest::currentDataTag());
        QCOMPARE(QString(control->metaObject()->className()), kind);
        QCOMPARE(control->parentWidget(), form_.get());
        QCOMPARE(control->pos(), place.topLeft());
        if (place.width() >= 0) QCOMPARE(control->size(), place.size());
        QCOMPARE(TextOf(control), text);
        QVERIFY(control->isVisible());
    }

    void comboBoxItems_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("selected");
        QTest::newRow("ComboBox1") << QStringList{"mesiac", "štvrťrok", "polrok", "rok"} << 2;
        QTest::newRow("ComboBox2") << QStringList{"+", "-", "*", "/", "^"} << 0;
    }
    void comboBoxItems() {
        QFETCH(QStringList, items);
        QFETCH(int, selected);
        QComboBox* combo = Combo(*form_, QTest::currentDataTag());
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
        QCOMPARE(shown, items);
        QCOMPARE(combo->currentIndex(), selected);
        QVERIFY(combo->isEditable());
        QCOMPARE(combo->completer(), nullptr);
        QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
        QCOMPARE(combo->maxVisibleItems(), 8);
        QCOMPARE(combo->lineEdit()->maxLength(), INT_MAX);
    }

    void editFieldsHaveNoLengthLimit_data() {
        QTest::addColumn<int>("unused");
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}) QTest::newRow(name) << 0;
    }
    void editFieldsHaveNoLengthLimit() {
        QLineEdit* edit = Edit(*form_, QTest::currentDataTag());
        QCOMPARE(edit->maxLength(), INT_MAX);
        QCOMPARE(edit->echoMode(), QLineEdit::Normal);
        QVERIFY(!edit->isReadOnly());
    }

    void readOnlyBoxes_data() {
        QTest::addColumn<Qt::ScrollBarPolicy>("vertical");
        QTest::newRow("Memo1") << Qt::ScrollBarAsNeeded;
        QTest::newRow("Memo2") << Qt::ScrollBarAlwaysOff;
    }
    void readOnlyBoxes() {
        QFETCH(Qt::ScrollBarPolicy, vertical);
        QPlainTextEdit* memo = Memo(*form_, QTest::currentDataTag());
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->verticalScrollBarPolicy(), vertical);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(memo->tabChangesFocus());
        QCOMPARE(memo->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(memo->textInteractionFlags(), Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }

    // The one line of the 21-pixel result box lies wholly inside it.
    void resultBoxShowsItsLineUnclipped() {
        QPlainTextEdit* memo = Memo(*form_, "Memo2");
        memo->setPlainText(QStringLiteral("1024,000"));
        const QRect line = memo->cursorRect(QTextCursor(memo->document()));
        QVERIFY2(line.top() >= 0 && line.bottom() < memo->viewport()->height(),
                 qPrintable(QStringLiteral("line %1..%2, viewport height %3")
                                .arg(line.top()).arg(line.bottom()).arg(memo->viewport()->height())));
        QVERIFY(line.height() >= memo->fontMetrics().height());
        memo->clear();
    }

    void buttonsAreNeitherDefaultNorAutoDefault_data() {
        QTest::addColumn<int>("unused");
        QTest::newRow("Button1") << 0;
        QTest::newRow("Button2") << 0;
    }
    void buttonsAreNeitherDefaultNorAutoDefault() {
        QPushButton* button = Button(*form_, QTest::currentDataTag());
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
        QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
    }

    void labels_data() {
        QTest::addColumn<int>("lines");
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"})
            QTest::newRow(name) << 1;
        QTest::newRow("Label8") << 4;
        QTest::newRow("Label9") << 13;
    }
    void labels() {
        QFETCH(int, lines);
        auto* label = Find<QLabel>(*form_, QTest::currentDataTag());
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(!label->wordWrap());
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(label->text().count(QLatin1Char('\n')) + 1, lines);
        QCOMPARE(label->size(), label->sizeHint());  // sized to its text
    }

    // In the window's font every label ends before the control to its right, the
    // welcome text ends above the inputs, the instructions above the helper row,
    // and nothing leaves the window.
    void labelsFitTheLayout_data() {
        QTest::addColumn<int>("rightLimit");   // left edge of what stands to the right
        QTest::addColumn<int>("bottomLimit");  // top edge of what stands below
        QTest::newRow("Label1") << 150 << 264;
        QTest::newRow("Label2") << 150 << 288;
        QTest::newRow("Label3") << 150 << 312;
        QTest::newRow("Label4") << 174 << 347;
        QTest::newRow("Label5") << 310 << 264;
        QTest::newRow("Label6") << 310 << 288;
        QTest::newRow("Label7") << 800 << 600;
        QTest::newRow("Label8") << 800 << 496;
        QTest::newRow("Label9") << 800 << 240;
    }
    void labelsFitTheLayout() {
        QFETCH(int, rightLimit);
        QFETCH(int, bottomLimit);
        auto* label = Find<QLabel>(*form_, QTest::currentDataTag());
        const QFontMetrics metrics(label->font());
        int inkWidth = 0;
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            inkWidth = std::max(inkWidth, metrics.horizontalAdvance(line));  // trailing blanks included
        QVERIFY2(label->x() + inkWidth < rightLimit, qPrintable(QStringLiteral("text ends at %1").arg(label->x() + inkWidth)));
        QVERIFY2(label->geometry().right() < rightLimit, qPrintable(QStringLiteral("label ends at %1").arg(label->geometry().right())));
        QVERIFY2(label->geometry().bottom() < bottomLimit, qPrintable(QStringLiteral("label bottom %1").arg(label->geometry().bottom())));
    }

    void noTwoControlsOverlap() {
        for (int i = 0; i < kControlNames.size(); ++i)
            for (int j = i + 1; j < kControlNames.size(); ++j) {
                const QRect a = Find<QWidget>(*form_, qPrintable(kControlNames[i]))->geometry();
                const QRect b = Find<QWidget>(*form_, qPrintable(kControlNames[j]))->geometry();
                QVERIFY2(!a.intersects(b), qPrintable(kControlNames[i] + " overlaps " + kControlNames[j]));
            }
    }

    void fontLineHeightIsNearTheDesign() {
        const QFontMetrics metrics(form_->font());
        QVERIFY2(metrics.lineSpacing() >= 12 && metrics.lineSpacing() <= 14, qPrintable(QString::number(metrics.lineSpacing())));
    }

    void firstFocusOnEdit1WithItsTextSelected() {
        auto form = ShownForm();
        QCOMPARE(FocusedControl(*form), QStringLiteral("Edit1"));
        QCOMPARE(Edit(*form, "Edit1")->selectedText(), QStringLiteral("113,4"));
    }

    void tabCycle_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("visits");
        QTest::newRow("Tab") << int(Qt::Key_Tab)
                             << QStringList{"Edit2", "ComboBox1", "Edit3", "Button1", "Memo1", "Edit4",
                                            "ComboBox2", "Edit5", "Button2", "Memo2", "Edit1"};
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab)
                                   << QStringList{"Memo2", "Button2", "Edit5", "ComboBox2", "Edit4", "Memo1",
                                                  "Button1", "Edit3", "ComboBox1", "Edit2", "Edit1"};
    }
    void tabCycle() {
        QFETCH(int, key);
        QFETCH(QStringList, visits);
        auto form = ShownForm();
        QCOMPARE(FocusedControl(*form), QStringLiteral("Edit1"));
        QStringList visited;
        for (int i = 0; i < visits.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            visited << FocusedControl(*form);
        }
        QCOMPARE(visited, visits);
    }

private:
    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(TForm1LayoutTest)
#include "tform1_layout_test.moc"
