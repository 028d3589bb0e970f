#pragma once
// What the window tests share: a window with test surroundings, reading a
// control's texts, and answering the modal dialogs the window opens (the real
// QMessageBox, found while it runs its own event loop).

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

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
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat textFormat = Qt::AutoText;
    QStringList buttons;  // in the order they were added
    QString defaultButton;
    QString escapeButton;
};

enum class Answer { ClickOk, PressEnter, PressEscape, ClickCancel, CloseFrame };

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
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == answered_.data()) return;
        answered_ = box;
        SeenDialog seen{box->windowTitle(), box->text(), box->icon(), box->textFormat(), {}, {}, {}};
        for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
        if (box->defaultButton()) seen.defaultButton = box->defaultButton()->text();
        if (box->escapeButton()) seen.escapeButton = box->escapeButton()->text();
        seen_ << seen;
        if (whileOpen_) whileOpen_();
        QWidget* keyTarget = box->focusWidget() ? box->focusWidget() : box;
        switch (answer_) {
        case Answer::ClickOk: QTest::mouseClick(ButtonNamed(box, "&OK"), Qt::LeftButton); break;
        case Answer::ClickCancel: QTest::mouseClick(ButtonNamed(box, "Cancel"), Qt::LeftButton); break;
        case Answer::PressEnter: QTest::keyClick(keyTarget, Qt::Key_Return); break;
        case Answer::PressEscape: QTest::keyClick(keyTarget, Qt::Key_Escape); break;
        case Answer::CloseFrame: box->close(); break;
        }
    }

    static QAbstractButton* ButtonNamed(QMessageBox* box, const char* text) {
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QLatin1String(text)) return b;
        qFatal("the dialog has no button %s", text);
    }

    Answer answer_;
    std::function<void()> whileOpen_;
    QTimer timer_;
    QPointer<QMessageBox> answered_;  // null again once that box is gone
    QList<SeenDialog> seen_;
};

inline const char* kErrorTail = "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";

}  // namespace windowtest
