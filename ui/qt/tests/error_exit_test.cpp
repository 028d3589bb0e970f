// Cancel, Escape and closing the error dialog end the program at once with exit
// status 0, never returning to the window; OK and Enter return to it. Enter
// presses the focused button: Tab to Cancel and Enter ends the program, Tab
// round to OK and Enter returns; Space and the access key Alt+O too. Each case
// runs in a child process: this test program started again with a scenario
// argument (a mode of the test only; the product has none), which builds the
// window, provokes an error, answers the dialog and reports on standard output
// what the dialog showed and how far it got. A one-megabyte deposit gives a
// dialog that still fits the screen, with its buttons in sight, and whose text,
// selected whole and copied, is the whole composed text.

#include <QClipboard>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QtTest>
#include <cstdio>
#include <cstring>

#include "form/dialogs.h"
#include "window_test_support.h"

using namespace windowtest;

namespace {

constexpr const char* kScenarioOption = "--scenario";
constexpr const char* kReturnedMarker = "returned to the window";
constexpr const char* kFitsMarker = "fits the screen, buttons in sight";

// A megabyte of digits with one letter at the end: an invalid float, quoted whole.
QString MegabyteDeposit() { return QString(1 << 20, QLatin1Char('7')) + QLatin1Char('x'); }

QString ComposedText(const QString& deposit) {
    return QString::fromStdString(
        form::ErrorDialogText(("\"" + deposit + "\" is an invalid float").toStdString(), "\n"));
}

bool FitsTheScreen(qtui::MessageDialog& box) {
    if (!box.screen()->availableGeometry().contains(box.frameGeometry())) return false;
    for (QPushButton* button : box.buttons())
        if (!button->isVisible() || !box.rect().contains(QRect(button->mapTo(&box, QPoint()), button->size())))
            return false;
    return true;
}

// The child: a deposit, a click, the dialog answered as told. What the dialog
// shows and what a copy of its whole text gives are printed without a line
// break after them, so they reach the parent only if the ending flushes
// standard output.
int RunScenario(int argc, char** argv, const QString& deposit, Answer answer) {
    QApplication application(argc, argv);
    auto form = ShownForm();
    Edit(*form, "Edit1")->setText(deposit);
    DialogAnswerer answerer(answer, [] {
        auto* box = qobject_cast<qtui::MessageDialog*>(QApplication::activeModalWidget());
        if (!box) return;
        if (FitsTheScreen(*box)) {
            std::printf("%s\n", kFitsMarker);
        } else {
            const QRect f = box->frameGeometry(), a = box->screen()->availableGeometry();
            std::printf("dialog %d,%d %dx%d on the area %d,%d %dx%d\n", f.x(), f.y(), f.width(), f.height(), a.x(),
                        a.y(), a.width(), a.height());
        }
        QTest::keyClick(box->textBox(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box->textBox(), Qt::Key_C, Qt::ControlModifier);
        std::printf("copied: %s\n", QGuiApplication::clipboard()->text().toUtf8().constData());
        std::printf("dialog: %s", box->text().toUtf8().constData());
    });
    QTest::mouseClick(Button(*form, "Button1"), Qt::LeftButton);
    std::printf("\n%s\n", kReturnedMarker);
    std::fflush(stdout);
    return 3;
}

struct Scenario {
    const char* name;
    Answer answer;
    bool megabyte;
};

const Scenario kScenarios[] = {
    {"ok-button", Answer::ClickOk, false},          {"enter-key", Answer::PressEnter, false},
    {"cancel-button", Answer::ClickCancel, false},  {"escape-key", Answer::PressEscape, false},
    {"close-frame", Answer::CloseFrame, false},     {"megabyte-ok-button", Answer::ClickOk, true},
    {"megabyte-cancel-button", Answer::ClickCancel, true},
    {"tab-cancel-enter", Answer::TabToCancelThenEnter, false},
    {"tab-round-ok-enter", Answer::TabRoundThenEnter, false},
    {"space-key", Answer::PressSpace, false},
    {"alt-o", Answer::AccessKey, false},
};

}  // namespace

class ErrorExitTest : public QObject {
    Q_OBJECT

private slots:
    void answer_data() {
        QTest::addColumn<bool>("ends");
        QTest::newRow("ok-button") << false;
        QTest::newRow("enter-key") << false;
        QTest::newRow("cancel-button") << true;
        QTest::newRow("escape-key") << true;
        QTest::newRow("close-frame") << true;
        QTest::newRow("megabyte-ok-button") << false;
        QTest::newRow("megabyte-cancel-button") << true;
        QTest::newRow("tab-cancel-enter") << true;
        QTest::newRow("tab-round-ok-enter") << false;
        QTest::newRow("space-key") << false;
        QTest::newRow("alt-o") << false;
    }
    void answer() {
        QFETCH(bool, ends);
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(), {kScenarioOption, QTest::currentDataTag()});
        QVERIFY(child.waitForFinished(60000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        const bool megabyte = QByteArray(QTest::currentDataTag()).startsWith("megabyte");
        const QString composed = ComposedText(megabyte ? MegabyteDeposit() : QStringLiteral("abc"));
        if (!megabyte) QCOMPARE(composed, QStringLiteral("\"abc\" is an invalid float.") + QLatin1String(kErrorTail));
        QVERIFY2(out.startsWith(QLatin1String(kFitsMarker) + QLatin1Char('\n')), qPrintable(out.left(200)));
        QVERIFY2(out.contains(QStringLiteral("\ncopied: ") + composed + QLatin1Char('\n')), "the copy is the whole text");
        QVERIFY2(out.contains(QStringLiteral("\ndialog: ") + composed), "the dialog shows the whole text");
        if (ends) {
            QCOMPARE(child.exitCode(), 0);
            QVERIFY2(!out.contains(QLatin1String(kReturnedMarker)), qPrintable(out.right(200)));
        } else {
            QCOMPARE(child.exitCode(), 3);
            QVERIFY2(out.contains(QLatin1String(kReturnedMarker)), qPrintable(out.right(200)));
        }
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kScenarioOption) == 0) {
        for (const Scenario& scenario : kScenarios)
            if (std::strcmp(argv[2], scenario.name) == 0)
                return RunScenario(1, argv, scenario.megabyte ? MegabyteDeposit() : QStringLiteral("abc"),
                                   scenario.answer);
        return 2;
    }
    QApplication application(argc, argv);
    ErrorExitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "error_exit_test.moc"
