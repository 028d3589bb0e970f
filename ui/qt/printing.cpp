#include "qt/schedule_export.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>

#include "form/chart.h"
#include "form/form1_layout.h"
#include "form/print_layout.h"
#include "form/schedule_table.h"
#include "form/texts.h"
#include "form/write_fault.h"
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
    // As wide on paper as measured: glyphs not fitted to a screen's pixels.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Widths as the printer draws them: a scaled painter places the font's outlines
// unhinted, which a large size measures best.
form::print::MeasureText PrintMeasure() {
    return [](std::string_view text, double pixelSize, bool bold) {
        constexpr double kLarge = 16;
        return QFontMetricsF(PrintFont(pixelSize * kLarge, bold)).horizontalAdvance(FromUtf8(text)) / kLarge;
    };
}

// The reason of a failure whose system error was error (errno) and text systemText.
QString Reason(int error, const QString& systemText) {
    return FromUtf8(form::WriteFailureReason(form::FaultOfErrno(error), systemText.toStdString()));
}

// Where a file cannot be made because its folder is missing, the system's error
// may say so in other words, or an earlier look-up's error may have stayed behind.
QString OpenReason(const QString& path, int error, const QString& systemText) {
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return FromUtf8(form::WriteFailureReason(form::WriteFault::MissingFolder, {}));
    const form::WriteFault fault = form::FaultOfErrno(error);
    return FromUtf8(form::WriteFailureReason(fault == form::WriteFault::MissingFolder ? form::WriteFault::Other : fault,
                                             systemText.toStdString()));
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

qint64 WriteAll(QIODevice& file, const QByteArray& bytes) { return file.write(bytes); }

std::optional<QString> SaveWhole(const QString& path, const QByteArray& bytes, const WriteBytes& write) {
    // The administrator could replace it, but it is read-only to them too.
    const QFileInfo existing(path);
    constexpr QFile::Permissions kWritable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (existing.isFile() && (existing.permissions() & kWritable) == 0)
        return FromUtf8(form::WriteFailureReason(form::WriteFault::ReadOnlyFile, {}));
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) return OpenReason(path, errno, file.errorString());
    // A short write sets no error of the file's (its text is "Unknown error"):
    // errno tells why, a full disk as a rule.
    errno = 0;
    if (write(file, bytes) != bytes.size()) {
        const QString reason = Reason(errno != 0 ? errno : ENOSPC, file.errorString());
        file.cancelWriting();
        return reason;
    }
    errno = 0;
    if (!file.commit()) return Reason(errno, file.errorString());
    return std::nullopt;
}

QString AskSavePath(QWidget* parent, const QString& title, const QString& name, const QString& filter) {
    QFileDialog dialog(parent, title, name, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setLabelText(QFileDialog::Accept, FromUtf8(form::text::kSaveButton));
    dialog.setLabelText(QFileDialog::Reject, FromUtf8(form::text::kCancelButton));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

void AskAndSaveCsv(QWidget* parent, const form::ScheduleRows& rows) {
    const QString path = AskSavePath(parent, FromUtf8(form::text::kSaveCsvTitle), FromUtf8(form::text::kCsvFileName),
                                     FromUtf8(form::text::kCsvFileType));
    if (path.isEmpty()) return;
    const std::string csv = form::Csv(form::BuildTable(rows), rows.settings);
    if (const auto reason = SaveWhole(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size()))))
        Tell(parent, FromUtf8(form::text::kSaveFailed) + *reason);
}

int PrintSchedule(QPagedPaintDevice& device, const form::ScheduleRows& rows) {
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    // The painter's origin is the printable area's corner; the document stands
    // where the layout puts it on the paper, in units of 1/96 inch whatever the
    // resolution.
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
    const form::print::Document document =
        form::print::Paginate(rows, area.width / scale, area.height / scale, PrintMeasure());
    for (int number = 1; number <= document.pages; ++number) {
        if (number > 1) device.newPage();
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

void AskAndPrint(QWidget* parent, const form::ScheduleRows& rows) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(FromUtf8(form::kWindow.caption));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    if (const auto reason = Print(printer, rows)) Tell(parent, FromUtf8(form::text::kPrintFailed) + *reason);
}

}  // namespace qtui
