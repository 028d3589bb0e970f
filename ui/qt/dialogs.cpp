#include "qt/dialogs.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "qt/utf8.h"

namespace qtui {

// The dialog's text: read-only, selectable with mouse and keyboard, wrapped
// anywhere at the box's width. Its size hint is the one the dialog computed for
// the text, and a copy gives the text back exactly as it stands (the document's
// own plain-text export would turn a no-break space into a blank).
class TextBox final : public QPlainTextEdit {
public:
    explicit TextBox(QWidget* parent) : QPlainTextEdit(parent) {}

    void setSizeHint(QSize hint) {
        hint_ = hint;
        updateGeometry();
    }
    QSize sizeHint() const override { return hint_; }
    QSize minimumSizeHint() const override { return {}; }

    QString rawText() const {
        return document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }

protected:
    QMimeData* createMimeDataFromSelection() const override {
        auto* mime = new QMimeData;
        mime->setText(textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
        return mime;
    }

private:
    QSize hint_;
};

namespace {

// A text is measured for the dialog's size only up to this length; a longer one
// fills the largest box in any case, and measuring it would cost as much as
// laying it out again.
constexpr qsizetype kMeasuredLength = 20000;

// The widest a text box grows before its lines wrap, in average characters.
constexpr int kReadingWidth = 80;

// The area a dialog over parent may take: the screen's available area less the
// frame the desktop adds to a window (as it did to the parent).
QSize AvailableArea(const QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    QSize area = screen ? screen->availableGeometry().size() : QSize(640, 480);
    if (parent && parent->isWindow()) area -= parent->window()->frameGeometry().size() - parent->window()->size();
    return area;
}

// The size of text in font wrapped anywhere at no more than maxWidth, laid out
// line by line as the text box lays it out; for a text too long to measure,
// maxWidth and a height beyond any screen.
QSize WrappedTextSize(const QFont& font, const QString& text, int maxWidth) {
    constexpr int kBeyondAnyScreen = 1 << 20;
    if (text.size() > kMeasuredLength) return {maxWidth, kBeyondAnyScreen};
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    qreal width = 0;
    int height = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal paragraphHeight = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(maxWidth);
            width = std::max(width, line.naturalTextWidth());
            paragraphHeight += line.height();
        }
        layout.endLayout();
        height += qCeil(paragraphHeight) + 1;  // the box gives each paragraph whole pixels, and a little more
    }
    constexpr int kCursorWidth = 1;  // the box keeps room for it at the end of a line
    return {std::min(qCeil(width) + kCursorWidth, maxWidth), height};
}

}  // namespace

MessageDialog::MessageDialog(QWidget* parent, const form::DialogDescription& dialog, const QString& title,
                             const QString& text)
    : QDialog(parent), dialog_(dialog), textBox_(new TextBox(this)), pendingText_(text) {
    setWindowTitle(title);
    SetUpTextBox();
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetDefaultConstraint);
    const bool symbol = dialog.symbol == form::DialogSymbol::Error;
    if (symbol) AddSymbol(*grid);
    grid->addWidget(textBox_, 0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);
    AddButtons(*grid);
    SizeToText(*grid, text, symbol, parent);
}

void MessageDialog::SetUpTextBox() {
    textBox_->setObjectName(QStringLiteral("text"));
    textBox_->setReadOnly(true);
    textBox_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    textBox_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Wrapping at word boundaries where possible costs time quadratic in the
    // length of an unbroken run; anywhere is linear.
    textBox_->setWordWrapMode(QTextOption::WrapAnywhere);
    textBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBox_->setFrameShape(QFrame::NoFrame);
    textBox_->viewport()->setBackgroundRole(QPalette::Window);
}

void MessageDialog::AddSymbol(QGridLayout& grid) {
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("symbol"));
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);
    grid.addWidget(icon, 0, 0);
}

void MessageDialog::AddButtons(QGridLayout& grid) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    // A button ends the dialog with its index as result; Escape and closing
    // by the frame reject it.
    for (const form::DialogButton& described : dialog_.buttons) {
        auto* button = new QPushButton(FromUtf8(described.caption), this);
        const int result = QDialog::Rejected + 1 + static_cast<int>(buttons_.size());
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        row->addWidget(button);
        buttons_ << button;
    }
    grid.addLayout(row, 1, 0, 1, 2);

    QPushButton* defaultButton = buttons_.at(static_cast<qsizetype>(dialog_.defaultButton));
    defaultButton->setDefault(true);
    defaultButton->setFocus(Qt::OtherFocusReason);
    for (QPushButton* button : buttons_) setTabOrder(button, textBox_);  // the buttons first, then the text
}

// The box as large as the wrapped text, within the reading width and the
// screen; a text that does not fit scrolls inside the box. Measured in the
// fonts and margins the style gives at the first show.
void MessageDialog::SizeToText(const QGridLayout& grid, const QString& text, bool symbol, QWidget* parent) {
    ensurePolished();
    const QSize area = AvailableArea(parent);
    const int frame = 2 * (textBox_->frameWidth() + qRound(textBox_->document()->documentMargin()));
    const int chrome = 2 * grid.contentsMargins().left() + grid.horizontalSpacing() +
                       (symbol ? style()->pixelMetric(QStyle::PM_MessageBoxIconSize) : 0);
    const int maxTextWidth =
        std::max(1, std::min(textBox_->fontMetrics().averageCharWidth() * kReadingWidth, area.width() - chrome - frame));
    QSize box = WrappedTextSize(textBox_->font(), text, maxTextWidth) + QSize(frame, frame);
    textBox_->setSizeHint(box);
    const int excess = sizeHint().height() - area.height();
    if (excess > 0) {
        // The scroll bar is there from the start: appearing later, it would
        // narrow the box and have the whole text wrapped again.
        textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box.rheight() -= excess;
        box.rwidth() += textBox_->verticalScrollBar()->sizeHint().width();
        textBox_->setSizeHint(box);
    }
    setMaximumSize(area);
    resize(sizeHint().boundedTo(area));
}

// The text goes into its box once the box has its final width, so that it is
// wrapped once. Centred over its parent, a dialog may still reach past the
// screen's edge; it is moved back inside, frame and all.
void MessageDialog::showEvent(QShowEvent* event) {
    if (!pendingText_.isNull()) {
        textBox_->setPlainText(pendingText_);
        pendingText_ = QString();
    }
    QDialog::showEvent(event);
    const QRect area = screen()->availableGeometry();
    QRect frame = frameGeometry();
    if (frame.right() > area.right()) frame.moveRight(area.right());
    if (frame.bottom() > area.bottom()) frame.moveBottom(area.bottom());
    if (frame.left() < area.left()) frame.moveLeft(area.left());
    if (frame.top() < area.top()) frame.moveTop(area.top());
    if (frame.topLeft() != frameGeometry().topLeft()) move(frame.topLeft());
}

QString MessageDialog::text() const { return textBox_->rawText(); }

QPlainTextEdit* MessageDialog::textBox() const { return textBox_; }

form::Outcome MessageDialog::Ask() {
    const int result = exec();
    if (result == QDialog::Rejected) return dialog_.dismissed;
    return dialog_.buttons[static_cast<std::size_t>(result - QDialog::Rejected - 1)].outcome;
}

form::Outcome ShowDialog(QWidget* parent, const form::DialogDescription& dialog, const QString& title,
                         std::string_view text) {
    MessageDialog box(parent, dialog, title, FromUtf8(text));
    return box.Ask();
}

void EndApplicationNow() {
    // std::exit would run the destructors of Qt's global objects while the
    // application object and the window still live on main's stack, and
    // QCoreApplication::exit only asks the event loop to stop later. _Exit ends
    // the process here; the desktop closes its windows. Standard output is the
    // one buffer worth keeping, so it is flushed first.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace qtui
