/*
 * Keeps a laid-out base picture and a separate cursor overlay in step: new sizes or rows rebuild
 * both, a cursor move the overlay alone. Keys and pointer both go through SetCursor, whose result
 * tells the caller whether anything changed.
 */
#include "form/chart_view.h"

namespace form::chart {

void View::Resize(double width, double height, const MeasureText& measure) {
    picture_ = Layout(rows_, width, height, measure);
    PlaceCursor();
}

bool View::RowsChanged(double width, double height, const MeasureText& measure) {
    const bool hadCursor = cursor_.has_value();
    // Dropped before Resize, so that PlaceCursor doesn't pair an old period with the new rows.
    cursor_.reset();
    Resize(width, height, measure);
    return hadCursor;
}

bool View::SetCursor(std::optional<std::size_t> period) {
    if (period == cursor_) return false;
    cursor_ = period;
    PlaceCursor();
    return true;
}

KeyOutcome View::Press(Key key) {
    CursorKey move{};
    switch (key) {
    case Key::Escape: return KeyOutcome::Close;
    case Key::Left: move = CursorKey::Left; break;
    case Key::Right: move = CursorKey::Right; break;
    case Key::Home: move = CursorKey::Home; break;
    case Key::End: move = CursorKey::End; break;
    case Key::PageUp: move = CursorKey::PageUp; break;
    case Key::PageDown: move = CursorKey::PageDown; break;
    }
    // With 60 periods and no cursor, Left chooses 60 and Right 1; Right at 60 gives 60 again,
    // hence Unchanged.
    return SetCursor(MoveCursor(cursor_, move, rows_.Periods())) ? KeyOutcome::CursorChanged : KeyOutcome::Unchanged;
}

bool View::PointerAt(double x) {
    const auto period = PeriodAt(picture_, x);
    return period && SetCursor(period);
}

std::string View::Readout() const {
    return cursor_ && *cursor_ <= rows_.Periods() ? PeriodReadout(rows_, *cursor_) : std::string();
}

void View::PlaceCursor() { overlay_ = cursor_ ? CursorOverlay(picture_, rows_, *cursor_) : Picture{}; }

}  // namespace form::chart
