// The window as built: its settings, every control of the window's description
// with its kind, place, size, texts and defaults, the fit of the labels in the
// chosen font, and the tab order.

#include <QDialog>
#include <QLabel>
#include <QtTest>
#include <climits>
#include <string>

#include "qt/app_icon.h"
#include "qt/utf8.h"
#include "window_test_support.h"

using namespace windowtest;

namespace {

// The result is compared with the control's own className(), so a subclass with its own Q_OBJECT
// would fail. The switch has no default, which lets the compiler point out a kind without a case;
// such a kind gets the empty string, which no class name equals.
QString QtClassOf(form::ControlKind kind) {
    switch (kind) {
    case form::ControlKind::Edit: return QStringLiteral("QLineEdit");
    case form::ControlKind::ComboBox: return QStringLiteral("QComboBox");
    case form::ControlKind::Memo: return QStringLiteral("QPlainTextEdit");
    case form::ControlKind::Button: return QStringLiteral("QPushButton");
    case form::ControlKind::Label: return QStringLiteral("QLabel");
    }
    return {};
}

// None of the five classes derives from another, so the order of the casts does not matter. For an
// editable drop-down list currentText() is what stands in its edit part, list item or not.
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
    // This one window is shared between tests, so a test that changes it must put it back, as
    // resultBoxShowsItsLineUnclipped() does. The tests of focus build a window of their own.
    void initTestCase() { form_ = ShownForm(); }
    void cleanupTestCase() { form_.reset(); }

    void windowSettings() {
        TForm1& form = *form_;
        QCOMPARE(form.objectName(), QStringLiteral("Form1"));
        QCOMPARE(QString(form.metaObject()->className()), QStringLiteral("TForm1"));
        QVERIFY2(!qobject_cast<QDialog*>(&form), "a plain top-level window, so Enter and Escape keep their meanings");
        QVERIFY(form.isWindow());
        QCOMPARE(form.windowTitle(), QStringLiteral("Kalkulačka - sporenie s pravidelným vkladom"));
        // With no display name set, Qt returns the application name here, so equality shows that
        // none was set.
        QVERIFY2(QApplication::applicationDisplayName() == QApplication::applicationName(),
                 "no display name of our own, which Qt would append to the caption");
        QCOMPARE(form.geometry(), QRect(270, 116, 800, 600));  // the client area
        QCOMPARE(form.minimumSize(), QSize(800, 600));
        QCOMPARE(form.maximumSize(), QSize(800, 600));
        const Qt::WindowFlags flags = form.windowFlags();
        // Types such as Qt::Dialog contain the Qt::Window bit as well, so testFlag(Qt::Window)
        // would accept them; isolating the type bits and comparing them whole does not.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
        // The rows below name eleven tab stops and nine labels, 11 + 9 = 20. It is a lower bound
        // because children() also counts objects that are not controls.
        QCOMPARE(form.children().size() >= 20, true);
    }

    void applicationIconHasEverySize() {
        const QIcon icon = qtui::ApplicationIcon();
        const QList<QSize> sizes = icon.availableSizes();
        for (const int size : qtui::kIconSizes) {
            // QIcon can scale a larger image down on request, so the pixmap alone would not show
            // that this size is present; the list of available sizes does.
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QStringLiteral("size %1").arg(size)));
            const QImage image = icon.pixmap(QSize(size, size)).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            QVERIFY(image.hasAlphaChannel());
        }
    }

    // One row per entry of the description. The row's tag is the control's name, and control()
    // looks the control up by that tag, so names must be unique.
    void control_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("place");  // width and height -1: sized to its text
        QTest::addColumn<QString>("text");
        for (const form::ControlLayout& entry : form::kControls) {
            // A label at 16, 24 that is sized to its text gives QRect(16, 24, -1, -1): control()
            // then checks its position and leaves its size to labels().
            const QRect place = entry.sizeToText ? QRect(entry.left, entry.top, -1, -1)
                                                 : QRect(entry.left, entry.top, entry.width, entry.height);
            // FormCreate has emptied the read-only boxes.
            const QString text = entry.kind == form::ControlKind::Memo ? QString() : qtui::FromUtf8(entry.text);
            QTest::newRow(std::string(entry.name).c_str()) << QtClassOf(entry.kind) << place << text;
        }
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
        QTest::addColumn<int>("rows");
        for (const form::ControlLayout& entry : form::kControls) {
            if (entry.kind != form::ControlKind::ComboBox) continue;
            QStringList items;
            for (const std::string_view item : entry.items) items << qtui::FromUtf8(item);
            QTest::newRow(std::string(entry.name).c_str()) << items << entry.itemIndex << entry.dropDownRows;
        }
    }
    void comboBoxItems() {
        QFETCH(QStringList, items);
        QFETCH(int, selected);
        QFETCH(int, rows);
        QComboBox* combo = Combo(*form_, QTest::currentDataTag());
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
        QCOMPARE(shown, items);
        QCOMPARE(combo->currentIndex(), selected);
        QVERIFY(combo->isEditable());
        // Qt gives an editable combo box a completer by default, which would extend what the user
        // types to a matching list item.
        QCOMPARE(combo->completer(), nullptr);
        // Under Qt's default policy, Enter would add the typed text to the list, and the items
        // would no longer match the description.
        QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
        QCOMPARE(combo->maxVisibleItems(), rows);
        // The limit belongs to the inner line edit, whose default is 32767 characters.
        QCOMPARE(combo->lineEdit()->maxLength(), INT_MAX);
    }

    void editFieldsHaveNoLengthLimit_data() {
        // Qt Test refuses rows for a table without columns, so a dummy column is added; the test
        // needs the tag alone.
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
        // Without the editable flag no input changes the text, yet it can still be selected and
        // copied with mouse or keyboard.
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
        // A flattened rectangle would pass the check above, so the line must also be as tall as
        // the font.
        QVERIFY(line.height() >= memo->fontMetrics().height());
        // The window is shared, and control() expects both boxes empty.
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
        // An auto-default button becomes the default when it gets the focus, so isDefault() alone
        // would not reveal one that is not focused.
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

    // In the window's font every label's text, trailing blanks included, ends
    // before what the description places to its right in its row and its label
    // ends above what stands below it in its column; nothing leaves the window.
    void labelsFitTheLayout_data() {
        QTest::addColumn<int>("rightLimit");   // left edge of what stands to the right
        QTest::addColumn<int>("bottomLimit");  // top edge of what stands below
        for (const form::ControlLayout& label : form::kControls) {
            if (!label.sizeToText) continue;
            // Both limits start at the window's edges and shrink to the nearest neighbour, so a
            // label with nothing beside or below it is held to the window.
            int right = form::kWindow.clientWidth;
            int bottom = form::kWindow.clientHeight;
            for (const form::ControlLayout& other : form::kControls) {
                // Two spans overlap when each begins before the other ends. A label with top 10
                // and height 13 shares its row with a box whose top is 20 and height 21, since 20
                // < 23 and 10 < 41, but not with one whose top is 23.
                const bool sameRow = other.top < label.top + label.height && label.top < other.top + other.height;
                const bool sameColumn = other.left < label.left + label.width && label.left < other.left + other.width;
                // The strict comparison leaves out the label itself and whatever starts at the
                // same left edge or further left.
                if (sameRow && other.left > label.left) right = std::min(right, other.left);
                if (sameColumn && other.top > label.top) bottom = std::min(bottom, other.top);
            }
            QTest::newRow(std::string(label.name).c_str()) << right << bottom;
        }
    }
    void labelsFitTheLayout() {
        QFETCH(int, rightLimit);
        QFETCH(int, bottomLimit);
        auto* label = Find<QLabel>(*form_, QTest::currentDataTag());
        const QFontMetrics metrics(label->font());
        int inkWidth = 0;
        // horizontalAdvance() measures a single line, so the text is split and the widest line
        // counts.
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            inkWidth = std::max(inkWidth, metrics.horizontalAdvance(line));  // trailing blanks included
        QVERIFY2(label->x() + inkWidth < rightLimit, qPrintable(QStringLiteral("text ends at %1").arg(label->x() + inkWidth)));
        // right() is the last pixel column inside the label, x + width - 1: a label at 10 that is
        // 40 wide gives 49 and passes a limit of 50. The text check above is a pixel stricter, as
        // 10 + 40 = 50 fails it.
        QVERIFY2(label->geometry().right() < rightLimit, qPrintable(QStringLiteral("label ends at %1").arg(label->geometry().right())));
        QVERIFY2(label->geometry().bottom() < bottomLimit, qPrintable(QStringLiteral("label bottom %1").arg(label->geometry().bottom())));
    }

    void noTwoControlsOverlap() {
        for (const form::ControlLayout& a : form::kControls)
            for (const form::ControlLayout& b : form::kControls) {
                // Skips a control paired with itself and takes each other pair once: with ids 1, 2
                // and 3 the pairs are 1-2, 1-3 and 2-3. This relies on the ids being distinct.
                if (a.id >= b.id) continue;
                const QRect placeA = Find<QWidget>(*form_, std::string(a.name).c_str())->geometry();
                const QRect placeB = Find<QWidget>(*form_, std::string(b.name).c_str())->geometry();
                QVERIFY2(!placeA.intersects(placeB), qPrintable(QStringLiteral("%1 overlaps %2").arg(qtui::FromUtf8(a.name), qtui::FromUtf8(b.name))));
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
        // The window opens with the focus on Edit1, so the list starts at the next stop and ends
        // on Edit1, which shows that the cycle closes after eleven presses. The backward list is
        // the first ten stops in reverse, then Edit1.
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
            // Each press goes to whichever widget has the focus now, since the previous press
            // moved it. Qt reports Shift+Tab as Key_Backtab with Shift held, so the modifier is
            // sent along.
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
