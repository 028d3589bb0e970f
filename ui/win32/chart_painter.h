#pragma once
// The chart's primitives (form/chart.h) drawn on a device context: on the chart
// window, into an image, onto a printed page. Nothing is decided here.

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "form/chart.h"
#include "form/schedule_rows.h"

namespace win32 {

// The family the chart's texts ask for unless told otherwise: the message font's face.
std::wstring MessageFamily();

// The family the chart's texts are drawn in when they ask for family: that one if
// the imaging library makes fonts of it, else the generic sans-serif family, else
// the first installed family it makes fonts of; empty when there is none at all.
std::wstring ChartFontFamily(const std::wstring& family);

// Draws the chart of rows to fill area on dc.
void DrawChart(HDC dc, const RECT& area, const form::ScheduleRows& rows, const std::wstring& family = MessageFamily());

// The chart's text measured as it is drawn.
form::chart::MeasureText ChartMeasure(const std::wstring& family = MessageFamily());

// Draws picture on dc with the picture's top left corner at origin, over what is
// there (the caller fills the background).
void PaintPicture(HDC dc, POINT origin, const form::chart::Picture& picture,
                  const std::wstring& family = MessageFamily());

// The chart of rows, width × height pixels on white, as the bytes of a PNG file;
// nothing when the image could not be made.
std::optional<std::vector<unsigned char>> ChartPng(const form::ScheduleRows& rows, int width, int height,
                                                   std::optional<std::size_t> cursor = std::nullopt,
                                                   const std::wstring& family = MessageFamily());

}  // namespace win32
