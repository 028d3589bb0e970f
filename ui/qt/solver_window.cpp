/*
 * Builds a form from the table kSolverFields and runs it. The constructor makes a widget for each
 * entry and stores it in fields_ under the entry's id, by which the other methods find it.
 * ShowBeside fills a hidden window with the caller's inputs; Solve reads the widgets back, calls
 * Compute with settings fetched at that moment and writes the answer, the working and the message.
 * A change of the sought quantity runs SoughtChanged, which sets the edits' read-only state. The
 * casts depend on the table giving each id the kind used here.
 */
#include "qt/solver_window.h"

#include <QAccessible>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "form/texts.h"
#include "qt/utf8.h"
#include "qt/window_place.h"

namespace qtui {
namespace {

using form::solver::FieldId;
using form::solver::FieldKind;

constexpr QSize kFirstSize{500, 600};
constexpr int kFieldColumn = 1;
constexpr int kUnitColumn = 2;

// The widget belongs to parent. A new kind needs a case of its own, since the lines after the
// switch use widget whatever the kind.
QWidget* CreateField(const form::solver::Field& field, QWidget* parent) {
    QWidget* widget = nullptr;
    switch (field.kind) {
    case FieldKind::List: {
        auto* list = new QComboBox(parent);
        for (std::string_view item : field.items) list->addItem(FromUtf8(item));
        list->setCurrentIndex(field.itemIndex);
        widget = list;
        break;
    }
    case FieldKind::Edit: widget = new QLineEdit(FromUtf8(field.text), parent); break;
    case FieldKind::Button: widget = new QPushButton(FromUtf8(field.caption), parent); break;
    case FieldKind::Message: {
        auto* label = new QLabel(parent);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Selection by mouse makes a label take the focus on a click, so the policy is set after
        // the flags; the other order would undo it.
        label->setFocusPolicy(Qt::NoFocus);
        widget = label;
        break;
    }
    case FieldKind::Working: {
        auto* box = new QPlainTextEdit(parent);
        box->setReadOnly(true);
        // Comes after setReadOnly, which replaces the interaction flags; the keyboard flag lets
        // the working be selected and copied without a mouse.
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box->setTabChangesFocus(true);
        box->setMinimumHeight(120);
        widget = box;
        break;
    }
    }
    widget->setObjectName(FromUtf8(field.name));
    widget->setAccessibleName(FromUtf8(field.accessibleName));
    // Qt on Linux names a drop-down list by its choice: what it is comes in its
    // description too, and in its label.
    if (field.kind == FieldKind::List) widget->setAccessibleDescription(FromUtf8(field.accessibleName));
    return widget;
}

}  // namespace

SolverWindow::SolverWindow(std::function<core::FormatSettings()> settings)
    : QWidget(nullptr, Qt::Window), settings_(std::move(settings)) {
    setObjectName(QStringLiteral("solverWindow"));
    setWindowTitle(FromUtf8(form::text::kSolverCaption));
    // Closing the main window still ends the program while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(kFieldColumn, 1);
    int row = 0;
    for (const form::solver::Field& field : form::solver::kSolverFields) {
        QWidget* widget = CreateField(field, this);
        fields_[static_cast<std::size_t>(field.id)] = widget;
        // A button shows its caption itself; for the others the buddy passes the label's mnemonic
        // on to the control.
        if (!field.caption.empty() && field.kind != FieldKind::Button) {
            auto* caption = new QLabel(FromUtf8(field.caption), this);
            caption->setBuddy(widget);
            grid->addWidget(caption, row, 0, field.kind == FieldKind::Working ? Qt::AlignTop : Qt::Alignment());
        }
        switch (field.kind) {
        case FieldKind::Button: grid->addWidget(widget, row, kFieldColumn, Qt::AlignLeft); break;
        case FieldKind::Message: grid->addWidget(widget, row, kFieldColumn, 1, 2); break;
        case FieldKind::Working:
            grid->addWidget(widget, row, kFieldColumn, 1, 2);
            grid->setRowStretch(row, 1);
            break;
        default:
            grid->addWidget(widget, row, kFieldColumn);
            if (!field.unit.empty()) grid->addWidget(new QLabel(FromUtf8(field.unit), this), row, kUnitColumn);
        }
        ++row;
    }
    message_ = static_cast<QLabel*>(Field(FieldId::Message));
    working_ = static_cast<QPlainTextEdit*>(Field(FieldId::Working));

    // The description's tab order; the message and the units take no focus.
    QWidget* previous = nullptr;
    // Stops count up from 0 and the first number without a field ends the loop, so the table's
    // orders must have no gap: with 0, 1 and 3, only 0 and 1 would be linked.
    for (int stop = 0;; ++stop) {
        QWidget* next = nullptr;
        for (const form::solver::Field& field : form::solver::kSolverFields)
            if (field.tabOrder == stop) next = Field(field.id);
        if (!next) break;
        if (previous) setTabOrder(previous, next);
        previous = next;
    }

    connect(static_cast<QPushButton*>(Field(FieldId::Compute)), &QPushButton::clicked, this, &SolverWindow::Solve);
    connect(List(FieldId::Sought), &QComboBox::currentIndexChanged, this, &SolverWindow::SoughtChanged);
    // CreateField chose the list's index before the signal was connected, so the first read-only
    // state is set by hand.
    SoughtChanged();
    // Each dimension takes the larger value: a hint of 540 by 420 opens at 540 by 600.
    resize(kFirstSize.expandedTo(sizeHint()));
}

// The casts are unchecked: id must name an Edit entry here and a List entry below.
QLineEdit* SolverWindow::Edit(FieldId id) const { return static_cast<QLineEdit*>(Field(id)); }
QComboBox* SolverWindow::List(FieldId id) const { return static_cast<QComboBox*>(Field(id)); }

void SolverWindow::ShowBeside(const QWidget& main, const form::solver::Inputs& inputs) {
    if (!isVisible()) {
        Fill(inputs);
        MoveBeside(*this, main);
        show();
        Field(FieldId::Sought)->setFocus(Qt::OtherFocusReason);
    }
    raise();
    activateWindow();
}

void SolverWindow::Fill(const form::solver::Inputs& in) {
    // The enumerator's value is the list's index, here and in Read, so the items must stand in the
    // enumerators' order.
    List(FieldId::Sought)->setCurrentIndex(static_cast<int>(in.sought));
    Edit(FieldId::Deposit)->setText(QString::fromStdString(in.deposit));
    Edit(FieldId::Opening)->setText(QString::fromStdString(in.opening));
    List(FieldId::Timing)->setCurrentIndex(in.timing);
    Edit(FieldId::Rate)->setText(QString::fromStdString(in.rate));
    Edit(FieldId::Tax)->setText(QString::fromStdString(in.tax));
    List(FieldId::Period)->setCurrentIndex(in.period);
    Edit(FieldId::Count)->setText(QString::fromStdString(in.count));
    Edit(FieldId::Goal)->setText(QString::fromStdString(in.goal));
    message_->clear();
    message_->setAccessibleDescription({});
    working_->clear();
    // setCurrentIndex signals only when the index changes; this call applies the state in both
    // cases.
    SoughtChanged();
}

form::solver::Inputs SolverWindow::Read() const {
    form::solver::Inputs in;
    in.sought = static_cast<form::solver::Sought>(List(FieldId::Sought)->currentIndex());
    in.deposit = Edit(FieldId::Deposit)->text().toStdString();
    in.opening = Edit(FieldId::Opening)->text().toStdString();
    in.timing = List(FieldId::Timing)->currentIndex();
    in.rate = Edit(FieldId::Rate)->text().toStdString();
    in.tax = Edit(FieldId::Tax)->text().toStdString();
    in.period = List(FieldId::Period)->currentIndex();
    in.count = Edit(FieldId::Count)->text().toStdString();
    in.goal = Edit(FieldId::Goal)->text().toStdString();
    return in;
}

void SolverWindow::SoughtChanged() {
    const auto sought = static_cast<form::solver::Sought>(List(FieldId::Sought)->currentIndex());
    // Read-only, unlike disabled, leaves a field focusable and its text selectable.
    for (const form::solver::Field& field : form::solver::kSolverFields)
        if (field.kind == FieldKind::Edit) Edit(field.id)->setReadOnly(form::solver::IsReadOnly(field.id, sought));
}

void SolverWindow::Solve() {
    const form::solver::Inputs in = Read();
    const form::solver::Outcome outcome = form::solver::Compute(in, settings_());
    QLineEdit* answer = Edit(form::solver::AnswerField(in.sought));
    const QString answerText = QString::fromStdString(outcome.answer);
    const QString workingText = QString::fromStdString(outcome.working);
    // Must be worked out before the texts are overwritten. Solving again with the same result
    // announces nothing, nor does a message that changes alone.
    const bool changed = answer->text() != answerText || working_->toPlainText() != workingText;
    answer->setText(answerText);
    working_->setPlainText(workingText);
    // The message is the label's text; to a screen reader, the description of "Správa".
    message_->setText(QString::fromStdString(outcome.message));
    message_->setAccessibleDescription(message_->text());
    if (changed) {
        // Qt 6.4 has no announcement event: the answer's field tells that its value changed.
        QAccessibleValueChangeEvent announce(answer, answerText);
        QAccessible::updateAccessibility(&announce);
        emit answerAnnounced(answerText);
    }
}

void SolverWindow::keyPressEvent(QKeyEvent* event) {
    // The keypad's Enter comes with KeypadModifier, so that bit is masked out; Ctrl+Enter still
    // counts as modified and goes to the base class.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        Solve();
        return;
    }
    if (plain && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace qtui
