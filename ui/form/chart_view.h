#pragma once
// The chart window's content apart from any toolkit: the picture laid out for
// the drawing area, the chosen period (the cursor) and its readout, and what the
// keys and the pointer do to it. A layer forwards its size, its keys and its
// pointer, paints Base() and then Overlay(), and tells screen readers of the
// readout when a call says the cursor changed.

#include <cstddef>
#include <optional>
#include <string>

#include "form/chart.h"
#include "form/schedule_rows.h"

namespace form::chart {

// The keys the chart answers, unmodified: Left and Right by one period, Home and
// End to the ends, PageUp and PageDown by a tenth, Escape to close the window.
enum class Key { Left, Right, Home, End, PageUp, PageDown, Escape };

enum class KeyOutcome {
    Unchanged,      // the cursor stays where it was
    CursorChanged,  // repaint the overlay and announce the readout
    Close,          // the window goes
};

class View {
public:
    // rows: the main window's, which outlive the view.
    explicit View(const ScheduleRows& rows) : rows_(rows) {}

    // Lays the chart out for a drawing area of width × height, keeping the cursor.
    void Resize(double width, double height, const MeasureText& measure);

    // The rows changed (a click on "Prepočítaj"): the cursor goes, and the chart
    // is laid out again for the area. Returns whether a cursor went.
    bool RowsChanged(double width, double height, const MeasureText& measure);

    std::optional<std::size_t> Cursor() const { return cursor_; }
    // Chooses a period, or none; returns whether that changed the cursor.
    bool SetCursor(std::optional<std::size_t> period);

    KeyOutcome Press(Key key);
    // The pointer at x over the drawing area chooses the period nearest to it;
    // returns whether that changed the cursor.
    bool PointerAt(double x);

    // The chosen period's three amounts; empty without one.
    std::string Readout() const;

    const Picture& Base() const { return picture_; }  // without the cursor
    const Picture& Overlay() const { return overlay_; }  // the cursor's line and readout, if any
    const ScheduleRows& Rows() const { return rows_; }

private:
    void PlaceCursor();

    const ScheduleRows& rows_;
    Picture picture_;
    Picture overlay_;
    std::optional<std::size_t> cursor_;
};

}  // namespace form::chart
