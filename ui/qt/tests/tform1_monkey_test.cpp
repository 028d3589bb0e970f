// A few thousand random key presses, typed and pasted texts and clicks across
// every control, with every dialog answered OK: the window must stay alive and
// responsive, and repeated clicks must not grow the memory.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <random>

#include "window_test_support.h"

using namespace windowtest;

namespace {

// Resident memory of this process, in bytes.
qint64 ResidentBytes() {
    // The second field of statm is the count of resident pages, taken here as 4096 bytes each:
    // 5000 pages give 20,480,000. A missing file or field gives -1, which the caller's check for a
    // positive value turns into a failure.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : -1;
}

const char* const kControls[] = {"Edit1", "Edit2", "ComboBox1", "Edit3", "Button1", "Memo1", "Edit4",
                                 "ComboBox2", "Edit5", "Button2", "Memo2", "Label7", "Label9"};

const Qt::Key kKeys[] = {Qt::Key_0, Qt::Key_1, Qt::Key_5, Qt::Key_9, Qt::Key_Comma, Qt::Key_Period,
                         Qt::Key_Minus, Qt::Key_Plus, Qt::Key_E, Qt::Key_X, Qt::Key_Dollar, Qt::Key_Space,
                         Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Up,
                         Qt::Key_Down, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End,
                         Qt::Key_AsciiCircum, Qt::Key_Slash, Qt::Key_Asterisk, Qt::Key_F4};

QStringList Texts() {
    return {QString(),
            QStringLiteral("113,4"),
            QStringLiteral("60"),
            QStringLiteral("x"),
            QStringLiteral("štvrťrok"),
            QStringLiteral("Úroky € 😀 ١٢٣ ½"),
            QStringLiteral("1e4933"),
            QStringLiteral("-1e308"),
            QStringLiteral("0"),
            QStringLiteral("%111"),
            QStringLiteral("$FFFF"),
            QStringLiteral("1\t2")};
}

}  // namespace

// One megabyte pasted into each field in turn, and both buttons clicked: the
// conversion error quotes the whole text.
void PasteAMegabyteAndClick(const QWidget& form) {
    // 1 << 20 is 1,048,576 digits. The paste is done with key presses, so it passes through the
    // field's own input handling and length limit; the size check fails if it was cut.
    QGuiApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('9')));
    for (const char* name : {"Edit1", "Edit4"}) {
        QLineEdit* edit = Edit(form, name);
        const QString before = edit->text();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE_GE(edit->text().size(), 1 << 20);
        QTest::mouseClick(Button(form, "Button1"), Qt::LeftButton);
        QTest::mouseClick(Button(form, "Button2"), Qt::LeftButton);
        // Restored so that the remaining random steps do not work on a megabyte of text.
        edit->setText(before);
    }
}

class TForm1MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomUseLeavesTheWindowWorking() {
        const auto form = ShownForm();
        // Must exist before the first click: an error opens a modal dialog, and the click does not
        // return until this object's timer has answered it.
        DialogAnswerer answerer(Answer::ClickOk);
        // A fixed seed makes each run draw the same numbers. The generator's sequence is laid down
        // by the C++ standard, and plain modulo keeps the picks the same across standard
        // libraries, which the library's distributions would not.
        std::mt19937 random(20261215);
        const QStringList texts = Texts();
        // Gives 0 to n - 1 in n's own type, so n must be above zero; a raw value of 17 with n = 5
        // picks 2.
        auto pick = [&](auto n) { return static_cast<decltype(n)>(random() % static_cast<unsigned>(n)); };

        for (int step = 0; step < 3000; ++step) {
            QWidget* control = Find<QWidget>(*form, kControls[pick(std::size(kControls))]);
            switch (pick(5)) {
            case 0: QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center()); break;
            case 1:
            case 2: {
                // Keys follow the focus, not the control picked above, as a user's would; without
                // a focused widget they go to the window.
                QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
                const Qt::KeyboardModifiers modifiers = pick(8) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
                QTest::keyClick(target, kKeys[pick(std::size(kKeys))], modifiers);
                break;
            }
            case 3:
                // Typed as one key event carrying the text, as an input method commits it.
                if (auto* edit = qobject_cast<QLineEdit*>(control))
                    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, texts[pick(texts.size())], Qt::NoModifier);
                break;
            case 4:
                if (auto* combo = qobject_cast<QComboBox*>(control)) combo->setEditText(texts[pick(texts.size())]);
                break;
            }
            if (step == 1500) PasteAMegabyteAndClick(*form);
            // Keep the schedule short enough for a test; every other input stays random.
            if (Edit(*form, "Edit3")->text().size() > 4) Edit(*form, "Edit3")->setText(QStringLiteral("60"));
        }

        QVERIFY(form->isVisible());
        // The random steps may have left anything in these four inputs, so they are set anew; the
        // known count of lines and the closing sum then show that calculating still works.
        Edit(*form, "Edit1")->setText(QStringLiteral("113,4"));
        Edit(*form, "Edit2")->setText(QStringLiteral("1"));
        Combo(*form, "ComboBox1")->setEditText(QStringLiteral("polrok"));
        Edit(*form, "Edit3")->setText(QStringLiteral("60"));
        QTest::mouseClick(Button(*form, "Button1"), Qt::LeftButton);
        QCOMPARE(Lines(Memo(*form, "Memo1")).size(), 63);
        QCOMPARE(Lines(Memo(*form, "Memo1")).last(), QStringLiteral("Úroky: 911,53 €"));
    }

    void repeatedClicksDoNotGrowTheMemory() {
        const auto form = ShownForm();
        DialogAnswerer answerer(Answer::ClickOk);
        // 5 / 0 makes each click on Button2 fail, so both the calculation and the path through an
        // error dialog are repeated.
        Edit(*form, "Edit4")->setText(QStringLiteral("5"));
        Edit(*form, "Edit5")->setText(QStringLiteral("0"));
        Combo(*form, "ComboBox2")->setEditText(QStringLiteral("/"));
        qint64 afterTen = 0;
        for (int click = 1; click <= 100; ++click) {
            QTest::mouseClick(Button(*form, "Button1"), Qt::LeftButton);
            QTest::mouseClick(Button(*form, "Button2"), Qt::LeftButton);  // the error dialog, answered OK
            // The baseline is taken after ten clicks, so that what is allocated once at first use
            // does not count as growth.
            if (click == 10) afterTen = ResidentBytes();
        }
        const qint64 afterHundred = ResidentBytes();
        QVERIFY(afterTen > 0);
        qInfo("resident memory: %lld kB after click 10, %lld kB after click 100", afterTen / 1024, afterHundred / 1024);
        // 5,242,880 bytes over 90 clicks is a little over 58,000 bytes a click.
        QVERIFY2(afterHundred - afterTen < 5 * 1024 * 1024, "memory grew by 5 MB or more");
        // One dialog for each click on Button2 and none from Button1.
        QCOMPARE(answerer.Seen().size(), 100);
    }
};

QTEST_MAIN(TForm1MonkeyTest)
#include "tform1_monkey_test.moc"
