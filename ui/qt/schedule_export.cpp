#include "qt/schedule_export.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>

#include "form/chart.h"
#include "form/form1_layout.h"
#include "form/print_layout.h"
#include "form/schedule_table.h"
#include "form/texts.h"
#include "qt/chart_painter.h"
#include "qt/controls.h"
#include "qt/dialogs.h"
#include "qt/utf8.h"

namespace qtui {
namespace {

void Tell(QWidget* parent, const QString& text) {
    ShowDialog(parent->window(), form::kInformation, QGuiApplication::applicationDisplayName(), text.toStdString());
}

QFont PrintFont(double pixelSize, bool bold) {
    QFont font(WindowFont().family());
    font.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
    font.setBold(bold);
    return font;
}

}  // namespace

bool RunScheduleCommand(QWidget* parent, form::CommandId command, const form::ScheduleRows& rows) {
    switch (command) {
    case form::CommandId::CopyTable: CopyTable(rows); return true;
    case form::CommandId::SaveCsv: AskAndSaveCsv(parent, rows); return true;
    case form::CommandId::Print: AskAndPrint(parent, rows); return true;
    default: return false;
    }
}

void CopyTable(const form::ScheduleRows& rows) {
    QGuiApplication::clipboard()->setText(FromUtf8(form::TabSeparated(form::BuildTable(rows))));
}

std::optional<QString> SaveWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

void AskAndSaveCsv(QWidget* parent, const form::ScheduleRows& rows) {
    const QString path = QFileDialog::getSaveFileName(parent, FromUtf8(form::text::kSaveCsvTitle),
                                                      FromUtf8(form::text::kCsvFileName), FromUtf8(form::text::kCsvFileType));
    if (path.isEmpty()) return;
    const std::string csv = form::Csv(form::BuildTable(rows), rows.settings);
    if (const auto reason = SaveWhole(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size()))))
        Tell(parent, FromUtf8(form::text::kSaveFailed) + *reason);
}

int PrintSchedule(QPrinter& printer, const form::ScheduleRows& rows) {
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    // The pages' layout is in units of 1/96 inch, whatever the printer's resolution.
    const double scale = printer.resolution() / form::print::kUnitsPerInch;
    painter.scale(scale, scale);
    const QRectF paint = printer.pageLayout().paintRectPixels(printer.resolution());
    const form::print::Document document = form::print::Paginate(rows, paint.width() / scale, paint.height() / scale);
    for (int number = 1; number <= document.pages; ++number) {
        if (number > 1) printer.newPage();
        const form::print::Page page = form::print::LayoutPage(document, number);
        const auto drawText = [&](const form::print::Text& text) {
            painter.setPen(Qt::black);
            painter.setFont(PrintFont(text.pixelSize, text.bold));
            const QRectF box(text.box.left, text.box.top, text.box.width, text.box.height);
            painter.drawText(box, AlignmentOf(text.align) | Qt::AlignVCenter | Qt::TextDontClip, FromUtf8(text.text));
        };
        // In reading order: the heading, the chart, the table, the footer.
        for (std::size_t i = 0; i < page.textsBeforeChart; ++i) drawText(page.texts[i]);
        if (page.hasChart) {
            const form::chart::Rect& area = document.chart;
            painter.save();
            painter.translate(area.left, area.top);
            PaintChart(painter, form::chart::Layout(rows, area.width, area.height, ChartMeasure()));
            painter.restore();
        }
        painter.setPen(Qt::black);
        for (const form::print::Rule& rule : page.rules)
            painter.drawLine(QPointF(rule.from.x, rule.from.y), QPointF(rule.to.x, rule.to.y));
        for (std::size_t i = page.textsBeforeChart; i < page.texts.size(); ++i) drawText(page.texts[i]);
    }
    painter.end();
    return document.pages;
}

void AskAndPrint(QWidget* parent, const form::ScheduleRows& rows) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(FromUtf8(form::kWindow.caption));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    PrintSchedule(printer, rows);
}

}  // namespace qtui
