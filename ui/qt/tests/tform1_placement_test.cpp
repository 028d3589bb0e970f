// Where the window and the chart go on the screen the test runs on (a projector's
// 1024 × 768 or 1280 × 720, a monitor's 1920 × 1080: ctest runs it on each). The
// offscreen platform frames every window with 2 px on each side.

#include <QScreen>
#include <QtTest>

#include "window_test_support.h"

using namespace windowtest;

namespace {

struct Expected {
    QSize screen;
    QPoint clientAt;     // the main window's client area
    QPoint chartFrameAt;  // the chart window's frame
    int coveredInputs;   // pixels of the main window's inputs under the chart
};

// Main frame 804 × 604, chart frame 804 × 504; at the described place the main
// frame spans 268..1072 and 114..718, its savings fields 420..524 across and
// 356..488 down, the calculator's row 612..633 down.
const Expected kExpected[] = {
    // Right of the main window, 8 px from its frame, at its top.
    {{1920, 1080}, {270, 116}, {1080, 114}, 0},
    // No room beside it: as far right as it goes (1280 - 804), over the fields'
    // last 48 px, its bottom edge at the calculator's row (612 - 504).
    {{1280, 720}, {270, 116}, {476, 108}, 4 * 48 * 21 + 48 * 25},
    // The main window 48 px to the left, so that its frame ends at 1024; the
    // chart, as wide, covers the savings fields wherever it goes, and no more.
    {{1024, 768}, {222, 116}, {220, 108}, 3 * 104 * 21 + 80 * 21 + 75 * 25},
};

const Expected* ForThisScreen() {
    const QSize size = QGuiApplication::primaryScreen()->size();
    for (const Expected& e : kExpected)
        if (e.screen == size) return &e;
    return nullptr;
}

// The fields, lists and buttons the user works with, as placed on the desktop.
int CoveredInputs(const TForm1& form, const QRect& over) {
    int covered = 0;
    for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QComboBox*>(control) &&
            !qobject_cast<QPushButton*>(control))
            continue;
        const QRect shared = over.intersected(QRect(control->mapToGlobal(QPoint(0, 0)), control->size()));
        if (!shared.isEmpty()) covered += shared.width() * shared.height();
    }
    return covered;
}

}  // namespace

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(ForThisScreen(), "the test knows only the screens of its table");
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QGuiApplication::primaryScreen()->geometry());
    }

    void mainWindowStaysWholeOnTheScreen() {
        const Expected& e = *ForThisScreen();
        auto form = ShownForm();
        QCOMPARE(form->frameGeometry().size() - form->size(), QSize(4, 4));
        QCOMPARE(form->geometry(), QRect(e.clientAt, QSize(800, 600)));
        QVERIFY2(form->screen()->availableGeometry().contains(form->frameGeometry()), "the frame, close button included");
    }

    void chartOpensBesideOrOverTheLeastOfTheInputs() {
        const Expected& e = *ForThisScreen();
        auto form = ShownForm();
        Click(*form, "Button1");
        form->OpenChart();
        QVERIFY(QTest::qWaitForWindowExposed(form->Chart()));
        const QRect chart = form->Chart()->frameGeometry();
        QCOMPARE(chart.topLeft(), e.chartFrameAt);
        QCOMPARE(form->Chart()->size(), QSize(800, 500));
        QVERIFY2(form->screen()->availableGeometry().contains(chart), "the whole chart window");
        QCOMPARE(CoveredInputs(*form, chart), e.coveredInputs);
        QCOMPARE(form->geometry().topLeft(), e.clientAt);
    }
};

QTEST_MAIN(PlacementTest)
#include "tform1_placement_test.moc"
