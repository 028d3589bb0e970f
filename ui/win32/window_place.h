#pragma once
// What the shared placement rule needs of Windows: a monitor's work area and a
// window's frame, as plain rectangles; and an owned window shown beside the main one.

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

// Brings an owned window forward beside the main window. Placed only when it is
// not on the screen yet and not maximised: once shown, it stays where the user
// put it. A minimised one is restored.
inline void ShowBesideMain(HWND own, HWND main) {
    if (!IsWindowVisible(own) && !IsZoomed(own)) {
        RECT mainFrame{};
        GetWindowRect(main, &mainFrame);
        POINT mainClient{0, 0};
        ClientToScreen(main, &mainClient);
        RECT frame{};
        GetWindowRect(own, &frame);
        const form::placement::Point at = form::placement::PlaceBesideMain(
            {frame.right - frame.left, frame.bottom - frame.top}, ToPlacementRect(mainFrame),
            {mainClient.x, mainClient.y}, WorkAreaOf(mainFrame));
        SetWindowPos(own, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(own, IsIconic(own) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(own);
    SetActiveWindow(own);
}

}  // namespace win32
