#pragma once
// What the shared placement rule needs of Qt: a screen's work area and the
// frame round a window, as plain rectangles.

#include <QRect>

#include "form/placement.h"

class QScreen;
class QWidget;

namespace qtui {

inline form::placement::Rect ToPlacementRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The frame round the window's client area: nothing until the window is shown
// and its frame is known.
form::placement::Margins FrameMargins(const QWidget& window);

// Moves a window not yet shown beside main, by the shared rule, if main is on a screen.
void MoveBeside(QWidget& window, const QWidget& main);

// The screen holding the main window's described place, or the primary screen.
QScreen* DescribedScreen();

}  // namespace qtui
