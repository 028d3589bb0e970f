// The handlers in the real window: the savings schedule and its two information
// messages, the error dialog and its OK answer, a locale change, the dialogs'
// caption, and the helper calculator.

#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include "window_test_support.h"

using namespace windowtest;

namespace {

// Builds the full text of an error dialog, so the tests spell out just the part that varies. The
// information messages are compared without this tail.
QString ErrorText(const QString& message) { return message + QLatin1String(kErrorTail); }

// Because the old text is selected, the first key replaces it: typing 0 into a field that holds 60
// gives 0, not 600. Keys go to whichever widget has the focus after the call, not necessarily the
// one passed in. An empty text sends no keys and leaves the field as it was.
void Type(QWidget* field, const QString& text) {
    field->setFocus(Qt::TabFocusReason);  // selects the whole text, as Tab does
    QTest::keyClicks(QApplication::focusWidget(), text);
}

}  // namespace

// The tests set the controls, click a button and read the boxes back as text. A DialogAnswerer has
// to exist before the click whose dialog it answers: the dialog opens and closes within that
// click, and Seen() is read right after it. Messages, separators and sums are compared character
// by character, so a change in rounding or wording shows up here.
class TForm1HandlersTest : public QObject {
    Q_OBJECT

private slots:
    // The 63 lines are 60 periods and three totals. The paid-in sum is 61 deposits of 113,4, which
    // makes 6917,40: one deposit more than there are periods. The interest is the difference of
    // the two sums, 7828,93 - 6917,40 = 911,53.
    void scheduleWithTheDefaults() {
        auto form = ShownForm();
        DialogAnswerer answerer(Answer::ClickOk);
        Click(*form, "Button1");
        const QStringList lines = Lines(Memo(*form, "Memo1"));
        QCOMPARE(lines.size(), 63);
        QCOMPARE(lines.first(), QStringLiteral("Našetrená suma po 1. úrokovacom období: 227,26 €"));
        QCOMPARE(lines.at(59), QStringLiteral("Našetrená suma po 60. úrokovacom období: 7828,93 €"));
        QCOMPARE(lines.at(60), QStringLiteral("Našetrená suma: 7828,93 €"));
        QCOMPARE(lines.at(61), QStringLiteral("Vložená suma: 6917,40 €"));
        QCOMPARE(lines.at(62), QStringLiteral("Úroky: 911,53 €"));
        // The answerer is there although no dialog is expected, so that one opened by mistake
        // would be counted.
        QCOMPARE(answerer.Seen().size(), 0);

        Click(*form, "Button1");  // the box is emptied first, not appended to
        QCOMPARE(Lines(Memo(*form, "Memo1")).size(), 63);
    }

    // These inputs can be read but are refused, which gives a plain message instead of the error
    // dialog. The period must match a known name exactly: a capital letter or a trailing blank is
    // enough to miss it.
    void informationMessages_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("message");
        const QString badCount = QStringLiteral("Zadali ste zlý počet úrokovacích období!");
        const QString badPeriod = QStringLiteral("Zadali ste zlé úrokovacie obdobie!");
        QTest::newRow("count-zero") << "0" << "polrok" << badCount;
        QTest::newRow("count-negative") << "-5" << "polrok" << badCount;
        QTest::newRow("period-capitalised") << "60" << "Rok" << badPeriod;
        QTest::newRow("period-trailing-blank") << "60" << "polrok " << badPeriod;
    }
    void informationMessages() {
        QFETCH(QString, count);
        QFETCH(QString, period);
        QFETCH(QString, message);
        auto form = ShownForm();
        Click(*form, "Button1");  // lines from an earlier click are emptied too
        Type(Edit(*form, "Edit3"), count);
        Type(Combo(*form, "ComboBox1"), period);  // typed into the list's text part
        // Makes sure the typed text arrived as it is, capital and trailing blank included, before
        // the clicks depend on it.
        QCOMPARE(Combo(*form, "ComboBox1")->currentText(), period);
        QStringList linesWhileOpen;
        // Six ways of closing the dialog must have the same outcome. The same window serves all
        // six, so each pass also shows that the one before left it usable.
        for (const Answer answer : {Answer::ClickOk, Answer::PressEnter, Answer::PressSpace, Answer::AccessKey,
                                    Answer::PressEscape, Answer::CloseFrame}) {
            // A new answerer for each pass starts with an empty list, hence the count of one
            // below. The callback copies the box while the dialog is open, which tells an early
            // emptying from one that happens after the answer.
            DialogAnswerer answerer(answer, [&] { linesWhileOpen = Lines(Memo(*form, "Memo1")); });
            Click(*form, "Button1");
            QCOMPARE(answerer.Seen().size(), 1);
            const SeenDialog& seen = answerer.Seen().first();
            QCOMPARE(seen.text, message);
            QCOMPARE(seen.title, QStringLiteral("sporenie"));
            // This is what sets the information messages apart from the error dialog, which
            // carries the Error symbol and a Cancel button as well.
            QCOMPARE(seen.symbol, form::DialogSymbol::None);
            QVERIFY2(!seen.scrolls, "a short text fits its box");
            QCOMPARE(seen.buttons, QStringList{"&OK"});
            QCOMPARE(seen.defaultButton, QStringLiteral("&OK"));
            QCOMPARE(seen.focusedButton, QStringLiteral("&OK"));
            QCOMPARE(linesWhileOpen, QStringList());
            QVERIFY(Memo(*form, "Memo1")->toPlainText().isEmpty());
            QVERIFY(form->isVisible());
        }
    }

    // Each deposit is a text that cannot be read as a number and must come back between quotation
    // marks. The answer is stored as int and cast back in the test.
    void errorDialog_data() {
        QTest::addColumn<QString>("deposit");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("abc-ok-button") << "abc" << int(Answer::ClickOk) << "\"abc\" is an invalid float.";
        QTest::newRow("abc-enter-key") << "abc" << int(Answer::PressEnter) << "\"abc\" is an invalid float.";
        // Plain text: markup and a percent sign show as typed.
        QTest::newRow("markup-and-percent") << "<b>5%s</b>" << int(Answer::ClickOk) << "\"<b>5%s</b>\" is an invalid float.";
        // An ampersand could be taken for an access key mark and %1 for a QString::arg
        // placeholder; either would change the quoted text.
        QTest::newRow("ampersand-and-placeholder") << "&1%1" << int(Answer::ClickOk) << "\"&1%1\" is an invalid float.";
        // With the comma as decimal sign the point is not accepted as a substitute, so the whole
        // text is refused.
        QTest::newRow("point-under-comma") << "113.4" << int(Answer::ClickOk) << "\"113.4\" is an invalid float.";
    }
    void errorDialog() {
        QFETCH(QString, deposit);
        QFETCH(int, answer);
        QFETCH(QString, message);
        auto form = ShownForm();
        // Fills the box first, so that finding it empty after the error proves that the failing
        // click cleared it.
        Click(*form, "Button1");
        Edit(*form, "Edit1")->setText(deposit);
        for (int attempt = 0; attempt < 2; ++attempt) {  // after OK the same click gives the same error
            DialogAnswerer answerer{static_cast<Answer>(answer)};
            Click(*form, "Button1");
            QCOMPARE(answerer.Seen().size(), 1);
            const SeenDialog& seen = answerer.Seen().first();
            QCOMPARE(seen.text, ErrorText(message));
            QCOMPARE(seen.title, QStringLiteral("sporenie"));
            QCOMPARE(seen.symbol, form::DialogSymbol::Error);
            QVERIFY2(!seen.scrolls, "a short text fits its box");
            QCOMPARE(seen.buttons, (QStringList{"&OK", "Cancel"}));
            QCOMPARE(seen.defaultButton, QStringLiteral("&OK"));
            QCOMPARE(seen.focusedButton, QStringLiteral("&OK"));
            QVERIFY(form->isVisible());
            // The deposit is refused before any line is written, so the box stays empty, unlike in
            // the overflow test below, where earlier lines remain.
            QVERIFY(Memo(*form, "Memo1")->toPlainText().isEmpty());
            QCOMPARE(Edit(*form, "Edit1")->text(), deposit);
        }
        Edit(*form, "Edit1")->setText(QStringLiteral("113,4"));  // the window goes on working
        Click(*form, "Button1");
        QCOMPARE(Lines(Memo(*form, "Memo1")).size(), 63);
    }

    // A balance that leaves the double range in a late period: the lines before
    // it are in the box when the error dialog opens, and stay after OK.
    void linesWrittenBeforeAnErrorAreShownWithIt() {
        auto form = ShownForm();
        // A month multiplies the balance by about 676 (the balance plus 675 times as much
        // interest). Doubles end near 1.8e308, and 676^109 is beyond that, so the failure comes at
        // around period 109 of the 1000 asked for.
        Edit(*form, "Edit1")->setText(QStringLiteral("1"));
        Edit(*form, "Edit2")->setText(QStringLiteral("1000000"));  // 675 per month after tax
        Combo(*form, "ComboBox1")->setEditText(QStringLiteral("mesiac"));
        Edit(*form, "Edit3")->setText(QStringLiteral("1000"));
        QStringList linesWhileOpen;
        DialogAnswerer answerer(Answer::ClickOk, [&] { linesWhileOpen = Lines(Memo(*form, "Memo1")); });
        Click(*form, "Button1");
        QCOMPARE(answerer.Seen().size(), 1);
        QCOMPARE(answerer.Seen().first().text, ErrorText(QStringLiteral("Floating point overflow.")));
        // The two bounds leave room for the exact period of the overflow. They show that many
        // lines were written and that the run stopped before the last period.
        QVERIFY(linesWhileOpen.size() > 50);
        QVERIFY(linesWhileOpen.size() < 1000);
        QCOMPARE(Lines(Memo(*form, "Memo1")), linesWhileOpen);
        // The number in the last line equals the number of lines, so there is one line per
        // finished period and no totals after them.
        const QString last = QStringLiteral("Našetrená suma po %1. úrokovacom období: ").arg(linesWhileOpen.size());
        QVERIFY2(linesWhileOpen.last().startsWith(last), qPrintable(linesWhileOpen.last()));
    }

    // The settings are read again when the desktop announces a locale change, to
    // the window or to the application; shown lines stay until the next click.
    void localeChangeTakesEffectAtTheNextClick_data() {
        QTest::addColumn<bool>("toApplication");
        QTest::newRow("announced-to-the-window") << false;
        QTest::newRow("announced-to-the-application") << true;
    }
    // The settings source returns the current value of a local variable, so the test can switch
    // the locale while the window is open. That variable is declared before the form because the
    // lambda holds a reference to it and must not outlive it.
    void localeChangeTakesEffectAtTheNextClick() {
        QFETCH(bool, toApplication);
        core::FormatSettings current = SlovakSettings();
        auto form = ShownForm(TestSurroundings([&current] { return current; }));
        Click(*form, "Button1");
        const QString shown = Memo(*form, "Memo1")->toPlainText();
        QCOMPARE(Lines(Memo(*form, "Memo1")).first(), QStringLiteral("Našetrená suma po 1. úrokovacom období: 227,26 €"));

        // From here on the point is the decimal sign, but the lines already shown keep their
        // commas.
        current = core::FormatSettings{".", ","};
        QEvent localeChange(QEvent::LocaleChange);
        // sendEvent delivers the event before it returns, so the event can live on the stack and
        // the next line already sees its effect. The cast gives both branches of the conditional a
        // common pointer type.
        QCoreApplication::sendEvent(toApplication ? static_cast<QObject*>(qApp) : form.get(), &localeChange);
        QCOMPARE(Memo(*form, "Memo1")->toPlainText(), shown);

        // This text is refused under the comma settings, so a click without a dialog proves that
        // input is read with the new settings. The sums below check the output side.
        Edit(*form, "Edit1")->setText(QStringLiteral("113.4"));
        DialogAnswerer answerer(Answer::ClickOk);
        Click(*form, "Button1");
        QCOMPARE(answerer.Seen().size(), 0);
        const QStringList lines = Lines(Memo(*form, "Memo1"));
        QCOMPARE(lines.size(), 63);
        QCOMPARE(lines.first(), QStringLiteral("Našetrená suma po 1. úrokovacom období: 227.26 €"));
        QCOMPARE(lines.last(), QStringLiteral("Úroky: 911.53 €"));
    }

    // The caption is the file name up to its last full stop: my.calc.exe gives my.calc. A name
    // without one is kept whole, and full stops in directory names do not count.
    void captionFromTheExecutableName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("last-full-stop-cut") << "/opt/tools/my.calc" << "my";
        QTest::newRow("only-the-last-full-stop") << "/opt/tools/my.calc.exe" << "my.calc";
        QTest::newRow("no-full-stop") << "/usr/bin/sporenie" << "sporenie";
        QTest::newRow("full-stop-in-a-directory") << "/opt/v1.2/sporenie" << "sporenie";
    }
    void captionFromTheExecutableName() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        // The executable path is handed in through the surroundings, so the caption can be tested
        // without renaming the test program.
        auto form = ShownForm(TestSurroundings(SlovakSettings, path.toStdString()));
        Edit(*form, "Edit3")->setText(QStringLiteral("0"));
        // One answerer collects the dialogs of both clicks, in the order in which they opened.
        DialogAnswerer answerer(Answer::ClickOk);
        Click(*form, "Button1");
        Edit(*form, "Edit1")->setText(QStringLiteral("abc"));
        Click(*form, "Button1");
        QCOMPARE(answerer.Seen().size(), 2);
        QCOMPARE(answerer.Seen().at(0).title, title);
        QCOMPARE(answerer.Seen().at(1).title, title);
    }

    // An x as operand stands for the text in the result box. The second result is 0,999 and not
    // 1,000, because 0,333 as shown is multiplied by 3, not the unrounded third.
    void helperCalculatorChainsThroughX() {
        auto form = ShownForm();
        DialogAnswerer answerer(Answer::ClickOk);
        Type(Edit(*form, "Edit4"), QStringLiteral("1"));
        Type(Combo(*form, "ComboBox2"), QStringLiteral("/"));
        Type(Edit(*form, "Edit5"), QStringLiteral("3"));
        Click(*form, "Button2");
        QCOMPARE(Memo(*form, "Memo2")->toPlainText(), QStringLiteral("0,333"));

        // The right operand is left alone and still holds 3.
        Type(Edit(*form, "Edit4"), QStringLiteral("x"));
        Type(Combo(*form, "ComboBox2"), QStringLiteral("*"));
        Click(*form, "Button2");
        QCOMPARE(Memo(*form, "Memo2")->toPlainText(), QStringLiteral("0,999"));
        QCOMPARE(answerer.Seen().size(), 0);
    }

    // Two kinds of rows share the rule that the old result stays. An unknown operation does
    // nothing and says nothing, while a failed calculation or an unreadable operand opens the
    // error dialog.
    void helperCalculatorLeavesItsResult_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("error");  // empty: no dialog
        QTest::newRow("operation-word-plus") << "1" << "plus" << "2" << "";
        // The operation is compared as a whole, without trimming, so a leading blank makes it
        // unknown.
        QTest::newRow("operation-blank-then-plus") << "1" << " +" << "2" << "";
        QTest::newRow("division-by-zero") << "5" << "/" << "0" << "Division by zero.";
        // Zero by zero has a message of its own, different from that of another number divided by
        // zero.
        QTest::newRow("zero-by-zero") << "0" << "/" << "0" << "Invalid floating point operation.";
        QTest::newRow("capital-X-is-no-marker") << "X" << "+" << "1" << "\"X\" is an invalid float.";
    }
    void helperCalculatorLeavesItsResult() {
        QFETCH(QString, left);
        QFETCH(QString, operation);
        QFETCH(QString, right);
        QFETCH(QString, error);
        auto form = ShownForm();
        // Puts a known result into the box, 7 - 10 = -3,000, where item 1 of the list is the
        // minus. None of the rows would produce this value, so finding it again means that nothing
        // was written.
        Edit(*form, "Edit4")->setText(QStringLiteral("7"));
        Edit(*form, "Edit5")->setText(QStringLiteral("10"));
        Combo(*form, "ComboBox2")->setCurrentIndex(1);
        Click(*form, "Button2");
        QCOMPARE(Memo(*form, "Memo2")->toPlainText(), QStringLiteral("-3,000"));

        Edit(*form, "Edit4")->setText(left);
        Combo(*form, "ComboBox2")->setEditText(operation);
        Edit(*form, "Edit5")->setText(right);
        DialogAnswerer answerer(Answer::ClickOk);
        Click(*form, "Button2");
        QCOMPARE(Memo(*form, "Memo2")->toPlainText(), QStringLiteral("-3,000"));
        if (error.isEmpty()) {
            QCOMPARE(answerer.Seen().size(), 0);
        } else {
            QCOMPARE(answerer.Seen().size(), 1);
            QCOMPARE(answerer.Seen().first().text, ErrorText(error));
            QCOMPARE(answerer.Seen().first().symbol, form::DialogSymbol::Error);
        }
        // A refused or ignored calculation must not tidy up the inputs either, so the user can
        // correct what was typed.
        QCOMPARE(Edit(*form, "Edit4")->text(), left);
        QCOMPARE(Combo(*form, "ComboBox2")->currentText(), operation);
    }

    // Before the first calculation the result box is empty, so x yields an empty text, and the
    // message quotes that instead of the x.
    void xRightAfterStartUpReadsTheEmptyResult() {
        auto form = ShownForm();
        Edit(*form, "Edit4")->setText(QStringLiteral("x"));
        Edit(*form, "Edit5")->setText(QStringLiteral("1"));
        DialogAnswerer answerer(Answer::ClickOk);
        Click(*form, "Button2");
        QCOMPARE(answerer.Seen().size(), 1);
        QCOMPARE(answerer.Seen().first().text, ErrorText(QStringLiteral("\"\" is an invalid float.")));
        QVERIFY(Memo(*form, "Memo2")->toPlainText().isEmpty());
    }

    // A result wider than the box wraps instead of scrolling sideways.
    void aWideResultWraps() {
        auto form = ShownForm();
        Edit(*form, "Edit4")->setText(QStringLiteral("2"));
        Combo(*form, "ComboBox2")->setEditText(QStringLiteral("^"));
        Edit(*form, "Edit5")->setText(QStringLiteral("100"));
        Click(*form, "Button2");
        QPlainTextEdit* memo = Memo(*form, "Memo2");
        // 2^100 = 1267650600228229401496703205376, written with 17 significant digits
        QCOMPARE(memo->toPlainText(), QStringLiteral("1267650600228229400000000000000,000"));
        // The result is a single paragraph, so more than one layout line in the first block means
        // that it was wrapped.
        QVERIFY(memo->document()->firstBlock().layout()->lineCount() > 1);
        // A maximum of 0 means that there is nothing to scroll to sideways.
        QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
    }

    // The handlers see exactly what the controls hold.
    void textsReachTheHandlersUnchanged() {
        auto form = ShownForm();
        Edit(*form, "Edit4")->setText(QStringLiteral("x"));
        Edit(*form, "Edit5")->setText(QStringLiteral("x"));
        Combo(*form, "ComboBox2")->setEditText(QStringLiteral("*"));
        // Read-only stops typing, not setPlainText, so the test can place a result of its own.
        // With x on both sides the box is read for each operand: -3 * -3 = 9.
        Memo(*form, "Memo2")->setPlainText(QStringLiteral("-3,000"));
        Click(*form, "Button2");
        QCOMPARE(Memo(*form, "Memo2")->toPlainText(), QStringLiteral("9,000"));
        Memo(*form, "Memo2")->setPlainText(QStringLiteral("1\u00A0000,000"));  // holds the grouping symbol
        DialogAnswerer answerer(Answer::ClickOk);
        Click(*form, "Button2");
        QCOMPARE(answerer.Seen().size(), 1);
        // The message must quote the no-break space itself. QPlainTextEdit::toPlainText would turn
        // it into an ordinary blank, so a text read that way would not match here.
        QCOMPARE(answerer.Seen().first().text, ErrorText(QStringLiteral("\"1\u00A0000,000\" is an invalid float.")));
    }
};

QTEST_MAIN(TForm1HandlersTest)
#include "tform1_handlers_test.moc"
