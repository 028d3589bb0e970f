/*
 * Shows a schedule as a chart in a window of its own and turns keys, pointer moves and menu
 * choices into a chosen period or a saved picture. Input goes to chart_, which reports whether its
 * cursor changed; if so, CursorChanged repaints and announces the new readout. The layout depends
 * on the rows and on the size: a resize lays out by itself, but whoever changes the rows must call
 * RowsChanged. Painting takes finished pictures from chart_ and works out only the focus frame.
 */
#include "qt/chart_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "form/texts.h"
#include "qt/chart_painter.h"
#include "qt/commands.h"
#include "qt/dialogs.h"
#include "qt/schedule_export.h"
#include "qt/schedule_files.h"
#include "qt/utf8.h"
#include "qt/window_place.h"

namespace qtui {
namespace {

constexpr QSize kFirstSize{800, 500};

// The chart's accessible value is its readout, announced as it changes.
class ChartAccessible final : public QAccessibleWidget {
public:
    explicit ChartAccessible(ChartView* view) : QAccessibleWidget(view, QAccessible::Chart) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return static_cast<ChartView*>(widget())->Readout();
        return QAccessibleWidget::text(t);
    }
};

// Qt offers widgets of other classes here too. The name check makes the cast valid, since
// ChartView is final, and the null result lets Qt go on to its other factories.
QAccessibleInterface* ChartAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(ChartView::staticMetaObject.className()) && object->isWidgetType())
        return new ChartAccessible(static_cast<ChartView*>(object));
    return nullptr;
}

std::optional<form::chart::Key> ChartKeyOf(int key) {
    using K = form::chart::Key;
    switch (key) {
    case Qt::Key_Left: return K::Left;
    case Qt::Key_Right: return K::Right;
    case Qt::Key_Home: return K::Home;
    case Qt::Key_End: return K::End;
    case Qt::Key_PageUp: return K::PageUp;
    case Qt::Key_PageDown: return K::PageDown;
    case Qt::Key_Escape: return K::Escape;
    default: return std::nullopt;
    }
}

}  // namespace

ChartView::ChartView(const form::ScheduleRows& rows, QWidget* parent) : QWidget(parent), chart_(rows) {
    // A static initialiser runs once per process, so further charts do not install the factory
    // again.
    static const bool factoryInstalled = (QAccessible::installFactory(&ChartAccessibleFactory), true);
    (void)factoryInstalled;
    setObjectName(QStringLiteral("chart"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends move events only while a button is held, and the pointer could
    // not choose a period by hovering.
    setMouseTracking(true);
    // Qt no longer clears the background before painting, so paintEvent has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(FromUtf8(form::chart::kAccessibleName));
    setMinimumSize(200, 150);
    RowsChanged();
}

void ChartView::RowsChanged() {
    setAccessibleDescription(FromUtf8(form::chart::Description(Rows())));
    chart_.RowsChanged(width(), height(), ChartMeasure());
    update();
}

QString ChartView::Readout() const { return FromUtf8(chart_.Readout()); }

void ChartView::SetCursor(std::optional<std::size_t> period) {
    if (chart_.SetCursor(period)) CursorChanged();
}

void ChartView::CursorChanged() {
    update();
    QAccessibleValueChangeEvent announce(this, Readout());
    QAccessible::updateAccessibility(&announce);
    emit readoutAnnounced(Readout());
}

std::optional<QString> ChartView::SaveImage(const QString& path) const {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Drawn afresh from the rows at the widget's size; the cursor argument is left at its default,
    // none. The PNG is encoded in memory first, so SaveWhole gets the finished bytes.
    RenderChart(Rows(), size()).save(&buffer, "PNG");
    return SaveWhole(path, png);
}

QMenu* ChartView::ContextMenu() {
    auto* menu = new QMenu(this);
    // popup returns at once, so the menu has to outlive the call that opened it; it deletes itself
    // on closing, and a caller must not keep the pointer beyond that.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    AddCommands(menu, form::kChartMenu, Rows(), this, [this](form::CommandId id) { RunCommand(id); });
    return menu;
}

void ChartView::RunCommand(form::CommandId command) {
    if (command == form::CommandId::SaveImage)
        AskAndSaveImage();
    else
        RunScheduleCommand(this, command, Rows());
}

void ChartView::AskAndSaveImage() {
    const QString path = AskSavePath(this, FromUtf8(form::text::kSaveImageTitle), FromUtf8(form::text::kImageFileName),
                                     FromUtf8(form::text::kImageFileType));
    if (path.isEmpty()) return;
    // A value here is the reason for a failure; an empty optional means the file was written, and
    // nothing is shown.
    if (const auto reason = SaveImage(path))
        ShowDialog(window(), form::kInformation, window()->windowTitle(),
                   std::string(form::text::kSaveFailed) + reason->toStdString());
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 255, 255));
    PaintChart(painter, chart_.Base());
    PaintChart(painter, chart_.Overlay());
    if (hasFocus() && !chart_.Cursor()) {
        // Where the keyboard is: a dotted frame round the plot until a period is chosen.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        const auto& plot = chart_.Base().plot;
        // Two pixels outside the plot on each side: a plot at left 40 and 700 wide gets a frame at
        // 38, 704 wide.
        painter.drawRect(QRectF(plot.left, plot.top, plot.width, plot.height).adjusted(-2, -2, 2, 2));
    }
}

void ChartView::resizeEvent(QResizeEvent* event) {
    chart_.Resize(width(), height(), ChartMeasure());
    QWidget::resizeEvent(event);
}

void ChartView::keyPressEvent(QKeyEvent* event) {
    // A key held with Shift, Ctrl or another modifier is left to QWidget, which passes it on to
    // the parent. A plain chart key is consumed even when the cursor stays where it is.
    if (const auto key = ChartKeyOf(event->key()); key && event->modifiers() == Qt::NoModifier) {
        switch (chart_.Press(*key)) {
        case form::chart::KeyOutcome::CursorChanged: CursorChanged(); break;
        case form::chart::KeyOutcome::Close: window()->close(); break;
        case form::chart::KeyOutcome::Unchanged: break;
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    if (chart_.PointerAt(event->position().x())) CursorChanged();
    QWidget::mouseMoveEvent(event);
}

void ChartView::contextMenuEvent(QContextMenuEvent* event) { ContextMenu()->popup(event->globalPos()); }

ChartWindow::ChartWindow(const form::ScheduleRows& rows) : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("chartWindow"));
    setWindowTitle(FromUtf8(form::chart::kAccessibleName));
    // Closing the main window still ends the program while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new ChartView(rows, this);
    layout->addWidget(view_);
    resize(kFirstSize);
}

void ChartWindow::ShowBeside(const QWidget& main) {
    // Closing only hides the window, so the next call places it anew; one still open keeps the
    // place the user gave it.
    if (!isVisible()) {
        MoveBeside(*this, main);
        show();
    }
    raise();
    activateWindow();
    view_->setFocus(Qt::OtherFocusReason);
}

}  // namespace qtui
