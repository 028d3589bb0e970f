/*
 * Supplies the placement rule with frame margins and screen areas, and applies its result to
 * secondary windows.
 */
#include "qt/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "form/form1_layout.h"

namespace qtui {

// QRect's right and bottom are left + width - 1 and top + height - 1; the -1 cancels out in the
// difference. A client from 104 to 703 in a frame from 100 to 707 has 4 on each side.
form::placement::Margins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

void MoveBeside(QWidget& window, const QWidget& main) {
    const QScreen* screen = main.screen();
    if (!screen) return;
    // Until the window has been shown its frame is unknown: the main window's,
    // on the same desktop, stands in for it.
    form::placement::Margins frame = FrameMargins(window);
    if (frame == form::placement::Margins{}) frame = FrameMargins(main);
    // The rule places whole frames: a client 600 wide with margins of 4 counts as 608.
    const form::placement::Size frameSize{window.width() + frame.left + frame.right,
                                          window.height() + frame.top + frame.bottom};
    const form::placement::Point at =
        form::placement::PlaceBesideMain(frameSize, ToPlacementRect(main.frameGeometry()),
                                         {main.geometry().x(), main.geometry().y()},
                                         ToPlacementRect(screen->availableGeometry()));
    window.move(at.x, at.y);  // the frame's top-left corner
}

QScreen* DescribedScreen() {
    // screenAt gives null when the point lies on no screen, for instance after a monitor was
    // removed.
    if (QScreen* screen = QGuiApplication::screenAt(QPoint(form::kWindow.left, form::kWindow.top))) return screen;
    return QGuiApplication::primaryScreen();
}

}  // namespace qtui
