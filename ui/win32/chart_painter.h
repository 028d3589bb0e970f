#pragma once
// The chart's primitives (form/chart.h) drawn on a device context: on the chart
// window, into an image, onto a printed page. Nothing is decided here.

#include <windows.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "form/chart.h"
#include "form/schedule_rows.h"

namespace win32 {

// Draws the chart of rows to fill area on dc, with the window's font family.
void DrawChart(HDC dc, const RECT& area, const form::ScheduleRows& rows);

// The chart's text measured in the window's font family, as it is drawn.
form::chart::MeasureText ChartMeasure();

// Draws picture on dc with the picture's top left corner at origin, over what is
// there (the caller fills the background).
void PaintPicture(HDC dc, POINT origin, const form::chart::Picture& picture);

// The chart of rows, width × height pixels on white, as the bytes of a PNG file;
// nothing when the image could not be made.
std::optional<std::vector<unsigned char>> ChartPng(const form::ScheduleRows& rows, int width, int height,
                                                   std::optional<std::size_t> cursor = std::nullopt);

}  // namespace win32
