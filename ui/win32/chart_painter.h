#pragma once
// The chart's primitives (form/chart.h) drawn on a device context: on the chart
// window, into an image, onto a printed page. Nothing is decided here.

#include <windows.h>

#include "form/chart.h"
#include "form/schedule_rows.h"

namespace win32 {

// Draws the chart of rows to fill area on dc, with the window's font family.
void DrawChart(HDC dc, const RECT& area, const form::ScheduleRows& rows);

}  // namespace win32
