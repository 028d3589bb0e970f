/*
 * Draws a chart with QPainter from a finished layout. RenderChart has form::chart::Layout turn the
 * rows into a Picture, and PaintChart draws its areas, segments, polylines and texts in that
 * order, so later kinds cover earlier ones. The layout measures text through ChartMeasure, which
 * shares ChartFont with the drawing; a change of font there therefore reaches both.
 */
#include "qt/chart_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "qt/controls.h"
#include "qt/utf8.h"

namespace qtui {
namespace {

using form::chart::Ink;

QFont ChartFont(double pixelSize, bool bold) {
    QFont font(WindowFont().family());
    // Qt needs a whole pixel size above zero: 12.6 becomes 13, and 0.3 rounds to 0 and is raised
    // to 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    return font;
}

QColor ColourOf(Ink ink) {
    const form::chart::Rgba c = form::chart::Colour(ink);
    return QColor(c.r, c.g, c.b, c.a);
}

QPen PenFor(Ink ink, form::chart::Stroke stroke, double width) {
    // Flat caps end a line exactly at its end points and keep dashes from growing into their gaps.
    // Qt counts a dash pattern in pen widths, so a wider line gets longer dashes.
    QPen pen(ColourOf(ink), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    if (stroke == form::chart::Stroke::Dashed)
        pen.setDashPattern(QList<qreal>(std::begin(form::chart::kDashPattern), std::end(form::chart::kDashPattern)));
    return pen;
}

QPointF At(form::chart::Point p) { return {p.x, p.y}; }

}  // namespace

Qt::Alignment AlignmentOf(form::chart::Align align) {
    switch (align) {
    case form::chart::Align::Start: return Qt::AlignLeft;
    case form::chart::Align::Middle: return Qt::AlignHCenter;
    case form::chart::Align::End: return Qt::AlignRight;
    }
    // Reached only by a value outside the enumerators.
    return Qt::AlignLeft;
}

form::chart::MeasureText ChartMeasure() {
    return [](std::string_view text, double pixelSize) {
        return QFontMetricsF(ChartFont(pixelSize, false)).horizontalAdvance(FromUtf8(text));
    };
}

void PaintChart(QPainter& painter, const form::chart::Picture& picture) {
    // Paired with restore() at the end, so the caller's painter gets back its own pen, brush, font
    // and render hints.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Areas are filled without an outline; the lines drawn later set their own pens.
    painter.setPen(Qt::NoPen);
    for (const form::chart::Area& area : picture.areas) {
        QPolygonF outline;
        outline.reserve(static_cast<qsizetype>(area.outline.size()));
        for (const form::chart::Point& p : area.outline) outline << At(p);
        painter.setBrush(ColourOf(area.ink));
        painter.drawPolygon(outline, Qt::OddEvenFill);
    }
    painter.setBrush(Qt::NoBrush);
    for (const form::chart::Segment& s : picture.segments) {
        painter.setPen(PenFor(s.ink, s.stroke, s.width));
        painter.drawLine(At(s.from), At(s.to));
    }
    for (const form::chart::Polyline& line : picture.polylines) {
        QPolygonF points;
        points.reserve(static_cast<qsizetype>(line.points.size()));
        for (const form::chart::Point& p : line.points) points << At(p);
        painter.setPen(PenFor(line.ink, line.stroke, line.width));
        painter.drawPolyline(points);
    }
    painter.setPen(ColourOf(Ink::Text));
    for (const form::chart::Text& t : picture.texts) {
        painter.setFont(ChartFont(t.pixelSize, t.bold));
        const QRectF box(t.box.left, t.box.top, t.box.width, t.box.height);
        // Text wider or taller than its box is still drawn in full, because the box only positions
        // it.
        painter.drawText(box, AlignmentOf(t.align) | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine,
                         FromUtf8(t.text));
    }
    painter.restore();
}

QImage RenderChart(const form::ScheduleRows& rows, QSize size, std::optional<std::size_t> cursor) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and PaintChart paints no background of its own.
    image.fill(ColourOf(Ink::Background));
    QPainter painter(&image);
    // The layout gets the image's own width and height, so one chart unit is one pixel.
    PaintChart(painter, form::chart::Layout(rows, size.width(), size.height(), ChartMeasure(), cursor));
    return image;
}

}  // namespace qtui
