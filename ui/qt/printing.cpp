#include "qt/printing.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "form/chart.h"
#include "form/form1_layout.h"
#include "form/print_layout.h"
#include "form/texts.h"
#include "qt/chart_painter.h"
#include "qt/controls.h"
#include "qt/utf8.h"

namespace qtui {
namespace {

QFont PrintFont(double pixelSize, bool bold) {
    QFont font(WindowFont().family());
    font.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
    font.setBold(bold);
    // As wide on paper as measured: glyphs not fitted to a screen's pixels.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Sets painter to the layout's units, 1/96 inch whatever the resolution, its
// origin where the layout puts the document on the paper (the device's own is
// the printable area's corner); the document's size in those units.
QSizeF PlaceDocument(QPainter& painter, const QPagedPaintDevice& device) {
    const int resolution = device.logicalDpiX();
    const QPageLayout layout = device.pageLayout();
    const QRect paper = layout.fullRectPixels(resolution);
    const QRect paint = layout.paintRectPixels(resolution);
    const form::chart::Rect area = form::print::DocumentArea(
        paper.width(), paper.height(), {double(paint.x()), double(paint.y()), double(paint.width()), double(paint.height())},
        resolution / 25.4);
    const double scale = resolution / form::print::kUnitsPerInch;
    painter.translate(area.left - paint.x(), area.top - paint.y());
    painter.scale(scale, scale);
    return {area.width / scale, area.height / scale};
}

void DrawText(QPainter& painter, const form::print::Text& text) {
    painter.setPen(Qt::black);
    painter.setFont(PrintFont(text.pixelSize, text.bold));
    const QRectF box(text.box.left, text.box.top, text.box.width, text.box.height);
    painter.drawText(box, AlignmentOf(text.align) | Qt::AlignVCenter | Qt::TextDontClip, FromUtf8(text.text));
}

void DrawPage(QPainter& painter, const form::print::Document& document, const form::ScheduleRows& rows, int number) {
    const form::print::Page page = form::print::LayoutPage(document, number);
    // In reading order: the heading, the chart, the table, the footer.
    for (std::size_t i = 0; i < page.textsBeforeChart; ++i) DrawText(painter, page.texts[i]);
    if (page.hasChart) {
        const form::chart::Rect& area = document.chart;
        painter.save();
        painter.translate(area.left, area.top);
        PaintChart(painter, form::chart::Layout(rows, area.width, area.height, ChartMeasure()));
        painter.restore();
    }
    // Flat ends: the default square ones reach past the rule's ends into the paper's margin.
    QPen rulePen(Qt::black);
    rulePen.setCapStyle(Qt::FlatCap);
    painter.setPen(rulePen);
    for (const form::print::Rule& rule : page.rules)
        painter.drawLine(QPointF(rule.from.x, rule.from.y), QPointF(rule.to.x, rule.to.y));
    for (std::size_t i = page.textsBeforeChart; i < page.texts.size(); ++i) DrawText(painter, page.texts[i]);
}

}  // namespace

// Widths as the printer draws them: a scaled painter places the font's outlines
// unhinted, which a large size measures best.
form::print::MeasureText PrintMeasure() {
    return [](std::string_view text, double pixelSize, bool bold) {
        constexpr double kLarge = 16;
        return QFontMetricsF(PrintFont(pixelSize * kLarge, bold)).horizontalAdvance(FromUtf8(text)) / kLarge;
    };
}

int PrintSchedule(QPagedPaintDevice& device, const form::ScheduleRows& rows) {
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    const QSizeF size = PlaceDocument(painter, device);
    const form::print::Document document = form::print::Paginate(rows, size.width(), size.height(), PrintMeasure());
    for (int number = 1; number <= document.pages; ++number) {
        if (number > 1) device.newPage();
        DrawPage(painter, document, rows, number);
    }
    if (!painter.end()) return 0;
    return document.pages;
}

std::optional<QString> Print(QPrinter& printer, const form::ScheduleRows& rows, const WriteBytes& write) {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // The printer would write its file as it goes, over an old one and into a
        // disk that fills up, and say nothing: the pages are made in memory first.
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            writer.setPageLayout(printer.pageLayout());
            writer.setResolution(printer.resolution());
            writer.setTitle(printer.docName());
            writer.setCreator(printer.creator());
            if (PrintSchedule(writer, rows) == 0) return FromUtf8(form::text::kPrinterFailed);
        }
        return SaveWhole(printer.outputFileName(), pdf.data(), write);
    }
    if (PrintSchedule(printer, rows) == 0 || printer.printerState() == QPrinter::Error)
        return FromUtf8(form::text::kPrinterFailed);
    return std::nullopt;
}

std::optional<QString> AskAndPrint(QWidget* parent, const form::ScheduleRows& rows) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(FromUtf8(form::kWindow.caption));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return Print(printer, rows);
}

}  // namespace qtui
