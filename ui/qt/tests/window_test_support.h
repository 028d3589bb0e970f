#pragma once
// What the window tests share: a window with test surroundings, reading a
// control's texts, and answering the modal dialogs the window opens (the real
// dialog, found while it runs its own event loop).

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "qt/dialogs.h"
#include "qt/tform1_qt.h"

namespace windowtest {

// As under a Slovak locale: decimal comma, no-break space for grouping.
inline core::FormatSettings SlovakSettings() { return {",", "\u00A0"}; }

inline form::Surroundings TestSurroundings(std::function<core::FormatSettings()> read = SlovakSettings,
                                             std::string executablePath = "/usr/bin/sporenie") {
    return {std::move(read), [executablePath] { return executablePath; }};
}

// A shown, active window with Slovak settings.
inline std::unique_ptr<TForm1> ShownForm(form::Surroundings surroundings = TestSurroundings()) {
    auto form = std::make_unique<TForm1>(surroundings.readFormatSettings(), std::move(surroundings));
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) qWarning("the window did not become active");
    return form;
}

template <class Widget>
Widget* Find(const QWidget& form, const char* name) {
    auto* widget = form.findChild<Widget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    if (!widget) qFatal("no control %s", name);
    return widget;
}

inline QLineEdit* Edit(const QWidget& form, const char* name) { return Find<QLineEdit>(form, name); }
inline QComboBox* Combo(const QWidget& form, const char* name) { return Find<QComboBox>(form, name); }
inline QPlainTextEdit* Memo(const QWidget& form, const char* name) { return Find<QPlainTextEdit>(form, name); }
inline QPushButton* Button(const QWidget& form, const char* name) { return Find<QPushButton>(form, name); }

inline void Click(const TForm1& form, const char* button) { QTest::mouseClick(Button(form, button), Qt::LeftButton); }

// Opens Memo1's context menu as a right click would and returns it, shown.
inline QMenu* OpenMemo1Menu(const TForm1& form) {
    QPlainTextEdit* memo = Memo(form, "Memo1");
    const QPoint at(10, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, memo->viewport()->mapToGlobal(at));
    QApplication::sendEvent(memo->viewport(), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) qFatal("no context menu");
    return menu;
}

inline QAction* ActionNamed(const QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}

inline QStringList Lines(const QPlainTextEdit* memo) {
    const QString text = memo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// The window's control that holds the focus (a drop-down list for its text part).
inline QString FocusedControl(const QWidget& form) {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (w->parentWidget() == &form) return w->objectName();
    return QStringLiteral("<outside the window>");
}

struct SeenDialog {
    QString title;
    QString text;
    form::DialogSymbol symbol = form::DialogSymbol::None;
    QStringList buttons;  // in their order
    QString defaultButton;
    QString focusedButton;  // at the moment the dialog is seen
    bool scrolls = false;   // its text does not fit its box
};

// The keys go to the focused widget, as a user's do: Space and Enter after Tab
// to Cancel, or after Tab round to OK again; the access key is OK's Alt+O.
enum class Answer {
    ClickOk,
    PressEnter,
    PressEscape,
    ClickCancel,
    CloseFrame,
    PressSpace,
    AccessKey,
    TabToCancelThenEnter,
    TabRoundThenEnter,
};

// While it lives, every message box that opens is recorded and answered; the
// snapshot function, if any, runs while the box is open.
class DialogAnswerer {
public:
    explicit DialogAnswerer(Answer answer, std::function<void()> whileOpen = {})
        : answer_(answer), whileOpen_(std::move(whileOpen)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    const QList<SeenDialog>& Seen() const { return seen_; }

private:
    void Poll() {
        auto* box = qobject_cast<qtui::MessageDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == answered_.data()) return;
        answered_ = box;
        QCoreApplication::processEvents();  // the dialog lays out and paints its text
        SeenDialog seen{box->windowTitle(), box->text(), box->symbol(), {}, {}, {},
                        box->textBox()->verticalScrollBar()->isVisible()};
        for (QPushButton* b : box->buttons()) {
            seen.buttons << b->text();
            if (b->isDefault()) seen.defaultButton = b->text();
            if (box->focusWidget() == b) seen.focusedButton = b->text();
        }
        seen_ << seen;
        if (whileOpen_) whileOpen_();
        QWidget* keyTarget = box->focusWidget() ? box->focusWidget() : box;
        switch (answer_) {
        case Answer::ClickOk: QTest::mouseClick(ButtonNamed(box, "&OK"), Qt::LeftButton); break;
        case Answer::ClickCancel: QTest::mouseClick(ButtonNamed(box, "Cancel"), Qt::LeftButton); break;
        case Answer::PressEnter: QTest::keyClick(keyTarget, Qt::Key_Return); break;
        case Answer::PressEscape: QTest::keyClick(keyTarget, Qt::Key_Escape); break;
        case Answer::CloseFrame: box->close(); break;
        case Answer::PressSpace: QTest::keyClick(keyTarget, Qt::Key_Space); break;
        case Answer::AccessKey: QTest::keyClick(keyTarget, Qt::Key_O, Qt::AltModifier); break;
        case Answer::TabToCancelThenEnter:
            QTest::keyClick(keyTarget, Qt::Key_Tab);
            if (box->focusWidget() != ButtonNamed(box, "Cancel")) qFatal("Tab did not reach Cancel");
            QTest::keyClick(box->focusWidget(), Qt::Key_Return);
            break;
        case Answer::TabRoundThenEnter: {
            QTest::keyClick(keyTarget, Qt::Key_Tab);
            for (int tabs = 1; box->focusWidget() != ButtonNamed(box, "&OK"); ++tabs) {
                if (tabs > 5) qFatal("Tab does not come round to OK");
                QTest::keyClick(box->focusWidget(), Qt::Key_Tab);
            }
            QTest::keyClick(box->focusWidget(), Qt::Key_Return);
            break;
        }
        }
    }

    static QPushButton* ButtonNamed(qtui::MessageDialog* box, const char* text) {
        for (QPushButton* b : box->buttons())
            if (b->text() == QLatin1String(text)) return b;
        qFatal("the dialog has no button %s", text);
    }

    Answer answer_;
    std::function<void()> whileOpen_;
    QTimer timer_;
    QPointer<qtui::MessageDialog> answered_;  // null again once that box is gone
    QList<SeenDialog> seen_;
};

inline const char* kErrorTail = "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";

}  // namespace windowtest
