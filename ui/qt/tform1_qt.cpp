/*
 * Connects the widgets with the toolkit-free form code. The constructor builds the controls from
 * the layout table, wires buttons and shortcuts, and runs the create handler once they exist. A
 * click goes through Run to form::RunHandler, which reads inputs with ControlText and writes
 * results with WriteMemo; an error comes back as text and ends in Present. Memo1's menu and
 * shortcuts meet in RunCommand, which opens the chart or solver window or passes the command on.
 * KeepOnScreen places the window in the constructor and again once its frame can be measured.
 */
#include "qt/tform1_qt.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextDocument>
#include <QWindow>

#include "qt/commands.h"
#include "qt/controls.h"
#include "qt/dialogs.h"
#include "qt/locale_settings.h"
#include "qt/schedule_export.h"
#include "qt/utf8.h"
#include "qt/window_place.h"

using form::ControlId;

namespace {

// Qt's message boxes break lines at "\n".
constexpr std::string_view kDialogLineBreak = "\n";

// The cast is unchecked, so control must be one that the layout table made a QPlainTextEdit.
QPlainTextEdit* AsMemo(QWidget* control) { return static_cast<QPlainTextEdit*>(control); }

// A box's whole text, with nothing replaced (toPlainText would turn a no-break
// space into a blank).
QString MemoText(const QPlainTextEdit* memo) {
    // toRawText separates paragraphs with U+2029, so that character is turned back into the line
    // feed the form code works with.
    return memo->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

}  // namespace

form::Surroundings TForm1::UserSurroundings() {
    return {&qtui::UserFormatSettings, [] { return QCoreApplication::applicationFilePath().toStdString(); }};
}

TForm1::TForm1(core::FormatSettings formatSettings, form::Surroundings surroundings)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      formatSettings_(std::move(formatSettings)),
      surroundings_(std::move(surroundings)) {
    setObjectName(qtui::FromUtf8(form::kWindow.name));
    setWindowTitle(qtui::FromUtf8(form::kWindow.caption));
    setFont(qtui::WindowFont());
    setFixedSize(form::kWindow.clientWidth, form::kWindow.clientHeight);
    KeepOnScreen();

    for (const form::ControlLayout& entry : form::kControls) controls_[form::IndexOf(entry.id)] = qtui::CreateControl(entry, this);
    // A second pass, because a label's buddy may stand later in the table than the label and must
    // exist before it is linked.
    for (const form::ControlLayout& entry : form::kControls)
        if (entry.labelFor) static_cast<QLabel*>(Control(entry.id))->setBuddy(Control(*entry.labelFor));
    constexpr auto tabOrder = form::TabOrder();
    // Each call links one neighbouring pair; going through them in order makes a chain, A to B and
    // then B to C.
    for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(Control(tabOrder[i - 1]), Control(tabOrder[i]));

    for (const form::ButtonBinding& binding : form::kButtonBindings)
        connect(static_cast<QPushButton*>(Control(binding.button)), &QPushButton::clicked, this,
                [this, handler = binding.onClick] { Run(handler); });
    // Needs the controls above, since the handler reaches them through controls_; chart_ is still
    // null here, so Changed does nothing.
    Run(form::kCreateHandler);

    // Memo1's context menu gains the program's own items, and their shortcuts work in Memo1.
    QPlainTextEdit* memo1 = AsMemo(Control(ControlId::Memo1));
    memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memo1, &QWidget::customContextMenuRequested, this, &TForm1::ShowMemo1Menu);
    for (const form::MenuEntry& entry : form::MenuAt(form::kMemo1Menu)) {
        // A letter of 0 marks an entry without a shortcut.
        if (entry.command->shortcut.letter == 0) continue;
        // With WidgetShortcut the keys work only while Memo1 itself has the focus, so the same
        // keys stay free in the edit fields.
        auto* key = new QShortcut(qtui::KeySequenceOf(entry.command->shortcut), memo1, nullptr, nullptr, Qt::WidgetShortcut);
        connect(key, &QShortcut::activated, this, [this, id = entry.command->id] { RunCommand(id); });
    }

    // First focus: the first control in tab order, its whole text selected.
    auto* first = static_cast<QLineEdit*>(Control(tabOrder.front()));
    first->setFocus(Qt::OtherFocusReason);
    first->selectAll();
}

TForm1::~TForm1() = default;

void TForm1::KeepOnScreen() {
    const QScreen* screen = qtui::DescribedScreen();
    if (!screen) {
        setGeometry(form::kWindow.left, form::kWindow.top, form::kWindow.clientWidth, form::kWindow.clientHeight);
        return;
    }
    const form::placement::Margins frame = qtui::FrameMargins(*this);
    const form::placement::Point at =
        form::placement::PlaceMainWindow(frame, qtui::ToPlacementRect(screen->availableGeometry()));
    // The placement rule gives the frame's corner, but setGeometry places the client area, so the
    // frame's left and top are added: a corner at 100, 50 with margins 4 and 30 puts the client
    // area at 104, 80.
    setGeometry(at.x + frame.left, at.y + frame.top, form::kWindow.clientWidth, form::kWindow.clientHeight);
}

// The frame is known only once the window is on the screen (with a window
// manager, once it is first exposed): the place is checked again then.
void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show places the window; a later one leaves it where the user has moved it.
    if (placedWithFrame_) return;
    placedWithFrame_ = true;
    KeepOnScreen();
    if (QWindow* window = windowHandle()) window->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        // The filter goes at the first exposure, so later ones do not pull a moved window back.
        windowHandle()->removeEventFilter(this);
        KeepOnScreen();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::OpenChart() {
    // Made on first use and then kept, so opening it again shows the same window.
    if (!chart_) chart_ = std::make_unique<qtui::ChartWindow>(Schedule());
    chart_->ShowBeside(*this);
}

void TForm1::OpenSolver() {
    // The solver gets a function instead of a copy, so a call after a locale change returns the
    // new settings.
    if (!solver_) solver_ = std::make_unique<qtui::SolverWindow>([this] { return formatSettings_; });
    solver_->ShowBeside(*this, form::solver::OpenFromMainWindow(ControlText(ControlId::Edit1), ControlText(ControlId::Edit2),
                                                                ControlText(ControlId::ComboBox1),
                                                                ControlText(ControlId::Edit3)));
}

QMenu* TForm1::CreateMemo1Menu() {
    QMenu* menu = AsMemo(Control(ControlId::Memo1))->createStandardContextMenu();
    // The caller of createStandardContextMenu owns the menu; with this attribute it deletes itself
    // on closing, so no pointer to it may be kept beyond that.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    qtui::AddCommands(menu, form::kMemo1Menu, Schedule(), this, [this](form::CommandId id) { RunCommand(id); });
    return menu;
}

void TForm1::RunCommand(form::CommandId command) {
    if (command == form::CommandId::OpenChart)
        OpenChart();
    else if (command == form::CommandId::OpenSolver)
        OpenSolver();
    else
        qtui::RunScheduleCommand(this, command, Schedule());
}

void TForm1::ShowMemo1Menu(QPoint position) {
    QPlainTextEdit* memo1 = AsMemo(Control(ControlId::Memo1));
    // popup returns while the menu is still open, which is why the menu has to see to its own
    // deletion. The position is relative to the viewport, not to the box with its border.
    CreateMemo1Menu()->popup(memo1->viewport()->mapToGlobal(position));
}

void TForm1::Run(form::Handler handler) {
    // An empty result means the handler succeeded. For the input "abc" the dialog text starts with
    // "abc" is an invalid float, followed by the lines on OK and Cancel.
    const auto errorMessage = form::RunHandler(handler, *this, formatSettings_);
    if (errorMessage)
        Present(form::kErrorDialog, form::ErrorDialogText(*errorMessage, kDialogLineBreak));
}

void TForm1::Present(const form::DialogDescription& dialog, std::string_view text) {
    const QString title = QString::fromStdString(form::ApplicationTitle(surroundings_.executablePath()));
    // ShowDialog returns the user's choice; anything but EndProgram simply returns to the caller,
    // and the window goes on working.
    if (qtui::ShowDialog(this, dialog, title, text) == form::Outcome::EndProgram) qtui::EndApplicationNow();
}

std::string TForm1::ControlText(ControlId id) const {
    QWidget* control = Control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text().toStdString();
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText().toStdString();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) return MemoText(memo).toStdString();
    // Controls that hold no input, such as labels and buttons, give an empty text.
    return {};
}

void TForm1::WriteMemo(ControlId memo, const form::MemoChange& change) const {
    QPlainTextEdit* box = AsMemo(Control(memo));
    const QString lines = QString::fromStdString(form::JoinLines(change.lines));
    // Replacing happens even without lines, as the old text must go; appending nothing is skipped,
    // because appendPlainText would add an empty paragraph.
    if (change.replaces)
        box->setPlainText(lines);
    else if (!change.lines.empty())
        box->appendPlainText(lines);
}

void TForm1::ShowInformation(std::string_view text) { Present(form::kInformation, text); }

// The chart follows Memo1: the rows of this click, before any error is shown.
void TForm1::Changed(const form::Changes& changes) {
    if (chart_ && changes.schedule) chart_->RowsChanged();
}

// The desktop announces a change of the user's settings to every top-level window.
void TForm1::changeEvent(QEvent* event) {
    // Later handler runs use the new settings; text already in Memo1 is not rewritten.
    if (event->type() == QEvent::LocaleChange) formatSettings_ = surroundings_.readFormatSettings();
    QWidget::changeEvent(event);
}
