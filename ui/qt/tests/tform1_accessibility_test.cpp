// What a screen reader learns of the window: each control's name and role, and
// the texts of the two result boxes.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QTest>

#include "window_test_support.h"

using namespace windowtest;

// Each test shows a window of its own and asks Qt for the accessibility interface of a widget
// looked up by object name, so what is compared is what assistive tools receive and not the
// widget's own properties. The expected labels are Slovak texts written out in full, so a changed
// caption in the window needs the same change here.
class TForm1AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Roles travel as int, and the test casts the reported role the same way before comparing.
    void controlsHaveNamesAndRoles_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        const int text = QAccessible::EditableText;
        const int combo = QAccessible::ComboBox;
        const int button = QAccessible::Button;
        // Inputs are announced by their labels' texts.
        QTest::newRow("deposit") << "Edit1" << "Vkladaná suma" << text;
        QTest::newRow("rate") << "Edit2" << "Ročná úroková miera" << text;
        QTest::newRow("period") << "ComboBox1" << "Úrokovacie obdobie" << combo;
        QTest::newRow("count") << "Edit3" << "Počet úrokovacích období" << text;
        QTest::newRow("recalculate") << "Button1" << "Prepočítaj" << button;
        QTest::newRow("schedule") << "Memo1" << "Našetrené sumy po úrokovacích obdobiach" << text;
        QTest::newRow("left-operand") << "Edit4" << "Prvé číslo pomocnej kalkulačky" << text;
        QTest::newRow("operation") << "ComboBox2" << "Operácia pomocnej kalkulačky" << combo;
        QTest::newRow("right-operand") << "Edit5" << "Druhé číslo pomocnej kalkulačky" << text;
        QTest::newRow("equals") << "Button2" << "Vypočítaj výsledok pomocnej kalkulačky" << button;
        QTest::newRow("result") << "Memo2" << "Výsledok pomocnej kalkulačky" << text;
    }

    // Looks up one control per row, so a failure is reported under that row's name. The null check
    // comes before the first use, because Qt returns no interface for an object it cannot
    // describe.
    void controlsHaveNamesAndRoles() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, role);
        const auto form = ShownForm();
        QWidget* widget = Find<QWidget>(*form, control.toLatin1().constData());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        // A drop-down list's name is its text; what it is comes in its description.
        const QAccessible::Text said = role == QAccessible::ComboBox ? QAccessible::Description : QAccessible::Name;
        QCOMPARE(accessible->text(said), name);
        QCOMPARE(int(accessible->role()), role);
        QVERIFY(accessible->state().focusable);
    }

    // Starts from the input and asks for its Label relations, then compares object pointers, so a
    // different label with the same wording would still fail.
    void labelsAreRelatedToTheirInputs() {
        const auto form = ShownForm();
        const std::pair<const char*, const char*> pairs[] = {
            {"Label1", "Edit1"}, {"Label2", "Edit2"}, {"Label3", "ComboBox1"}, {"Label4", "Edit3"}};
        for (const auto& [label, input] : pairs) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Find<QWidget>(*form, input));
            const auto relations = accessible->relations(QAccessible::Label);
            // Must come before front(): on an empty list that call is undefined, and a failed
            // QCOMPARE leaves the test here. A second label tied to the same input fails too.
            QCOMPARE(relations.size(), 1);
            QCOMPARE(relations.front().first->object(), Find<QWidget>(*form, label));
        }
    }

    // Both boxes are filled by real button clicks first, so the texts read back are results and
    // not empty strings.
    void resultBoxesAreReadOnlyAndReadable() {
        const auto form = ShownForm();
        QTest::mouseClick(Button(*form, "Button1"), Qt::LeftButton);
        Edit(*form, "Edit4")->setText(QStringLiteral("1"));
        Edit(*form, "Edit5")->setText(QStringLiteral("3"));
        Combo(*form, "ComboBox2")->setEditText(QStringLiteral("/"));
        QTest::mouseClick(Button(*form, "Button2"), Qt::LeftButton);

        for (const char* name : {"Memo1", "Memo2"}) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Memo(*form, name));
            QVERIFY(accessible->state().readOnly);
            QAccessibleTextInterface* text = accessible->textInterface();
            // The text interface is null for a control that offers no text; the box name is
            // printed to tell which pass of the loop failed.
            QVERIFY2(text, name);
            const QString all = text->text(0, text->characterCount());
            QCOMPARE(all, Memo(*form, name)->toPlainText());
        }
        QAccessibleTextInterface* result = QAccessible::queryAccessibleInterface(Memo(*form, "Memo2"))->textInterface();
        // 1 / 3 is shown with three decimals and the Slovak decimal comma.
        QCOMPARE(result->text(0, result->characterCount()), QStringLiteral("0,333"));
        QAccessibleTextInterface* schedule = QAccessible::queryAccessibleInterface(Memo(*form, "Memo1"))->textInterface();
        // Compares just the beginning, since further periods and the totals follow in the same
        // box.
        QVERIFY(schedule->text(0, schedule->characterCount()).startsWith(
            QStringLiteral("Našetrená suma po 1. úrokovacom období: 227,26 €")));
    }
};

QTEST_MAIN(TForm1AccessibilityTest)
#include "tform1_accessibility_test.moc"
