// The window "Graf sporenia": opened from Memo1's context menu and with Ctrl+G,
// showing the last click's schedule and following the next click, leaving the
// main window as it was; its keyboard readout, what a screen reader learns of
// it, Escape, and the PNG it saves.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "qt/chart_window.h"
#include "window_test_support.h"

using namespace windowtest;

namespace {

// Waits until the window is exposed, since the tests then send it keys and read its geometry. A
// timeout only warns and the view is returned all the same.
qtui::ChartView* OpenedChart(TForm1& form) {
    form.OpenChart();
    if (!QTest::qWaitForWindowExposed(form.Chart())) qWarning("the chart window was not shown");
    return form.Chart()->View();
}

// The first polyline in that ink. The reference points into p, which must outlive its use. If p
// has none, qFatal ends the whole run, as there is nothing to return.
const form::chart::Polyline& Series(const form::chart::Picture& p, form::chart::Ink ink) {
    for (const auto& line : p.polylines)
        if (line.ink == ink) return line;
    qFatal("no such series");
}

bool HasText(const form::chart::Picture& p, const char* text) {
    for (const auto& t : p.texts)
        if (t.text == text) return true;
    return false;
}


// Whether a pixel within one pixel of p has about the colour c.
bool ColourNear(const QImage& image, QPointF p, QColor c) {
    // Looks at the 3 by 3 block round the rounded point, as rounding and smoothed edges can move a
    // thin line's full colour to a neighbour.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QPoint at(qRound(p.x()) + dx, qRound(p.y()) + dy);
            if (!image.rect().contains(at)) continue;
            const QColor seen = image.pixelColor(at);
            // The three channel differences are summed against one limit of 30: off by 10 in each
            // passes, off by 11 in each, 33 together, does not.
            if (qAbs(seen.red() - c.red()) + qAbs(seen.green() - c.green()) + qAbs(seen.blue() - c.blue()) <= 30)
                return true;
        }
    return false;
}

}  // namespace

// Qt Test runs each private slot as a case, and a slot ending in _data supplies the rows for the
// slot it is named after. The cases start from a form of their own, so none sees another's
// schedule. Where a case leaves the inputs alone, its expected sums rest on the form's starting
// values: 113,4 € half-yearly at 1 % for 60 periods.
class ChartWindowTest : public QObject {
    Q_OBJECT

private slots:
    void memo1MenuKeepsItsStandardItemsAndOpensTheChart() {
        auto form = ShownForm();
        Click(*form, "Button1");
        QMenu* menu = OpenMemo1Menu(*form);
        QStringList texts;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) texts << a->text();
        // The read-only box's standard items, with their states: nothing selected to copy.
        QAction* copy = ActionNamed(menu, QStringLiteral("&Copy\tCtrl+C"));
        // A failure prints the menu's actual items, which shows at once whether Qt's wording has
        // changed.
        QVERIFY2(copy, qPrintable(texts.join(" | ")));
        QVERIFY(!copy->isEnabled());
        QAction* selectAll = ActionNamed(menu, QStringLiteral("Select All\tCtrl+A"));
        QVERIFY2(selectAll, qPrintable(texts.join(" | ")));
        QVERIFY(selectAll->isEnabled());
        QAction* chart = ActionNamed(menu, QStringLiteral("Graf…"));
        QVERIFY(chart);
        QCOMPARE(chart->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        // Separators were left out of texts, so one place further means the next item even if a
        // separator stands between them.
        QCOMPARE(texts.indexOf(QStringLiteral("Graf…")), texts.indexOf(QStringLiteral("Select All\tCtrl+A")) + 1);
        menu->close();
        QVERIFY(!form->Chart());

        // With a selection, Copy is there to use.
        Memo(*form, "Memo1")->selectAll();
        // A new menu is needed: the standard items get their enabled state when the menu is built.
        menu = OpenMemo1Menu(*form);
        QVERIFY(ActionNamed(menu, QStringLiteral("&Copy\tCtrl+C"))->isEnabled());
        ActionNamed(menu, QStringLiteral("Graf…"))->trigger();
        QVERIFY(form->Chart());
        QVERIFY(QTest::qWaitForWindowExposed(form->Chart()));
        QCOMPARE(form->Chart()->windowTitle(), QStringLiteral("Graf sporenia"));
    }

    void ctrlGOpensTheChartOnlyFromMemo1() {
        auto form = ShownForm();
        QTest::keyClick(Edit(*form, "Edit1"), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(!form->Chart());
        // Qt matches a widget's shortcut against the focus, so Memo1 must have it before the key
        // is sent. No schedule has been computed here; the window opens even so.
        Memo(*form, "Memo1")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Memo(*form, "Memo1"), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(form->Chart());
        QVERIFY(QTest::qWaitForWindowExposed(form->Chart()));
        QVERIFY(!form->Chart()->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void showsTheLastBalanceAtTheEndOfTheTopSeries() {
        auto form = ShownForm();
        Click(*form, "Button1");
        qtui::ChartView* view = OpenedChart(*form);
        const form::chart::Picture& p = view->Picture();
        QVERIFY(HasText(p, "Sporenie: vklad 113,4 €, 1 % ročne, polrok, 60 období"));
        const auto& balance = Series(p, form::chart::Ink::Balance).points;
        QCOMPARE(balance.back().x, p.plot.Right());
        // Picture coordinates grow downwards, so no smaller y anywhere means that no point is
        // drawn higher.
        for (const auto& point : balance) QVERIFY(point.y >= balance.back().y);  // the highest point
        for (const auto& point : Series(p, form::chart::Ink::Deposited).points) QVERIFY(point.y > balance.back().y);
        QTest::keyClick(view, Qt::Key_End);
        QVERIFY(view->Readout().contains(QStringLiteral("našetrená suma 7828,93 €")));
    }

    void showsLongInputsShortenedInItsTitle() {
        auto form = ShownForm();
        // Controls the number reading trims as blanks, and leading zeros: they compute.
        Edit(*form, "Edit1")->setText(QStringLiteral("1") + QString(30000, QChar(1)));
        Edit(*form, "Edit3")->setText(QString(100, QLatin1Char('0')) + QStringLiteral("60"));
        Click(*form, "Button1");
        qtui::ChartView* view = OpenedChart(*form);
        QCOMPARE(view->Picture().periods, std::size_t{60});
        // The count typed is 102 characters, a hundred zeros and 60. The title keeps 39 of them
        // and an ellipsis, 40 in all, while the computation still runs 60 periods.
        const std::string title = "Sporenie: vklad 1 €, 1 % ročne, polrok, " + std::string(39, '0') + "… období";
        QVERIFY(HasText(view->Picture(), title.c_str()));
    }

    void followsTheNextClick() {
        auto form = ShownForm();
        Click(*form, "Button1");
        qtui::ChartView* view = OpenedChart(*form);
        QTest::keyClick(view, Qt::Key_End);
        Edit(*form, "Edit3")->setText(QStringLiteral("24"));
        Click(*form, "Button1");
        QCOMPARE(view->Picture().periods, std::size_t{24});
        // The cursor stood on period 60, which the new schedule of 24 no longer has; a new
        // schedule clears it.
        QVERIFY(!view->Cursor());
        QVERIFY(HasText(view->Picture(), "Sporenie: vklad 113,4 €, 1 % ročne, polrok, 24 období"));
        QVERIFY(view->accessibleDescription().contains(QStringLiteral("Po 24. období: našetrená suma 2977,16 €")));

        // A click that writes no period: the chart says so.
        Edit(*form, "Edit3")->setText(QStringLiteral("0"));
        {
            // The answerer must be in place before the click: the message is modal, and the click
            // does not return until it is answered.
            DialogAnswerer answerer(Answer::ClickOk);
            Click(*form, "Button1");
            QCOMPARE(answerer.Seen().size(), 1);
        }
        QCOMPARE(view->Picture().periods, std::size_t{0});
        QVERIFY(HasText(view->Picture(), "Zatiaľ nie je čo zobraziť: najprv stlačte Prepočítaj."));

        // Rows written before an error stay, as in Memo1.
        Edit(*form, "Edit1")->setText(QStringLiteral("1e300"));
        Edit(*form, "Edit2")->setText(QStringLiteral("1000"));
        Combo(*form, "ComboBox1")->setEditText(QStringLiteral("rok"));
        Edit(*form, "Edit3")->setText(QStringLiteral("100"));
        {
            DialogAnswerer answerer(Answer::ClickOk);
            Click(*form, "Button1");
            QCOMPARE(answerer.Seen().size(), 1);
        }
        // One line of Memo1 stands for one period. Equal counts alone could also mean that nothing
        // was written, hence the check for more than zero.
        QCOMPARE(view->Picture().periods, std::size_t(Lines(Memo(*form, "Memo1")).size()));
        QVERIFY(view->Picture().periods > 0);
    }

    void leavesTheMainWindowAsItWas() {
        auto form = ShownForm();
        Click(*form, "Button1");
        const QRect geometry = form->geometry();
        const QSize fixed = form->minimumSize();
        const QStringList lines = Lines(Memo(*form, "Memo1"));
        QStringList tabOrder;
        // The focus chain is a ring, walked from Edit1 until it comes round again; the size test
        // keeps the first step from ending it. Recording only the form's direct children leaves
        // out inner widgets such as a drop-down list's editor. The limit of 40 stops a walk that
        // never meets Edit1 again.
        for (QWidget* w = Edit(*form, "Edit1");; w = w->nextInFocusChain()) {
            if (w->parentWidget() == form.get()) tabOrder << w->objectName();
            if (tabOrder.size() > 1 && w->objectName() == QLatin1String("Edit1")) break;
            if (tabOrder.size() > 40) break;
        }
        qtui::ChartView* view = OpenedChart(*form);
        QTest::keyClick(view, Qt::Key_Home);
        QTest::keyClick(view, Qt::Key_Escape);
        // Escape hides the window and does not destroy it: Chart() still gives it.
        QVERIFY(!form->Chart()->isVisible());
        QCOMPARE(form->geometry(), geometry);
        QCOMPARE(form->minimumSize(), fixed);
        QCOMPARE(form->maximumSize(), fixed);
        QCOMPARE(Lines(Memo(*form, "Memo1")), lines);
        QStringList after;
        for (QWidget* w = Edit(*form, "Edit1");; w = w->nextInFocusChain()) {
            if (w->parentWidget() == form.get()) after << w->objectName();
            if (after.size() > 1 && w->objectName() == QLatin1String("Edit1")) break;
            if (after.size() > 40) break;
        }
        QCOMPARE(after, tabOrder);
        QVERIFY(!form->findChild<qtui::ChartWindow*>());  // a window of its own, not a child
    }

    void isResizableMaximisableAndItsTextGrows() {
        auto form = ShownForm();
        Click(*form, "Button1");
        qtui::ChartView* view = OpenedChart(*form);
        qtui::ChartWindow* window = form->Chart();
        QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(window->minimumSize() != window->maximumSize());
        const double small = view->Picture().textSize;
        window->resize(1920, 1040);
        // The view may follow the window's new size only after events are handled, so this waits;
        // equal sizes mean that it fills the window without margins.
        QTRY_COMPARE(view->size(), QSize(1920, 1040));
        QVERIFY(view->Picture().textSize >= 24);
        QVERIFY(view->Picture().textSize > small);
    }

    void keyboardCursorReadout_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("readout");
        // The first four rows reach period 24 by different keys. Home is period 1 and a page is 6
        // periods: 1 + 4 × 6 = 25, then one back; from the end 60 − 6 × 6 = 24. The deposited sum
        // there is 25 × 113,40 = 2835,00, and the interest is the rest of the balance, 2977,16 −
        // 2835,00 = 142,16.
        const QString at24 = QStringLiteral("Po 24. období: našetrená suma 2977,16 €, vložená suma 2835,00 €, úroky 142,16 €");
        QList<int> toPeriod24{Qt::Key_Home};
        for (int i = 0; i < 23; ++i) toPeriod24 << Qt::Key_Right;
        QTest::newRow("home-then-right-23-times") << toPeriod24 << at24;
        QTest::newRow("end-then-left-36-times") << (QList<int>{Qt::Key_End} << QList<int>(36, Qt::Key_Left)) << at24;
        QTest::newRow("home-then-4-pages-down") << QList<int>{Qt::Key_Home, Qt::Key_PageDown, Qt::Key_PageDown,
                                                             Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Left}
                                                << at24;
        QTest::newRow("end-then-6-pages-up") << QList<int>{Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageUp,
                                                           Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageUp}
                                             << at24;
        // With no cursor yet, Right starts at period 1 and does not skip to 2.
        QTest::newRow("first-right-is-period-1")
            << QList<int>{Qt::Key_Right}
            << QStringLiteral("Po 1. období: našetrená suma 227,26 €, vložená suma 226,80 €, úroky 0,46 €");
        QTest::newRow("end") << QList<int>{Qt::Key_End}
                             << QStringLiteral("Po 60. období: našetrená suma 7828,93 €, vložená suma 6917,40 €, úroky 911,53 €");
    }
    void keyboardCursorReadout() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, readout);
        auto form = ShownForm();
        Click(*form, "Button1");
        qtui::ChartView* view = OpenedChart(*form);
        // Until a key or the pointer sets the cursor there is nothing to read out.
        QCOMPARE(view->Readout(), QString());
        for (int key : keys) QTest::keyClick(view, Qt::Key(key));
        QCOMPARE(view->Readout(), readout);
        // Drawn too, in the readout line.
        bool drawn = false;
        for (const auto& t : view->Picture().texts) drawn |= QString::fromStdString(t.text) == readout;
        QVERIFY(!drawn);  // the picture without the cursor; the readout is in the overlay
        QVERIFY(QTest::qWaitForWindowExposed(form->Chart()));
    }

    void accessibleNameDescriptionAndAnnouncedReadout() {
        auto form = ShownForm();
        Click(*form, "Button1");
        qtui::ChartView* view = OpenedChart(*form);
        // Qt keeps and frees the interface; the test must not delete it.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Graf sporenia"));
        QCOMPARE(accessible->text(QAccessible::Description),
                 QStringLiteral("Našetrená a vložená suma po každom z 60 období. "
                                "Po 60. období: našetrená suma 7828,93 €, vložená suma 6917,40 €, úroky 911,53 €."));
        QCOMPARE(int(accessible->role()), int(QAccessible::Chart));
        QVERIFY(accessible->state().focusable);

        // Qt hands accessibility events on only while a screen reader listens, which
        // the offscreen platform never has: the announcement is seen by its signal.
        QSignalSpy announced(view, &qtui::ChartView::readoutAnnounced);
        QTest::keyClick(view, Qt::Key_Home);
        // One key press gives one announcement, and the accessible value then holds the same text.
        QCOMPARE(announced.size(), 1);
        const QString first = QStringLiteral("Po 1. období: našetrená suma 227,26 €, vložená suma 226,80 €, úroky 0,46 €");
        QCOMPARE(announced.front().front().toString(), first);
        QCOMPARE(accessible->text(QAccessible::Value), first);
    }

    void pointerChoosesThePeriodUnderIt() {
        auto form = ShownForm();
        Click(*form, "Button1");
        qtui::ChartView* view = OpenedChart(*form);
        const auto& plot = view->Picture().plot;
        // Period n is expected at n/60 of the plot's width from its left edge, so 24 at 0.4 of it.
        const int x = qRound(plot.left + 24.0 / 60 * plot.width);
        const QPointF at(x, plot.top + plot.height / 2);
        // Sent straight to the view, with no button held: hovering is enough to move the cursor.
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        QCOMPARE(view->Cursor(), std::optional<std::size_t>(24));
    }

    void savedPngHasBothSeriesWhereTheGeometryPutsThem() {
        auto form = ShownForm();
        Click(*form, "Button1");
        qtui::ChartView* view = OpenedChart(*form);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("graf.png"));
        QCOMPARE(view->SaveImage(path), std::nullopt);
        QImage image(path);
        // With the image as large as the view, the picture's coordinates address its pixels
        // without scaling.
        QCOMPARE(image.size(), view->size());
        struct Expect {
            form::chart::Ink ink;
            double share;  // of the sampled points that must show the colour: the deposits are dashed
        };
        for (const Expect e : {Expect{form::chart::Ink::Balance, 0.9}, Expect{form::chart::Ink::Deposited, 0.4}}) {
            const auto& points = Series(view->Picture(), e.ink).points;
            const form::chart::Rgba c = form::chart::Colour(e.ink);
            int samples = 0, found = 0;
            for (std::size_t i = 1; i < points.size(); ++i)
                for (double t : {0.25, 0.5, 0.75}) {
                    // Samples lie inside each segment, at its quarters, not on the joints. With 61
                    // points there are 60 segments and 180 samples, of which the balance must show
                    // at least 162 and the deposits, whose gaps count as misses, 72.
                    const QPointF at(points[i - 1].x + t * (points[i].x - points[i - 1].x),
                                     points[i - 1].y + t * (points[i].y - points[i - 1].y));
                    ++samples;
                    found += ColourNear(image, at, QColor(c.r, c.g, c.b)) ? 1 : 0;
                }
            QVERIFY2(found >= e.share * samples, qPrintable(QStringLiteral("%1 of %2").arg(found).arg(samples)));
        }
        // Away from the lines (the plot's top left corner) neither colour is there.
        const QPointF corner(view->Picture().plot.left + 10, view->Picture().plot.top + 10);
        // Guards the search itself: a background close to a series' colour would make the samples
        // above pass without any line.
        for (const auto ink : {form::chart::Ink::Balance, form::chart::Ink::Deposited}) {
            const auto c = form::chart::Colour(ink);
            QVERIFY(!ColourNear(image, corner, QColor(c.r, c.g, c.b)));
        }
    }

    void aFailedSaveLeavesNoFileAndGivesTheReason() {
        auto form = ShownForm();
        Click(*form, "Button1");
        qtui::ChartView* view = OpenedChart(*form);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing-folder/graf.png"));
        const auto reason = view->SaveImage(path);
        // QVERIFY leaves the test when it fails, so the dereference below runs only with a reason
        // present.
        QVERIFY(reason);
        QVERIFY(!reason->isEmpty());
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(ChartWindowTest)
#include "chart_window_test.moc"
