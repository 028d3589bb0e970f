#include "qt/schedule_export.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>

#include "form/chart.h"
#include "form/form1_layout.h"
#include "form/schedule_table.h"
#include "qt/chart_painter.h"
#include "qt/controls.h"
#include "qt/dialogs.h"
#include "qt/utf8.h"

namespace qtui {
namespace {

constexpr std::string_view kSaveFailed = "Súbor sa nepodarilo uložiť: ";

void Tell(QWidget* parent, const QString& text) {
    ShowDialog(parent->window(), form::kInformation, QGuiApplication::applicationDisplayName(), text.toStdString());
}

// The printed document, in units of 1/96 inch whatever the printer's resolution.
constexpr double kUnitsPerInch = 96;
constexpr double kCaptionSize = 18;
constexpr double kInputsSize = 13;
constexpr double kTableSize = 11;
constexpr double kRowHeight = 17;
constexpr double kFooterHeight = 24;
constexpr double kChartHeight = 380;
// The table's columns, as shares of the width: the period, then three amounts.
constexpr double kColumnShares[] = {0.16, 0.28, 0.28, 0.28};

QFont PrintFont(double pixelSize, bool bold = false) {
    QFont font(WindowFont().family());
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setBold(bold);
    return font;
}

// One line of the table: four cells (a header or a period), or a total's label
// and amount, or the gap before the totals.
struct TableLine {
    enum Kind { Period, Gap, Total } kind;
    std::size_t index;
};

void DrawCells(QPainter& painter, double y, double width, const std::array<QString, 4>& cells, int used) {
    double x = 0;
    for (int i = 0; i < 4; ++i) {
        const double w = width * kColumnShares[i];
        if (i < used) {
            // A total's label spans the period column and its amount stands under the balances.
            const Qt::Alignment align = (used == 2 && i == 0) ? Qt::AlignLeft : Qt::AlignRight;
            painter.drawText(QRectF(x, y, w - 8, kRowHeight), align | Qt::AlignVCenter | Qt::TextDontClip, cells[i]);
        }
        x += w;
    }
}

}  // namespace

void AddScheduleItems(QMenu* menu, QWidget* parent, const form::ScheduleRows& rows) {
    menu->addSeparator();
    const bool any = !rows.Empty();
    menu->addAction(QStringLiteral("Kopírovať ako tabuľku"), parent, [&rows] { CopyTable(rows); })->setEnabled(any);
    menu->addAction(QStringLiteral("Uložiť ako CSV…"), parent, [parent, &rows] { AskAndSaveCsv(parent, rows); })
        ->setEnabled(any);
    menu->addAction(QStringLiteral("Tlačiť…"), parent, [parent, &rows] { AskAndPrint(parent, rows); })->setEnabled(any);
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
    const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Uložiť ako CSV"), QStringLiteral("sporenie.csv"),
                                                      QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty()) return;
    const std::string csv = form::Csv(form::BuildTable(rows), rows.settings);
    if (const auto reason = SaveWhole(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size()))))
        Tell(parent, FromUtf8(kSaveFailed) + *reason);
}

int PrintSchedule(QPrinter& printer, const form::ScheduleRows& rows) {
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    const double scale = printer.resolution() / kUnitsPerInch;
    painter.scale(scale, scale);
    const QRectF paint = printer.pageLayout().paintRectPixels(printer.resolution());
    const double width = paint.width() / scale;
    const double height = paint.height() / scale;

    const form::ScheduleTable table = form::BuildTable(rows);
    std::vector<TableLine> lines;
    for (std::size_t i = 0; i < table.periods.size(); ++i) lines.push_back({TableLine::Period, i});
    if (!table.totals.empty()) lines.push_back({TableLine::Gap, 0});
    for (std::size_t i = 0; i < table.totals.size(); ++i) lines.push_back({TableLine::Total, i});

    // The first page holds the heading and the chart above its part of the table.
    const double chartHeight = std::min(kChartHeight, width * 0.6);
    const double firstTableTop = kCaptionSize * 1.6 + kInputsSize * 1.6 + 8 + chartHeight + 16;
    const auto capacity = [&](double top) {
        return std::max<std::size_t>(1, static_cast<std::size_t>((height - kFooterHeight - top - kRowHeight) / kRowHeight));
    };
    const std::size_t first = capacity(firstTableTop);
    const std::size_t later = capacity(0);
    const std::size_t rest = lines.size() > first ? lines.size() - first : 0;
    const int pages = 1 + static_cast<int>((rest + later - 1) / later);

    std::size_t next = 0;
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) printer.newPage();
        double y = 0;
        painter.setPen(Qt::black);
        if (page == 1) {
            painter.setFont(PrintFont(kCaptionSize, true));
            painter.drawText(QRectF(0, y, width, kCaptionSize * 1.6), Qt::AlignLeft | Qt::AlignVCenter,
                             FromUtf8(form::kWindow.caption));
            y += kCaptionSize * 1.6;
            painter.setFont(PrintFont(kInputsSize));
            painter.drawText(QRectF(0, y, width, kInputsSize * 1.6), Qt::AlignLeft | Qt::AlignVCenter,
                             FromUtf8(form::chart::Title(rows.typed)));
            y += kInputsSize * 1.6 + 8;
            painter.save();
            painter.translate(0, y);
            PaintChart(painter, form::chart::Layout(rows, width, chartHeight, ChartMeasure()));
            painter.restore();
            y = firstTableTop;
        }
        if (!lines.empty()) {
            painter.setFont(PrintFont(kTableSize, true));
            std::array<QString, 4> header;
            for (int i = 0; i < 4; ++i) header[i] = FromUtf8(form::ScheduleTable::kHeader[i]);
            DrawCells(painter, y, width, header, 4);
            y += kRowHeight;
            painter.drawLine(QPointF(0, y), QPointF(width, y));
            painter.setFont(PrintFont(kTableSize));
            const std::size_t count = page == 1 ? first : later;
            for (std::size_t k = 0; k < count && next < lines.size(); ++k, ++next) {
                const TableLine& line = lines[next];
                if (line.kind == TableLine::Period) {
                    const auto& row = table.periods[line.index];
                    DrawCells(painter, y, width,
                              {FromUtf8(row[0]), FromUtf8(row[1]), FromUtf8(row[2]), FromUtf8(row[3])}, 4);
                } else if (line.kind == TableLine::Total) {
                    const auto& [label, amount] = table.totals[line.index];
                    DrawCells(painter, y, width, {FromUtf8(label) + QLatin1Char(':'), FromUtf8(amount), {}, {}}, 2);
                }
                y += kRowHeight;
            }
        }
        painter.setFont(PrintFont(kTableSize));
        painter.drawText(QRectF(0, height - kFooterHeight, width, kFooterHeight), Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Strana %1 z %2").arg(page).arg(pages));
    }
    painter.end();
    return pages;
}

void AskAndPrint(QWidget* parent, const form::ScheduleRows& rows) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(FromUtf8(form::kWindow.caption));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    PrintSchedule(printer, rows);
}

}  // namespace qtui
