#include "qt/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "form/form1_layout.h"

namespace qtui {

form::placement::Margins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

QScreen* DescribedScreen() {
    if (QScreen* screen = QGuiApplication::screenAt(QPoint(form::kWindow.left, form::kWindow.top))) return screen;
    return QGuiApplication::primaryScreen();
}

}  // namespace qtui
