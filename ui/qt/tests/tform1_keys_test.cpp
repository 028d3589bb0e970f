// Keys and clicks in the window: Enter and Escape change nothing in fields,
// lists and boxes, Enter clicks a focused button, and edit fields select their
// whole text when the focus comes in by Tab, Shift+Tab or a first click.

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include "window_test_support.h"

using namespace windowtest;
using form::ControlId;

namespace {

// The controls whose texts go into a snapshot; the two buttons are left out. The length of this
// list also fixes where the focus stands in a snapshot.
const QList<ControlId> kReadable = {ControlId::Edit1, ControlId::Edit2,     ControlId::Edit3,
                                    ControlId::Edit4, ControlId::Edit5,     ControlId::ComboBox1,
                                    ControlId::ComboBox2, ControlId::Memo1, ControlId::Memo2};

// Everything a key could change: every text, the lists' selected items, the focus
// and the selection in the focused field.
QStringList Snapshot(const TForm1& form) {
    // The order matters to callers: nine texts, two list indexes, the focused control, then
    // visibility. The selection and caret follow just when a QLineEdit itself has the focus, so
    // snapshots can differ in length as well as in content.
    QStringList state;
    for (ControlId id : kReadable) state << QString::fromStdString(form.Text(id));
    for (const char* name : {"ComboBox1", "ComboBox2"}) state << QString::number(Combo(form, name)->currentIndex());
    state << FocusedControl(form) << (form.isVisible() ? "visible" : "hidden");
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        state << edit->selectedText() << QString::number(edit->cursorPosition());
    return state;
}

// Gives the line edit in which the text of a field or list is held, so that tests can treat both
// alike. The result is null for other controls, and callers here use it without a check.
QLineEdit* TextPart(const QWidget& form, const QString& name) {
    QWidget* control = Find<QWidget>(form, qPrintable(name));
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(control);
}

}  // namespace

// Keys mostly go to QApplication::focusWidget(), as they would from a real keyboard, so a test
// first has to bring the focus to the right place. FocusedControl then tells where it is by
// control name. Tests that compare selections clear them beforehand, since a field may already be
// selected when the window opens.
class TForm1KeysTest : public QObject {
    Q_OBJECT

private slots:
    // Nine fields, lists and boxes with three keys each, and Escape alone for the buttons, as
    // Enter is meant to click those: 29 rows.
    void enterAndEscapeChangeNothing_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        for (const char* name : {"Edit1", "Edit2", "ComboBox1", "Edit3", "Memo1", "Edit4", "ComboBox2", "Edit5", "Memo2"}) {
            QTest::addRow("%s-Return", name) << name << int(Qt::Key_Return);
            QTest::addRow("%s-keypad-Enter", name) << name << int(Qt::Key_Enter);
            QTest::addRow("%s-Escape", name) << name << int(Qt::Key_Escape);
        }
        QTest::addRow("Button1-Escape") << "Button1" << int(Qt::Key_Escape);
        QTest::addRow("Button2-Escape") << "Button2" << int(Qt::Key_Escape);
    }
    void enterAndEscapeChangeNothing() {
        QFETCH(QString, control);
        QFETCH(int, key);
        auto form = ShownForm();
        // The boxes get texts of their own, so a key that cleared them or started a calculation
        // would show up in the snapshot.
        Edit(*form, "Edit4")->setText(QStringLiteral("7"));
        Memo(*form, "Memo1")->setPlainText(QStringLiteral("line 1\nline 2"));
        Memo(*form, "Memo2")->setPlainText(QStringLiteral("0,333"));
        // A list's text that names another item: an editable QComboBox would pick
        // that item on Enter.
        for (const char* name : {"ComboBox1", "ComboBox2"}) Combo(*form, name)->setEditText(Combo(*form, name)->itemText(1));
        Find<QWidget>(*form, qPrintable(control))->setFocus(Qt::TabFocusReason);
        const QStringList before = Snapshot(*form);
        // Position 9 + 2 = 11 holds the focused control. This guards the test itself: if the focus
        // had not arrived, the key would go elsewhere and prove nothing.
        QCOMPARE(before.at(kReadable.size() + 2), control);

        DialogAnswerer answerer(Answer::ClickOk);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        // Lets reactions that were queued by the key run before the second snapshot is taken.
        QApplication::processEvents();

        QCOMPARE(Snapshot(*form), before);
        QCOMPARE(answerer.Seen().size(), 0);
    }

    void escapeOnTheWindowKeepsItOpen() {
        auto form = ShownForm();
        // Sends the key to the window itself, not to the focused control as the test above does.
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(form->isVisible());
    }

    void enterOnAFocusedButtonClicksIt_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("lines");
        QTest::newRow("Button1-Return") << "Button1" << int(Qt::Key_Return) << "Memo1" << 63;
        QTest::newRow("Button1-keypad-Enter") << "Button1" << int(Qt::Key_Enter) << "Memo1" << 63;
        QTest::newRow("Button2-Return") << "Button2" << int(Qt::Key_Return) << "Memo2" << 1;
    }
    // Pressing the key must do what a mouse click does: 63 lines of schedule from the defaults, or
    // one line of result. The operation is left as it is at the start, where it adds: 1 + 2 =
    // 3,000.
    void enterOnAFocusedButtonClicksIt() {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QString, box);
        QFETCH(int, lines);
        auto form = ShownForm();
        Edit(*form, "Edit4")->setText(QStringLiteral("1"));
        Edit(*form, "Edit5")->setText(QStringLiteral("2"));
        Button(*form, qPrintable(button))->setFocus(Qt::TabFocusReason);
        DialogAnswerer answerer(Answer::ClickOk);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(Lines(Memo(*form, qPrintable(box))).size(), lines);
        if (box == QLatin1String("Memo2")) QCOMPARE(Memo(*form, "Memo2")->toPlainText(), QStringLiteral("3,000"));
        QCOMPARE(answerer.Seen().size(), 0);
        // The focus stays on the button, so pressing Enter again would click it again.
        QCOMPARE(FocusedControl(*form), button);
    }

    // Enter goes to the control that has the focus after start-up; neither button may act as a
    // default button for it.
    void enterWithTheFocusElsewhereClicksNoButton() {
        auto form = ShownForm();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(Memo(*form, "Memo1")->toPlainText().isEmpty());
    }

    // Tab and Shift+Tab into each field select its whole text.
    void keyboardFocusSelectsWholeText_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("field");
        QTest::newRow("Tab-Edit2") << "Edit1" << int(Qt::Key_Tab) << "Edit2";
        QTest::newRow("Tab-ComboBox1") << "Edit2" << int(Qt::Key_Tab) << "ComboBox1";
        QTest::newRow("Tab-Edit3") << "ComboBox1" << int(Qt::Key_Tab) << "Edit3";
        QTest::newRow("Tab-Edit4") << "Memo1" << int(Qt::Key_Tab) << "Edit4";
        QTest::newRow("Tab-ComboBox2") << "Edit4" << int(Qt::Key_Tab) << "ComboBox2";
        QTest::newRow("Tab-Edit5") << "ComboBox2" << int(Qt::Key_Tab) << "Edit5";
        QTest::newRow("Tab-Edit1") << "Memo2" << int(Qt::Key_Tab) << "Edit1";
        QTest::newRow("Shift+Tab-Edit3") << "Button1" << int(Qt::Key_Backtab) << "Edit3";
        QTest::newRow("Shift+Tab-Edit5") << "Button2" << int(Qt::Key_Backtab) << "Edit5";
        QTest::newRow("Shift+Tab-Edit1") << "Edit2" << int(Qt::Key_Backtab) << "Edit1";
    }
    void keyboardFocusSelectsWholeText() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, field);
        auto form = ShownForm();
        // Edit4 and Edit5 get texts because an empty field would pass the comparison at the end
        // without anything being selected.
        Edit(*form, "Edit4")->setText(QStringLiteral("12,5"));
        Edit(*form, "Edit5")->setText(QStringLiteral("3"));
        QLineEdit* text = TextPart(*form, field);
        text->deselect();
        // The focus is set with a mouse reason so that the start control is not entered the way
        // under test; the key press alone has to cause the selection.
        Find<QWidget>(*form, qPrintable(from))->setFocus(Qt::MouseFocusReason);
        // Qt has a key code of its own for going backwards, and it is sent here together with the
        // Shift modifier that a keyboard would report.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(FocusedControl(*form), field);
        QVERIFY(!text->text().isEmpty());
        QCOMPARE(text->selectedText(), text->text());
    }

    // The first left click that brings the focus in selects the whole text; the
    // next click places the cursor as usual.
    void firstClickSelectsWholeText_data() {
        QTest::addColumn<QString>("field");
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "ComboBox1", "ComboBox2"})
            QTest::newRow(name) << name;
    }
    void firstClickSelectsWholeText() {
        QFETCH(QString, field);
        auto form = ShownForm();
        Edit(*form, "Edit4")->setText(QStringLiteral("12,5"));
        Edit(*form, "Edit5")->setText(QStringLiteral("3"));
        QLineEdit* text = TextPart(*form, field);
        text->deselect();
        // The focus has to be outside the field first, otherwise the click would count as one in a
        // focused field and select nothing. This matters most for Edit1, which has the focus at
        // the start.
        Button(*form, "Button1")->setFocus(Qt::TabFocusReason);
        // A point near the left edge at half height, so in a list it meets the text part and not
        // the arrow.
        const QPoint inside(4, text->height() / 2);

        QTest::mouseClick(text, Qt::LeftButton, {}, inside);
        QCOMPARE(FocusedControl(*form), field);
        QCOMPARE(text->selectedText(), text->text());

        // The same point is clicked again, so the focus, which is now inside, is the one thing
        // that differs from the first click.
        QTest::mouseClick(text, Qt::LeftButton, {}, inside);
        QVERIFY(!text->hasSelectedText());
    }

    // A first click on a drop-down list's arrow opens the list and selects the text too.
    void firstClickOnTheArrowSelectsWholeText_data() {
        QTest::addColumn<QString>("list");
        QTest::newRow("ComboBox1") << "ComboBox1";
        QTest::newRow("ComboBox2") << "ComboBox2";
    }
    void firstClickOnTheArrowSelectsWholeText() {
        QFETCH(QString, list);
        auto form = ShownForm();
        QComboBox* combo = Combo(*form, qPrintable(list));
        combo->lineEdit()->deselect();
        Button(*form, "Button1")->setFocus(Qt::TabFocusReason);
        // Four pixels from the right edge is where the arrow lies. The click goes to the list
        // itself and not to its text part.
        QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 4, combo->height() / 2));
        QCoreApplication::processEvents();  // the event loop's turn after the click
        QCOMPARE(FocusedControl(*form), list);
        QCOMPARE(combo->lineEdit()->selectedText(), combo->currentText());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // closes the list
        // Closing the list without a choice must leave both the text and its selection in place.
        QCOMPARE(combo->lineEdit()->selectedText(), combo->currentText());
    }

    void aClickInAFocusedFieldSelectsNothing() {
        auto form = ShownForm();
        QLineEdit* edit = Edit(*form, "Edit1");  // focused at the start, text selected
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
        QVERIFY(!edit->hasSelectedText());
    }

    void readOnlyBoxesSelectNothingOnFocusAndTakeNoTyping_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("from");
        QTest::newRow("Memo1") << "Memo1" << "Button1";
        QTest::newRow("Memo2") << "Memo2" << "Button2";
    }
    // Enters the box by Tab from the button before it. Unlike the edit fields, a box must not
    // select its text on focus, but the text must remain selectable so that it can be copied.
    void readOnlyBoxesSelectNothingOnFocusAndTakeNoTyping() {
        QFETCH(QString, box);
        QFETCH(QString, from);
        auto form = ShownForm();
        QPlainTextEdit* memo = Memo(*form, qPrintable(box));
        memo->setPlainText(QStringLiteral("0,333"));
        Button(*form, qPrintable(from))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusedControl(*form), box);
        QVERIFY(!memo->textCursor().hasSelection());
        QTest::keyClicks(memo, QStringLiteral("12"));
        QTest::keyClick(memo, Qt::Key_Backspace);
        QCOMPARE(memo->toPlainText(), QStringLiteral("0,333"));
        // Works because setPlainText leaves the caret at the start and the refused keys do not
        // move it, so Shift+End covers the whole line.
        QTest::keyClick(memo, Qt::Key_End, Qt::ShiftModifier);  // selectable from the keyboard
        QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("0,333"));
    }

    // Down goes to the item after the starting one, the first Up returns to the start and the
    // second goes one item before it.
    void arrowKeysStepThroughTheListItems() {
        auto form = ShownForm();
        QComboBox* combo = Combo(*form, "ComboBox1");
        combo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(combo->currentText(), QStringLiteral("rok"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(combo->currentText(), QStringLiteral("štvrťrok"));
    }

    // The letters are the beginning of the item polrok, which an editable QComboBox would complete
    // by default. The count shows that the typed text was not added as a new item either.
    void typedTextIsNotCompleted() {
        auto form = ShownForm();
        QComboBox* combo = Combo(*form, "ComboBox1");
        combo->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("po"));
        QCOMPARE(combo->currentText(), QStringLiteral("po"));
        QCOMPARE(combo->count(), 4);
    }

    // A text pasted into a one-line field keeps what stands before its first line
    // break (a cell copied from a spreadsheet ends in one); what the field held
    // around the caret stays.
    void pasteKeepsTheFirstLineOfTheText_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");  // -1: the whole text selected
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::newRow("count ending in CR LF") << "Edit3" << "60" << -1 << "$3C\r\n" << "$3C";
        QTest::newRow("deposit ending in LF") << "Edit1" << "113,4" << -1 << "250,5\n" << "250,5";
        // With the caret between 1 and 2, the 7 is inserted and the second line is dropped, which
        // gives 172.
        QTest::newRow("two lines, inside the text") << "Edit4" << "12" << 1 << "7\r\n8\r\n" << "172";
        // Nothing stands before the break, so nothing is inserted and the 9 is not taken instead.
        QTest::newRow("a line break first") << "Edit5" << "3" << 1 << "\n9" << "3";
        // A carriage return without a line feed does not count as a line break and is kept with
        // what follows it.
        QTest::newRow("a carriage return alone stays") << "Edit2" << "" << 0 << "1\r2" << "1\r2";
        QTest::newRow("period name") << "ComboBox1" << "polrok" << -1 << "rok\r\n" << "rok";
    }
    void pasteKeepsTheFirstLineOfTheText() {
        QFETCH(QString, name);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        auto form = ShownForm();
        QLineEdit* edit = name.startsWith(QLatin1String("ComboBox")) ? Combo(*form, qPrintable(name))->lineEdit()
                                                                     : Edit(*form, qPrintable(name));
        edit->setText(before);
        // Must come before the caret is placed: focus by Tab selects the whole text, and
        // setCursorPosition then removes that selection. In the other order the paste would
        // replace the text instead of being inserted into it.
        edit->setFocus(Qt::TabFocusReason);
        if (caret < 0)
            edit->selectAll();
        else
            edit->setCursorPosition(caret);
        // The text takes the real way through the clipboard and the paste key, since setText would
        // bypass the handling of pasted text.
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), after);
    }

    // Follows a pasted count through to the calculation: 60 periods and three totals make 63
    // lines. A line break left in the field could go unseen there, so the test checks that no
    // dialog opened.
    void aPastedCountFromASpreadsheetComputesTheSchedule() {
        auto form = ShownForm();
        QLineEdit* count = Edit(*form, "Edit3");
        // Selects the count that is already there, so the pasted one replaces it instead of being
        // joined to it.
        count->setFocus(Qt::TabFocusReason);
        QGuiApplication::clipboard()->setText(QStringLiteral("60\r\n"));
        QTest::keyClick(count, Qt::Key_V, Qt::ControlModifier);
        DialogAnswerer answerer(Answer::ClickOk);
        Click(*form, "Button1");
        QVERIFY(answerer.Seen().isEmpty());
        QCOMPARE(Lines(Memo(*form, "Memo1")).size(), 63);
    }
};

QTEST_MAIN(TForm1KeysTest)
#include "tform1_keys_test.moc"
