#include "qt/chart_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QBuffer>
#include <QScreen>
#include <QVBoxLayout>

#include "form/texts.h"
#include "qt/chart_painter.h"
#include "qt/dialogs.h"
#include "qt/schedule_export.h"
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

QAccessibleInterface* ChartAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(ChartView::staticMetaObject.className()) && object->isWidgetType())
        return new ChartAccessible(static_cast<ChartView*>(object));
    return nullptr;
}

std::optional<form::chart::CursorKey> CursorKeyOf(int key) {
    using K = form::chart::CursorKey;
    switch (key) {
    case Qt::Key_Left: return K::Left;
    case Qt::Key_Right: return K::Right;
    case Qt::Key_Home: return K::Home;
    case Qt::Key_End: return K::End;
    case Qt::Key_PageUp: return K::PageUp;
    case Qt::Key_PageDown: return K::PageDown;
    default: return std::nullopt;
    }
}

}  // namespace

ChartView::ChartView(const form::ScheduleRows& rows, QWidget* parent) : QWidget(parent), rows_(rows) {
    static const bool factoryInstalled = (QAccessible::installFactory(&ChartAccessibleFactory), true);
    (void)factoryInstalled;
    setObjectName(QStringLiteral("chart"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(FromUtf8(form::chart::kAccessibleName));
    setMinimumSize(200, 150);
    RowsChanged();
}

void ChartView::RowsChanged() {
    cursor_.reset();
    overlay_ = {};
    setAccessibleDescription(FromUtf8(form::chart::Description(rows_)));
    LayOut();
    update();
}

void ChartView::LayOut() {
    picture_ = form::chart::Layout(rows_, width(), height(), ChartMeasure());
    overlay_ = cursor_ ? form::chart::CursorOverlay(picture_, rows_, *cursor_) : form::chart::Picture{};
}

QString ChartView::Readout() const {
    return cursor_ && *cursor_ <= rows_.Periods() ? FromUtf8(form::PeriodReadout(rows_, *cursor_)) : QString();
}

void ChartView::SetCursor(std::optional<std::size_t> period) {
    if (period == cursor_) return;
    cursor_ = period;
    overlay_ = cursor_ ? form::chart::CursorOverlay(picture_, rows_, *cursor_) : form::chart::Picture{};
    update();
    QAccessibleValueChangeEvent announce(this, Readout());
    QAccessible::updateAccessibility(&announce);
    emit readoutAnnounced(Readout());
}

std::optional<QString> ChartView::SaveImage(const QString& path) const {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    RenderChart(rows_, size()).save(&buffer, "PNG");
    return SaveWhole(path, png);
}

QMenu* ChartView::ContextMenu() {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("Uložiť ako obrázok…"), this, &ChartView::AskAndSaveImage)->setEnabled(!rows_.Empty());
    AddScheduleItems(menu, this, rows_);
    return menu;
}

void ChartView::AskAndSaveImage() {
    const QString path = AskSavePath(this, QStringLiteral("Uložiť ako obrázok"), QStringLiteral("graf-sporenia.png"),
                                     QStringLiteral("Obrázok PNG (*.png)"));
    if (path.isEmpty()) return;
    if (const auto reason = SaveImage(path))
        ShowDialog(window(), form::kInformation, window()->windowTitle(),
                   std::string(form::text::kSaveFailed) + reason->toStdString());
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 255, 255));
    PaintChart(painter, picture_);
    PaintChart(painter, overlay_);
    if (hasFocus() && !cursor_) {
        // Where the keyboard is: a dotted frame round the plot until a period is chosen.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        const auto& plot = picture_.plot;
        painter.drawRect(QRectF(plot.left, plot.top, plot.width, plot.height).adjusted(-2, -2, 2, 2));
    }
}

void ChartView::resizeEvent(QResizeEvent* event) {
    LayOut();
    QWidget::resizeEvent(event);
}

void ChartView::keyPressEvent(QKeyEvent* event) {
    if (const auto key = CursorKeyOf(event->key()); key && event->modifiers() == Qt::NoModifier) {
        SetCursor(form::chart::MoveCursor(cursor_, *key, rows_.Periods()));
        return;
    }
    QWidget::keyPressEvent(event);
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    if (const auto period = form::chart::PeriodAt(picture_, event->position().x())) SetCursor(period);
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
    if (!isVisible()) {
        if (const QScreen* screen = main.screen()) {
            // Until this window has been shown its frame is unknown: the main
            // window's, on the same desktop, stands in for it.
            form::placement::Margins frame = FrameMargins(*this);
            if (frame == form::placement::Margins{}) frame = FrameMargins(main);
            const form::placement::Size frameSize{width() + frame.left + frame.right, height() + frame.top + frame.bottom};
            const form::placement::Point at = form::placement::PlaceBesideMain(
                frameSize, ToPlacementRect(main.frameGeometry()), {main.geometry().x(), main.geometry().y()},
                ToPlacementRect(screen->availableGeometry()));
            move(at.x, at.y);  // the frame's top-left corner
        }
        show();
    }
    raise();
    activateWindow();
    view_->setFocus(Qt::OtherFocusReason);
}

void ChartWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace qtui
