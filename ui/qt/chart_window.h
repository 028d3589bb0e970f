#pragma once
// The window "Graf sporenia": the chart of the last schedule in a resizable,
// maximisable window of its own beside the main one, not modal. It draws what
// form::chart::Layout returns for its size; a keyboard cursor (Left/Right,
// Home/End, PageUp/PageDown) or the pointer chooses a period, whose readout is
// drawn and announced to screen readers. Escape closes it; its context menu
// saves the chart as a PNG picture.

#include <QWidget>
#include <optional>

#include "form/chart_view.h"
#include "form/commands.h"

class QMenu;

namespace qtui {

// The chart itself, the window's one child: focusable, with the accessible name
// "Graf sporenia", a description giving the last period's amounts, and the
// readout as its accessible value.
class ChartView final : public QWidget {
    Q_OBJECT

public:
    ChartView(const form::ScheduleRows& rows, QWidget* parent);

    // The rows changed (a click on "Prepočítaj"): the cursor goes, all is laid out again.
    void RowsChanged();

    std::optional<std::size_t> Cursor() const { return chart_.Cursor(); }
    void SetCursor(std::optional<std::size_t> period);
    QString Readout() const;  // empty without a chosen period

    const form::chart::Picture& Picture() const { return chart_.Base(); }
    const form::ScheduleRows& Rows() const { return chart_.Rows(); }

    // Writes the chart as shown, without the cursor, to a PNG file; returns the
    // system's reason if that failed, and leaves no partial file under the name.
    std::optional<QString> SaveImage(const QString& path) const;

    // The context menu, built afresh each time.
    QMenu* ContextMenu();

signals:
    // The readout changed and was announced to screen readers (as the chart's
    // accessible value; Qt passes that on only while a screen reader listens).
    void readoutAnnounced(const QString& readout);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void CursorChanged();
    void RunCommand(form::CommandId command);
    void AskAndSaveImage();

    form::chart::View chart_;
};

class ChartWindow final : public QWidget {
    Q_OBJECT

public:
    // rows: the main window's, which outlive this window.
    explicit ChartWindow(const form::ScheduleRows& rows);

    ChartView* View() const { return view_; }
    void RowsChanged() { view_->RowsChanged(); }

    // Shows the window beside main (or raises it if shown) and gives it the focus.
    void ShowBeside(const QWidget& main);

private:
    ChartView* view_;
};

}  // namespace qtui
