// Speed of the chart "Graf sporenia": opening its window after a schedule of 60
// and of 100 000 periods until the chart has been painted, a repaint after each
// resize, and the geometry alone; the schedule's table written as CSV; and the
// printout laid out, and printed to a PDF file. Runs on a real display (xcb, e.g.
// under Xvfb).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "form/print_layout.h"
#include "form/schedule_table.h"
#include "qt/chart_painter.h"
#include "qt/chart_window.h"
#include "qt/printing.h"
#include "qt/tform1_qt.h"
#include "spread.h"

namespace {

// The main window after a click on "Prepočítaj" with the given number of periods.
std::unique_ptr<TForm1> WindowAfterClick(long periods) {
    form::Surroundings surroundings{[] { return core::FormatSettings{",", "\xC2\xA0"}; },
                                      [] { return std::string("sporenie"); }};
    auto form = std::make_unique<TForm1>(surroundings.readFormatSettings(), surroundings);
    form->show();
    (void)QTest::qWaitForWindowExposed(form.get());
    form->findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(QString::number(periods));
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    QCoreApplication::processEvents();
    return form;
}

// From creating the window to its chart painted on the screen.
void BM_OpenChart(benchmark::State& state) {
    const auto form = WindowAfterClick(state.range(0));
    if (form->Schedule().Periods() != static_cast<std::size_t>(state.range(0))) state.SkipWithError("no schedule");
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto window = std::make_unique<qtui::ChartWindow>(form->Schedule());
        window->ShowBeside(*form);
        (void)QTest::qWaitForWindowExposed(window.get());
        window->View()->repaint();
        QCoreApplication::processEvents();
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
        window.reset();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenChart)->Arg(60)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->Apply(WithSpread);

// One resize of the open window, the chart laid out again for the new size and painted.
void BM_ResizeAndRepaint(benchmark::State& state) {
    const auto form = WindowAfterClick(state.range(0));
    qtui::ChartWindow window(form->Schedule());
    window.ShowBeside(*form);
    (void)QTest::qWaitForWindowExposed(&window);
    const QSize sizes[] = {{800, 500}, {1200, 760}};
    int i = 0;
    for (auto _ : state) {
        window.resize(sizes[++i % 2]);
        QCoreApplication::processEvents();  // the resize reaches the chart
        window.View()->repaint();
    }
}
BENCHMARK(BM_ResizeAndRepaint)->Arg(60)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(WithSpread);

// The geometry alone, for a 1200 × 760 chart.
void BM_ChartLayout(benchmark::State& state) {
    const auto form = WindowAfterClick(state.range(0));
    const form::chart::MeasureText measure = qtui::ChartMeasure();
    for (auto _ : state) benchmark::DoNotOptimize(form::chart::Layout(form->Schedule(), 1200, 760, measure));
}
BENCHMARK(BM_ChartLayout)->Arg(60)->Arg(100000)->Unit(benchmark::kMillisecond)->Apply(WithSpread);

// The table of the schedule built from its rows and written as CSV text.
void BM_TableAsCsv(benchmark::State& state) {
    const auto form = WindowAfterClick(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string csv = form::Csv(form::BuildTable(form->Schedule()), core::FormatSettings{",", "\xC2\xA0"});
        bytes = csv.size();
        benchmark::DoNotOptimize(csv.data());
    }
    state.SetLabel(std::to_string(bytes) + " bytes");
}
BENCHMARK(BM_TableAsCsv)->Arg(60)->Arg(100000)->Unit(benchmark::kMillisecond)->Apply(WithSpread);

// The printout's pages laid out for A4 (less the 10 mm margins) in the printer's
// font: the table's columns sized to their widest texts, the lines shared out.
void BM_PrintLayout(benchmark::State& state) {
    const auto form = WindowAfterClick(state.range(0));
    const form::print::MeasureText measure = qtui::PrintMeasure();
    constexpr double kWidth = 190 / 25.4 * form::print::kUnitsPerInch;
    constexpr double kHeight = 277 / 25.4 * form::print::kUnitsPerInch;
    int pages = 0;
    for (auto _ : state) {
        const form::print::Document document = form::print::Paginate(form->Schedule(), kWidth, kHeight, measure);
        pages = document.pages;
        benchmark::DoNotOptimize(document.columns.data());
    }
    state.SetLabel(std::to_string(pages) + " pages");
}
BENCHMARK(BM_PrintLayout)->Arg(60)->Arg(100000)->Unit(benchmark::kMillisecond)->Apply(WithSpread);

// "Tlačiť…" to a PDF file on A4 at the printer's high resolution: the layout,
// every page drawn, the file written.
void BM_PrintToPdf(benchmark::State& state) {
    const auto form = WindowAfterClick(state.range(0));
    const QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(dir.filePath(QStringLiteral("sporenie.pdf")));
    for (auto _ : state)
        if (qtui::Print(printer, form->Schedule())) state.SkipWithError("not printed");
    state.SetLabel(std::to_string(QFileInfo(printer.outputFileName()).size()) + " bytes");
}
BENCHMARK(BM_PrintToPdf)->Arg(60)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(WithSpread);

}  // namespace
