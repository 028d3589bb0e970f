/*
 * Builds the main window from the tables in namespace form and acts as the view that the form's
 * handlers read from and write to. A button click goes through RunHandler(), which runs the
 * handler with this window and the current format settings, catches its exceptions and shows them
 * in a dialog. Lines added to Memo1 are collected in pendingMemo1Lines_ and reach the box only
 * when flushed, so whatever reads that box or opens a dialog must flush first. A locale change
 * replaces the settings for later clicks.
 */
#include "tform1.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <exception>
#include <optional>

#include "controls.h"
#include "core/errors.h"
#include "dialogs.h"
#include "locale_settings.h"
#include "utf8.h"

using form::ControlId;

namespace {

QPlainTextEdit* AsMemo(QWidget* control) { return static_cast<QPlainTextEdit*>(control); }

// A box's whole text, with nothing replaced (toPlainText would turn a no-break
// space into a blank).
QString MemoText(const QPlainTextEdit* memo) {
    // toRawText() separates paragraphs with U+2029, which becomes a line feed here.
    return memo->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

}  // namespace

TForm1::Surroundings TForm1::UserSurroundings() {
    return {&qtui::UserFormatSettings, [] { return QCoreApplication::applicationFilePath().toStdString(); }};
}

// CustomizeWindowHint turns off Qt's default title bar hints, so only those listed here apply.
TForm1::TForm1(core::FormatSettings formatSettings, Surroundings surroundings)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      formatSettings_(std::move(formatSettings)),
      surroundings_(std::move(surroundings)) {
    setObjectName(qtui::FromUtf8(form::kWindow.name));
    setWindowTitle(qtui::FromUtf8(form::kWindow.caption));
    // Set before the controls are created, so that they inherit it from the start.
    setFont(qtui::WindowFont());
    setGeometry(form::kWindow.left, form::kWindow.top, form::kWindow.clientWidth, form::kWindow.clientHeight);
    setFixedSize(form::kWindow.clientWidth, form::kWindow.clientHeight);

    for (const form::ControlLayout& entry : form::kControls)
        controls_[static_cast<std::size_t>(entry.id)] = qtui::CreateControl(entry, this);
    // A second pass, because a label and its control may come in either order and setBuddy() needs
    // both.
    for (const form::ControlLayout& entry : form::kControls)
        if (const auto label = form::LabelOf(entry.id)) static_cast<QLabel*>(Control(*label))->setBuddy(Control(entry.id));
    const auto tabOrder = form::TabOrder();
    for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(Control(tabOrder[i - 1]), Control(tabOrder[i]));

    connect(static_cast<QPushButton*>(Control(ControlId::Button1)), &QPushButton::clicked, this,
            [this] { RunHandler(&TForm1::Button1Click); });
    connect(static_cast<QPushButton*>(Control(ControlId::Button2)), &QPushButton::clicked, this,
            [this] { RunHandler(&TForm1::Button2Click); });
    // Needs the controls in place. Through RunHandler() an exception becomes a dialog instead of
    // leaving the constructor.
    RunHandler(&TForm1::FormCreate);

    // First focus: the first control in tab order, its whole text selected.
    auto* first = static_cast<QLineEdit*>(Control(tabOrder.front()));
    first->setFocus(Qt::OtherFocusReason);
    first->selectAll();
}

void TForm1::FormCreate() { form::FormCreate(*this); }
void TForm1::Button1Click() { form::Button1Click(*this, formatSettings_); }
void TForm1::Button2Click() { form::Button2Click(*this, formatSettings_); }

void TForm1::RunHandler(void (TForm1::*handler)()) {
    std::optional<std::string> errorMessage;
    try {
        (this->*handler)();
    } catch (const core::Exception& error) {
        errorMessage = error.Message();
    } catch (const std::exception& error) {
        // Not raised by the program's own code, but a standard exception (such as
        // std::bad_alloc) must not cross Qt's event loop either; it is presented
        // like any other error, by its message.
        errorMessage = error.what();
    }
    // Lines added before an exception are shown too. The dialog opens only after the catch block
    // has ended, so its event loop does not run inside the exception handling.
    FlushMemo1Lines();
    if (errorMessage) qtui::PresentError(this, ApplicationTitle(), *errorMessage);
}

std::string TForm1::Text(ControlId id) const {
    QWidget* control = Control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text().toStdString();
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText().toStdString();
    if (id == ControlId::Memo1) FlushMemo1Lines();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) return MemoText(memo).toStdString();
    return {};
}

void TForm1::ClearLines(ControlId memo) {
    // Lines still pending would otherwise reappear at the next flush.
    if (memo == ControlId::Memo1) pendingMemo1Lines_.clear();
    AsMemo(Control(memo))->clear();
}

void TForm1::AddLine(ControlId memo, std::string line) {
    // Memo1 gets its lines in one append at the flush, which spares an update of the box per line;
    // other boxes are written at once.
    if (memo == ControlId::Memo1)
        pendingMemo1Lines_.append(QString::fromStdString(line));
    else
        AsMemo(Control(memo))->appendPlainText(QString::fromStdString(line));
}

void TForm1::SetText(ControlId memo, const std::string& text) {
    if (memo == ControlId::Memo1) pendingMemo1Lines_.clear();
    AsMemo(Control(memo))->setPlainText(QString::fromStdString(text));
}

void TForm1::ShowMessage(std::string_view text) {
    FlushMemo1Lines();
    qtui::ShowInformation(this, ApplicationTitle(), text);
}

void TForm1::FlushMemo1Lines() const {
    // Appending an empty string would still add an empty paragraph.
    if (pendingMemo1Lines_.isEmpty()) return;
    AsMemo(Control(ControlId::Memo1))->appendPlainText(pendingMemo1Lines_.join(QLatin1Char('\n')));
    pendingMemo1Lines_.clear();
}

QString TForm1::ApplicationTitle() const { return QString::fromStdString(form::ApplicationTitle(surroundings_.executablePath())); }

// The desktop announces a change of the user's settings to every top-level window.
void TForm1::changeEvent(QEvent* event) {
    // Only later handler runs use the new settings; text already shown stays as it is.
    if (event->type() == QEvent::LocaleChange) formatSettings_ = surroundings_.readFormatSettings();
    QWidget::changeEvent(event);
}
