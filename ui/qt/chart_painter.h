#pragma once
// The chart's primitives (form/chart.h) drawn with QPainter: on the chart
// window, into an image, onto a printed page. Nothing is decided here.

#include <QFont>
#include <QImage>
#include <QSize>
#include <optional>

#include "form/chart.h"

class QPainter;

namespace qtui {

// Where a text of the chart or of a printed page stands in its box, across.
Qt::Alignment AlignmentOf(form::chart::Align align);

// The chart's font (the window's family) measured by Qt.
form::chart::MeasureText ChartMeasure();

// Draws picture with its top left corner at the painter's origin.
void PaintChart(QPainter& painter, const form::chart::Picture& picture);

// The chart of rows as an image of the given size, on white.
QImage RenderChart(const form::ScheduleRows& rows, QSize size, std::optional<std::size_t> cursor = std::nullopt);

}  // namespace qtui
