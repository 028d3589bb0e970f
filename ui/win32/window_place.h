#pragma once
// What the shared placement rule needs of Windows: a monitor's work area and a
// window's frame, as plain rectangles.

#include <windows.h>

#include "form/placement.h"

namespace win32 {

inline form::placement::Rect ToPlacementRect(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The work area (the screen without the taskbar) of the monitor that holds the
// most of the rectangle, or of the nearest one.
inline form::placement::Rect WorkAreaOf(const RECT& place) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST), &monitor)) return ToPlacementRect(monitor.rcWork);
    RECT desktop{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &desktop, 0);
    return ToPlacementRect(desktop);
}

}  // namespace win32
