#pragma once
// The chart view's accessible object, which screen readers reach through COM:
// the system's standard one for the view's window, with the chart's name
// "Graf sporenia", the role of a chart, a description with the last period's
// three amounts, and the chosen period's readout as its value.

#include <windows.h>

namespace win32 {

class ChartWindow;
class ChartAccessible;

// The object for chart's view, made on the first question; nullptr if the
// system's standard object could not be had.
ChartAccessible* CreateChartAccessible(const ChartWindow* chart, HWND view);

// The answer to WM_GETOBJECT's wParam for the view's client area.
LRESULT AnswerGetObject(ChartAccessible* accessible, WPARAM wParam);

// The view is gone: the object only says so from now on, and is let go of.
void ReleaseChartAccessible(ChartAccessible*& accessible);

}  // namespace win32
