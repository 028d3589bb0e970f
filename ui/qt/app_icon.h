#pragma once
// The application icon (the Windows build's "MAINICON"): one picture in the sizes
// 16, 32, 48, 64, 128 and 256 pixels, compiled into the program as a resource.

#include <QIcon>

namespace qtui {

QIcon ApplicationIcon();

}  // namespace qtui
