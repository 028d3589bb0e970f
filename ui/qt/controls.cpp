#include "qt/controls.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValidator>
#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

#include "qt/utf8.h"

namespace qtui {
namespace {

constexpr int kFontPixelSize = 11;
// Narrow enough that "Ročná úroková miera: " (trailing blank included) ends
// before the field at x = 150: 85 % of DejaVu Sans' width, from its condensed face
// where installed, synthesised from the normal face elsewhere.
constexpr int kFontStretch = 85;
constexpr int kUnlimitedLength = std::numeric_limits<int>::max();
constexpr qreal kQtDocumentMargin = 4;  // QTextDocument's default, kept where it fits

bool IsEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Selects the whole text of an edit field on the first left click that brings the
// focus in (QLineEdit itself selects it when the focus comes by Tab or Shift+Tab).
// Qt's own press would put the cursor at the click and drop the selection, so that
// press and its release are not passed on. For a drop-down list the focus may land
// on the list or on its text part, so both are watched.
class SelectWholeTextOnFirstClick final : public QObject {
public:
    SelectWholeTextOnFirstClick(QLineEdit* edit, QWidget* focusOwner) : QObject(edit), edit_(edit) {
        edit->installEventFilter(this);
        if (focusOwner != edit) focusOwner->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
            clickWillSelect_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
            return false;
        case QEvent::FocusOut: clickWillSelect_ = false; return false;
        case QEvent::MouseButtonPress: return OnPress(watched, static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove: return swallowingClick_;
        case QEvent::MouseButtonRelease: return std::exchange(swallowingClick_, false);
        default: return false;
        }
    }

private:
    // Qt hands the focus over before it delivers the press that caused it. A
    // press on a drop-down list's arrow opens the list, which drops the selection:
    // the text is selected once that press has been handled.
    bool OnPress(QObject* watched, const QMouseEvent* press) {
        const bool selects = clickWillSelect_ && press->button() == Qt::LeftButton;
        clickWillSelect_ = false;
        if (!selects) return false;
        if (watched != edit_) {
            QMetaObject::invokeMethod(edit_, &QLineEdit::selectAll, Qt::QueuedConnection);
            return false;
        }
        edit_->selectAll();
        swallowingClick_ = true;
        return true;
    }

    QLineEdit* edit_;
    bool clickWillSelect_ = false;
    bool swallowingClick_ = false;
};

// Enter does nothing in an edit field or a drop-down list: an editable QComboBox
// would otherwise deselect its text and pick the matching item.
class IgnoreEnter final : public QObject {
public:
    explicit IgnoreEnter(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override { return IsEnter(event); }
};

// Enter on a focused push button clicks it; Qt's QPushButton does that only for
// the window's default button.
class ClickOnEnter final : public QObject {
public:
    explicit ClickOnEnter(QPushButton* button) : QObject(button), button_(button) { button->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!IsEnter(event)) return false;
        button_->click();
        return true;
    }

private:
    QPushButton* button_;
};

// A one-line field takes a pasted or dropped text up to its first line break, a
// carriage return just before it included, as the desktop's one-line edit control
// does: a cell copied from a spreadsheet ends in a line break. The text inserted
// ends at the caret; what stood around it is kept as it was.
class FirstLineOfInsertedText final : public QValidator {
public:
    explicit FirstLineOfInsertedText(QLineEdit* edit) : QValidator(edit), accepted_(edit->text()) {}

    State validate(QString& input, int& pos) const override {
        if (input.contains(QLatin1Char('\n'))) Cut(input, pos);
        accepted_ = input;
        return Acceptable;
    }

private:
    void Cut(QString& input, int& pos) const {
        const qsizetype end = std::clamp<qsizetype>(pos, 0, input.size());
        const qsizetype limit = std::min(end, accepted_.size() - (input.size() - end));
        qsizetype start = 0;
        while (start < limit && input.at(start) == accepted_.at(start)) ++start;
        qsizetype cut = input.indexOf(QLatin1Char('\n'), start);
        if (cut < 0 || cut >= end) return;  // no line break in what was inserted
        if (cut > start && input.at(cut - 1) == QLatin1Char('\r')) --cut;
        input.remove(cut, end - cut);
        pos = static_cast<int>(cut);
    }

    mutable QString accepted_;  // the text after the last change
};

void GiveFieldBehaviour(QLineEdit* edit, QWidget* focusOwner) {
    edit->setMaxLength(kUnlimitedLength);
    edit->setValidator(new FirstLineOfInsertedText(edit));
    new SelectWholeTextOnFirstClick(edit, focusOwner);
    auto* ignoreEnter = new IgnoreEnter(edit);
    edit->installEventFilter(ignoreEnter);
    if (focusOwner != edit) focusOwner->installEventFilter(ignoreEnter);
}

QWidget* CreateEdit(const form::ControlLayout& entry, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    GiveFieldBehaviour(edit, edit);
    edit->setText(FromUtf8(entry.text));
    return edit;
}

QWidget* CreateComboBox(const form::ControlLayout& entry, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setMaxVisibleItems(entry.dropDownRows);
    for (const std::string_view item : entry.items) combo->addItem(FromUtf8(item));
    combo->setCurrentIndex(entry.itemIndex);
    combo->setEditText(FromUtf8(entry.text));
    GiveFieldBehaviour(combo->lineEdit(), combo);
    return combo;
}

// The document margin is narrowed where Qt's default would push the first line
// out of a box as low as one line (the 21-pixel result box).
QWidget* CreateMemo(const form::ControlLayout& entry, QWidget* parent) {
    auto* memo = new QPlainTextEdit(FromUtf8(entry.text), parent);
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setFocusPolicy(Qt::StrongFocus);
    memo->setTabChangesFocus(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(entry.verticalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const int room = entry.height - 2 * memo->frameWidth() - memo->fontMetrics().lineSpacing();
    memo->document()->setDocumentMargin(std::clamp<qreal>(room / 2, 0, kQtDocumentMargin));
    return memo;
}

QWidget* CreateButton(const form::ControlLayout& entry, QWidget* parent) {
    auto* button = new QPushButton(FromUtf8(entry.text), parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    new ClickOnEnter(button);
    return button;
}

// A label breaks its lines at the text's own line breaks (LF) only.
QWidget* CreateLabel(const form::ControlLayout& entry, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setText(FromUtf8(entry.text));
    return label;
}

}  // namespace

QFont WindowFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(kFontPixelSize);
    font.setStretch(kFontStretch);
    return font;
}

QWidget* CreateControl(const form::ControlLayout& entry, QWidget* parent) {
    QWidget* control = nullptr;
    switch (entry.kind) {
    case form::ControlKind::Edit: control = CreateEdit(entry, parent); break;
    case form::ControlKind::ComboBox: control = CreateComboBox(entry, parent); break;
    case form::ControlKind::Memo: control = CreateMemo(entry, parent); break;
    case form::ControlKind::Button: control = CreateButton(entry, parent); break;
    case form::ControlKind::Label: control = CreateLabel(entry, parent); break;
    }
    control->setObjectName(FromUtf8(entry.name));
    if (!entry.accessibleName.empty()) {
        // An editable drop-down list speaks its text as its name; its description
        // and its text part carry what it is.
        control->setAccessibleName(FromUtf8(entry.accessibleName));
        control->setAccessibleDescription(FromUtf8(entry.accessibleName));
        if (auto* combo = qobject_cast<QComboBox*>(control)) combo->lineEdit()->setAccessibleName(FromUtf8(entry.accessibleName));
    }
    if (entry.sizeToText) {
        control->move(entry.left, entry.top);
        control->adjustSize();
    } else {
        control->setGeometry(entry.left, entry.top, entry.width, entry.height);
    }
    return control;
}

}  // namespace qtui
