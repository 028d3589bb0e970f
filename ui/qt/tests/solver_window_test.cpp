// The window "Úloha o sporení", driven as a screen reader's user would by the
// fields' accessible names: opened from Memo1's menu and with Ctrl+U, filled
// from the main window, each unknown solved into its read-only field, bad
// input told under the button without a dialog, Enter, Escape and Tab.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QtTest>

#include "qt/solver_window.h"
#include "window_test_support.h"

using namespace windowtest;

namespace {

// The fields, by their accessible names.
const QString kSought = QStringLiteral("Hľadám");
const QString kDeposit = QStringLiteral("Pravidelný vklad");
const QString kOpening = QStringLiteral("Počiatočný vklad");
const QString kTiming = QStringLiteral("Vklady");
const QString kRate = QStringLiteral("Ročná úroková miera");
const QString kTax = QStringLiteral("Daň z úrokov");
const QString kPeriod = QStringLiteral("Úrokovacie obdobie");
const QString kCount = QStringLiteral("Počet období");
const QString kGoal = QStringLiteral("Našetrená suma");
const QString kCompute = QStringLiteral("Vypočítaj");
const QString kMessage = QStringLiteral("Správa");
const QString kWorking = QStringLiteral("Postup výpočtu");
// Only the line edits, not the three lists. solvesEachUnknown walks these six to prove that
// exactly one is read-only, so a new edit in the window belongs here too.
const QStringList kEdits{kDeposit, kOpening, kRate, kTax, kCount, kGoal};

// A drop-down list's accessible name is its choice; what it is comes in its description.
QString AccessibleName(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    // A widget without an accessible interface gets an empty name, which matches none of the
    // constants, so Named passes over it.
    if (!iface) return {};
    return iface->text(iface->role() == QAccessible::ComboBox ? QAccessible::Description : QAccessible::Name);
}

// Searches all descendants and does not stop at the first match, so a name given to two widgets is
// caught as well as a missing one. Either ends the whole test program through qFatal, so callers
// never get null and need no check.
QWidget* Named(const QWidget& window, const QString& name) {
    QWidget* found = nullptr;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (AccessibleName(w) == name) {
            if (found) qFatal("two fields named %s", qPrintable(name));
            found = w;
        }
    if (!found) qFatal("no field named %s", qPrintable(name));
    return found;
}

// Like Named it never returns null: a widget of another kind under that name ends the program.
// Read-only edits are found too, which is how the tests read the answer.
QLineEdit* EditNamed(const QWidget& w, const QString& name) {
    auto* edit = qobject_cast<QLineEdit*>(Named(w, name));
    if (!edit) qFatal("%s is no edit", qPrintable(name));
    return edit;
}
QComboBox* ListNamed(const QWidget& w, const QString& name) {
    auto* list = qobject_cast<QComboBox*>(Named(w, name));
    if (!list) qFatal("%s is no list", qPrintable(name));
    return list;
}
QString WorkingOf(const QWidget& w) { return qobject_cast<QPlainTextEdit*>(Named(w, kWorking))->toPlainText(); }
QString MessageOf(const QWidget& w) { return qobject_cast<QLabel*>(Named(w, kMessage))->text(); }

// The item must match in full, case included. An unknown one ends the program, since
// setCurrentIndex(-1) would quietly leave the list with no choice and the test would go on with
// other inputs than it names.
void Choose(const QWidget& w, const QString& list, const QString& item) {
    QComboBox* box = ListNamed(w, list);
    const int index = box->findText(item);
    if (index < 0) qFatal("%s has no item %s", qPrintable(list), qPrintable(item));
    box->setCurrentIndex(index);
}

// A window that is not shown in time only gives a warning; the test then goes on and its own
// checks decide. The main window's inputs must be set before this call, because the solver takes
// them over when it opens.
qtui::SolverWindow* OpenedSolver(TForm1& form) {
    form.OpenSolver();
    if (!QTest::qWaitForWindowExposed(form.Solver())) qWarning("the solver window was not shown");
    return form.Solver();
}

// The click is delivered before mouseClick returns, so the tests read the answer, the message and
// the working right after it without waiting.
void Compute(const QWidget& w) { QTest::mouseClick(qobject_cast<QPushButton*>(Named(w, kCompute)), Qt::LeftButton); }

// What the window announced while one lives.
struct Announced {
    // Counts from here on, so it is created after the fields are set and just before the first
    // Compute whose announcements matter.
    explicit Announced(qtui::SolverWindow* w) : spy(w, &qtui::SolverWindow::answerAnnounced) {}
    // One entry per emission, in order, taken from the signal's first argument; an answer
    // announced twice therefore shows up as two entries.
    QStringList Answers() const {
        QStringList answers;
        for (const QList<QVariant>& call : spy) answers << call.front().toString();
        return answers;
    }
    QSignalSpy spy;
};

}  // namespace

// QtTest runs each private slot as a test, once per row where a slot of the same name with _data
// exists. Each test shows a main window of its own, so none depends on what another typed or
// solved.
class SolverWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensFromMemo1MenuBesideTheMainWindow() {
        auto form = ShownForm();
        QMenu* menu = OpenMemo1Menu(*form);
        QAction* open = ActionNamed(menu, QStringLiteral("Úloha o sporení…"));
        QVERIFY(open);
        QVERIFY(open->isEnabled());  // with no schedule yet
        QCOMPARE(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
        open->trigger();
        // The action's handler runs inside trigger(), so the solver exists at once; being exposed
        // takes the event loop, hence the wait that follows.
        QVERIFY(form->Solver());
        QVERIFY(QTest::qWaitForWindowExposed(form->Solver()));
        qtui::SolverWindow* solver = form->Solver();
        QCOMPARE(solver->windowTitle(), QStringLiteral("Úloha o sporení"));
        QVERIFY(!solver->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(!form->findChild<qtui::SolverWindow*>());  // a window of its own
        // Equal minimum and maximum sizes would mean a window the user cannot resize.
        QVERIFY(solver->minimumSize() != solver->maximumSize());
        // Compares the outer frames, title bars included, so the screen the test runs on must have
        // room for both windows without overlap. On failure both rectangles are printed.
        QVERIFY2(!solver->frameGeometry().intersects(form->frameGeometry()),
                 qPrintable(QStringLiteral("%1 %2").arg(QDebug::toString(solver->frameGeometry()), QDebug::toString(form->frameGeometry()))));
        for (const QString& list : {kSought, kTiming, kPeriod}) QVERIFY2(!ListNamed(*solver, list)->isEditable(), qPrintable(list));
        QCOMPARE(ListNamed(*solver, kTiming)->currentText(), QStringLiteral("ako v hlavnom okne"));
        QCOMPARE(ListNamed(*solver, kSought)->currentText(), QStringLiteral("našetrenú sumu"));
        QCOMPARE(EditNamed(*solver, kTax)->text(), QStringLiteral("19"));
        QCOMPARE(EditNamed(*solver, kOpening)->text(), QStringLiteral("0"));
    }

    void ctrlUOpensItOnlyFromMemo1() {
        auto form = ShownForm();
        // The field that must not react is tried first: once Solver() is set, a wrongly handled
        // key in Edit1 could no longer be told apart.
        QTest::keyClick(Edit(*form, "Edit1"), Qt::Key_U, Qt::ControlModifier);
        QVERIFY(!form->Solver());
        Memo(*form, "Memo1")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Memo(*form, "Memo1"), Qt::Key_U, Qt::ControlModifier);
        QVERIFY(form->Solver());
        QVERIFY(QTest::qWaitForWindowExposed(form->Solver()));
        QVERIFY(QTest::qWaitForWindowActive(form->Solver()));
    }

    // Opened, it takes the main window's inputs; the defaults give its final balance.
    void takesTheMainWindowsInputs_data() {
        QTest::addColumn<QStringList>("main");  // Edit1, Edit2, ComboBox1's text, Edit3
        QTest::addColumn<QStringList>("solver");  // deposit, rate, period, count
        QTest::newRow("defaults") << QStringList{"113,4", "1", "polrok", "60"} << QStringList{"113,4", "1", "polrok", "60"};
        // Texts go over untouched: the spaces stay and even "x" is copied without complaint, as
        // the solver reads its fields only when it computes.
        QTest::newRow("as typed") << QStringList{" 50 ", "2,5", "rok", "x"} << QStringList{" 50 ", "2,5", "rok", "x"};
        // A period that the solver's list does not offer leaves the list at "polrok", while the
        // other three inputs are still taken.
        QTest::newRow("no such period") << QStringList{"10", "1", "týždeň", "3"} << QStringList{"10", "1", "polrok", "3"};
    }
    void takesTheMainWindowsInputs() {
        QFETCH(QStringList, main);
        QFETCH(QStringList, solver);
        auto form = ShownForm();
        Edit(*form, "Edit1")->setText(main[0]);
        Edit(*form, "Edit2")->setText(main[1]);
        // ComboBox1 is editable, so a text outside its items can be put in, which the last row
        // needs.
        Combo(*form, "ComboBox1")->setEditText(main[2]);
        Edit(*form, "Edit3")->setText(main[3]);
        qtui::SolverWindow* w = OpenedSolver(*form);
        QCOMPARE(EditNamed(*w, kDeposit)->text(), solver[0]);
        QCOMPARE(EditNamed(*w, kRate)->text(), solver[1]);
        QCOMPARE(ListNamed(*w, kPeriod)->currentText(), solver[2]);
        QCOMPARE(EditNamed(*w, kCount)->text(), solver[3]);
    }

    void defaultsGiveTheMainWindowsFinalBalance() {
        auto form = ShownForm();
        Click(*form, "Button1");
        const QString schedule = Memo(*form, "Memo1")->toPlainText();
        qtui::SolverWindow* w = OpenedSolver(*form);
        // Qt reports a focus widget only for the active window, so the check of the first field
        // has to wait for activation.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), Named(*w, kSought));
        {
            Announced announced(w);
            Compute(*w);
            // 1 % a year less 19 % tax is 0.405 % per half-year; 61 deposits of 113,4 over 60
            // periods give 113.4 · (1.00405^61 − 1) / 0.00405, about 7828.9. The schedule in Memo1
            // must hold the same figure.
            QCOMPARE(EditNamed(*w, kGoal)->text(), QStringLiteral("7828,93"));
            QVERIFY2(schedule.contains(QStringLiteral("7828,93")), qPrintable(schedule));
            QCOMPARE(announced.Answers(), QStringList{"7828,93"});
            Compute(*w);  // nothing changed: nothing to announce
            QCOMPARE(announced.Answers(), QStringList{"7828,93"});
        }
        QCOMPARE(MessageOf(*w), QString());
        // The extra deposit belongs to the timing "ako v hlavnom okne"; with deposits at the start
        // of the period solvesEachUnknown expects another formula.
        QVERIFY2(WorkingOf(*w).contains(QStringLiteral("n + 1")), qPrintable(WorkingOf(*w)));
        QVERIFY(EditNamed(*w, kGoal)->isReadOnly());
    }

    // The main window's number settings, also as it re-reads them when the desktop's change.
    void readsAndWritesNumbersAsTheMainWindow() {
        // Static so that the lambda can read it without a capture and sees the later change; it
        // outlives the test, so it is set anew on the next line.
        static core::FormatSettings desktop;
        desktop = {".", ","};
        auto form = ShownForm(TestSurroundings([] { return desktop; }));
        Edit(*form, "Edit1")->setText(QStringLiteral("113.4"));
        qtui::SolverWindow* w = OpenedSolver(*form);
        Compute(*w);
        QCOMPARE(EditNamed(*w, kGoal)->text(), QStringLiteral("7828.93"));
        desktop = SlovakSettings();
        QEvent change(QEvent::LocaleChange);
        // Changing the variable alone does nothing until the main window gets this event. It goes
        // to the form only, yet the solver, already open, must follow.
        QApplication::sendEvent(form.get(), &change);
        // Typed again with a comma, as the old text was written for the point. The other inputs
        // are whole numbers and read the same under both settings.
        EditNamed(*w, kDeposit)->setText(QStringLiteral("113,4"));
        Compute(*w);
        QCOMPARE(EditNamed(*w, kGoal)->text(), QStringLiteral("7828,93"));
    }

    // Enter in any field presses "Vypočítaj", the lists' and the read-only ones' too.
    void enterInAnyFieldComputes() {
        auto form = ShownForm();
        qtui::SolverWindow* w = OpenedSolver(*form);
        for (const QString& name : {kSought, kDeposit, kTiming, kCount, kGoal, kCompute, kWorking}) {
            // Without this the answer of the previous round would still stand and a key that did
            // nothing would pass. clear() works on a read-only field as well.
            EditNamed(*w, kGoal)->clear();
            QWidget* field = Named(*w, name);
            field->setFocus(Qt::TabFocusReason);
            // The keypad's Enter is a different key in Qt from Return, so one field is tried with
            // it.
            QTest::keyClick(field, name == kCount ? Qt::Key_Enter : Qt::Key_Return,
                            name == kCount ? Qt::KeypadModifier : Qt::NoModifier);
            QCOMPARE(EditNamed(*w, kGoal)->text(), QStringLiteral("7828,93"));
            QVERIFY(w->isVisible());
        }
    }

    // Each unknown: its field alone becomes read-only and receives the answer;
    // 500 € at the start of each year, 3 %, 4 years, no tax: 2154,568… €, and back
    // from a goal of 2154,56 € (2154,57 € is reached only in the fifth year).
    void solvesEachUnknown_data() {
        QTest::addColumn<QString>("sought");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("answer");
        QTest::newRow("amount") << "našetrenú sumu" << kGoal << "2154,57";
        // The goal is a little under 2154,568, so the exact deposit is about 499,998 and shows as
        // 500,00; the rate likewise falls just short of 3 and shows as 3,00.
        QTest::newRow("deposit") << "pravidelný vklad" << kDeposit << "500,00";
        QTest::newRow("count") << "počet období" << kCount << "4";
        QTest::newRow("rate") << "úrokovú mieru" << kRate << "3,00";
    }
    void solvesEachUnknown() {
        QFETCH(QString, sought);
        QFETCH(QString, field);
        QFETCH(QString, answer);
        auto form = ShownForm();
        qtui::SolverWindow* w = OpenedSolver(*form);
        EditNamed(*w, kDeposit)->setText(QStringLiteral("500"));
        Choose(*w, kTiming, QStringLiteral("na začiatku obdobia"));
        EditNamed(*w, kRate)->setText(QStringLiteral("3"));
        EditNamed(*w, kTax)->setText(QStringLiteral("0"));
        Choose(*w, kPeriod, QStringLiteral("rok"));
        EditNamed(*w, kCount)->setText(QStringLiteral("4"));
        EditNamed(*w, kGoal)->setText(QStringLiteral("2154,56"));
        Choose(*w, kSought, sought);
        // Checked for every edit, so a field left read-only from the earlier choice fails as well
        // as one not yet locked.
        for (const QString& edit : kEdits) QCOMPARE(EditNamed(*w, edit)->isReadOnly(), edit == field);
        EditNamed(*w, field)->setText(QStringLiteral("zzz"));  // the answer's field is not read
        Announced announced(w);
        Compute(*w);
        QCOMPARE(MessageOf(*w), QString());
        QCOMPARE(EditNamed(*w, field)->text(), answer);
        QCOMPARE(announced.Answers(), QStringList{answer});
        QVERIFY(!WorkingOf(*w).isEmpty());
        if (field == kGoal)
            QVERIFY2(WorkingOf(*w).contains(QStringLiteral("S = a·r·(rⁿ − 1)/(r − 1)")), qPrintable(WorkingOf(*w)));
    }

    // A bad input or an answer that does not exist: said under the button, the
    // answer and the working emptied, no dialog.
    void badInputIsToldUnderTheButton_data() {
        QTest::addColumn<QString>("sought");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << "našetrenú sumu" << kDeposit << "12x" << "Pravidelný vklad: „12x“ nie je číslo.";
        // 51 characters are typed; the message quotes the first 40 and an ellipsis.
        QTest::newRow("long text shortened")
            << "našetrenú sumu" << kRate << QString(50, QLatin1Char('7')) + "a"
            << "Ročná úroková miera: „" + QString(40, QLatin1Char('7')) + "…“ nie je číslo.";
        // This row and the next lie just outside the two ends of the allowed range, 1 and 100000.
        QTest::newRow("count 0") << "našetrenú sumu" << kCount << "0" << "Počet období: musí byť od 1 do 100000.";
        QTest::newRow("count beyond") << "pravidelný vklad" << kCount << "100001" << "Počet období: musí byť od 1 do 100000.";
        QTest::newRow("tax beyond") << "našetrenú sumu" << kTax << "101" << "Daň z úrokov: musí byť od 0 do 100 %.";
        // The opening deposit is 0 as well, so nothing could ever grow towards the goal of 1000.
        QTest::newRow("no deposits for the count") << "počet období" << kDeposit << "0"
                                                   << "Pravidelný vklad: bez vkladov sa našetrená suma nikdy nedosiahne.";
        // 5000 is already above the goal of 1000, so there is no number of periods to look for.
        QTest::newRow("reached by the opening deposit") << "počet období" << kOpening << "5000"
                                                        << "Našetrená suma: dosiahne ju už samotný počiatočný vklad.";
    }
    void badInputIsToldUnderTheButton() {
        QFETCH(QString, sought);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        auto form = ShownForm();
        qtui::SolverWindow* w = OpenedSolver(*form);
        // These two values make each unknown used in the table solvable, so the first Compute
        // succeeds and the row's own text is the sole cause of the later failure.
        EditNamed(*w, kGoal)->setText(QStringLiteral("1000"));
        EditNamed(*w, kDeposit)->setText(QStringLiteral("10"));
        Choose(*w, kSought, sought);
        Compute(*w);  // an answer first, which the failure must not leave standing
        QCOMPARE(MessageOf(*w), QString());
        // Knows only the three unknowns the rows use; a row that seeks the rate would be taken for
        // the count and needs a branch of its own.
        const QString answerField = EditNamed(*w, kGoal)->isReadOnly() ? kGoal : sought == "pravidelný vklad" ? kDeposit : kCount;
        QVERIFY(!EditNamed(*w, answerField)->text().isEmpty());

        EditNamed(*w, field)->setText(typed);
        // Set up before Compute, because a modal dialog would hold up that call; any dialog met is
        // counted in Seen().
        DialogAnswerer answerer(Answer::ClickOk);
        Compute(*w);
        QCOMPARE(MessageOf(*w), message);
        // The label's accessible name stays "Správa", by which it is found, so the text itself has
        // to reach a screen reader through the description.
        QCOMPARE(Named(*w, kMessage)->accessibleDescription(), message);
        QCOMPARE(EditNamed(*w, answerField)->text(), QString());
        QCOMPARE(WorkingOf(*w), QString());
        // Lets the event loop run, so that a dialog opened with a delay would turn up before the
        // count is checked.
        QTest::qWait(20);
        QCOMPARE(answerer.Seen().size(), 0);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void escapeClosesAndOpeningAgainFillsAfresh() {
        auto form = ShownForm();
        // One field of each kind, since a list, an edit, a button and a text area each handle keys
        // in their own way. Each round also checks the refill: the 9 left by the round before must
        // have given way to 113,4.
        for (const QString& name : {kSought, kDeposit, kCompute, kWorking}) {
            qtui::SolverWindow* w = OpenedSolver(*form);
            QVERIFY(QTest::qWaitForWindowActive(w));
            QCOMPARE(EditNamed(*w, kDeposit)->text(), QStringLiteral("113,4"));
            EditNamed(*w, kDeposit)->setText(QStringLiteral("9"));
            form->OpenSolver();  // while open: raised as the user left it
            QCOMPARE(EditNamed(*w, kDeposit)->text(), QStringLiteral("9"));
            Named(*w, name)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(Named(*w, name), Qt::Key_Escape);
            QVERIFY2(!w->isVisible(), qPrintable(name));
            QVERIFY(form->isVisible());
        }
    }

    void tabGoesDownTheFieldsThenComputeThenWorking() {
        auto form = ShownForm();
        qtui::SolverWindow* w = OpenedSolver(*form);
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The first field stands at the end again to show that Tab wraps round. The read-only
        // answer keeps its place in the order, and the working must pass Tab on instead of taking
        // it as text.
        const QStringList order{kSought, kDeposit, kOpening, kTiming, kRate, kTax, kPeriod, kCount, kGoal, kCompute, kWorking, kSought};
        QStringList seen{AccessibleName(QApplication::focusWidget())};
        // Starts at 1 because the field focused on opening is already in the list: twelve names,
        // eleven presses.
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << AccessibleName(QApplication::focusWidget());
        }
        QCOMPARE(seen, order);
    }

    void leavesTheMainWindowAsItWas() {
        auto form = ShownForm();
        Click(*form, "Button1");
        const QRect geometry = form->geometry();
        const QStringList lines = Lines(Memo(*form, "Memo1"));
        qtui::SolverWindow* w = OpenedSolver(*form);
        // A deposit the solver refuses, so the failing path is covered too; which message it gives
        // does not matter here.
        EditNamed(*w, kDeposit)->setText(QStringLiteral("1e999"));
        Compute(*w);
        QVERIFY(!MessageOf(*w).isEmpty());
        QTest::keyClick(Named(*w, kDeposit), Qt::Key_Escape);
        QCOMPARE(form->geometry(), geometry);
        QCOMPARE(Lines(Memo(*form, "Memo1")), lines);
        // What is typed in the solver stays there: the inputs are copied one way, from the main
        // window.
        QCOMPARE(Edit(*form, "Edit1")->text(), QStringLiteral("113,4"));
    }
};

// Supplies main() with a QApplication, which the windows need. The .moc file is included below it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SolverWindowTest)
#include "solver_window_test.moc"
