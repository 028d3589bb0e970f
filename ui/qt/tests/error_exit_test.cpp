// Cancel, Escape and closing the error dialog end the program at once with exit
// status 0, never returning to the window. Each case runs in a child process: this
// test program started again with a scenario argument (a mode of the test only;
// the product has none), which builds the window, provokes an error, answers the
// dialog and reports on standard output how far it got.

#include <QProcess>
#include <QtTest>
#include <cstdio>
#include <cstring>

#include "window_test_support.h"

using namespace windowtest;

namespace {

constexpr const char* kScenarioOption = "--scenario";
constexpr const char* kReturnedMarker = "returned to the window";

// The child: an invalid deposit, a click, the dialog answered as told. The
// dialog's text is printed without a line break, so it reaches the parent only
// if the ending flushes standard output.
int RunScenario(int argc, char** argv, Answer answer) {
    QApplication application(argc, argv);
    auto form = ShownForm();
    Edit(*form, "Edit1")->setText(QStringLiteral("abc"));
    DialogAnswerer answerer(answer, [] {
        if (auto* box = qobject_cast<qtui::MessageDialog*>(QApplication::activeModalWidget()))
            std::printf("dialog: %s", box->text().toUtf8().constData());
    });
    QTest::mouseClick(Button(*form, "Button1"), Qt::LeftButton);
    std::printf("\n%s\n", kReturnedMarker);
    std::fflush(stdout);
    return 3;
}

const QList<QPair<const char*, Answer>> kScenarios = {
    {"ok-button", Answer::ClickOk},         {"enter-key", Answer::PressEnter},
    {"cancel-button", Answer::ClickCancel}, {"escape-key", Answer::PressEscape},
    {"close-frame", Answer::CloseFrame},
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
    }
    void answer() {
        QFETCH(bool, ends);
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(), {kScenarioOption, QTest::currentDataTag()});
        QVERIFY(child.waitForFinished(60000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(out.startsWith(QStringLiteral("dialog: \"abc\" is an invalid float.") + QLatin1String(kErrorTail)),
                 qPrintable(out));
        if (ends) {
            QCOMPARE(child.exitCode(), 0);
            QVERIFY2(!out.contains(QLatin1String(kReturnedMarker)), qPrintable(out));
        } else {
            QCOMPARE(child.exitCode(), 3);
            QVERIFY2(out.contains(QLatin1String(kReturnedMarker)), qPrintable(out));
        }
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kScenarioOption) == 0) {
        for (const auto& [name, answer] : kScenarios)
            if (std::strcmp(argv[2], name) == 0) return RunScenario(1, argv, answer);
        return 2;
    }
    QApplication application(argc, argv);
    ErrorExitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "error_exit_test.moc"
