// Speed of the window: from a click on "Prepočítaj" until Memo1 holds every line
// and has been painted, for the default 60 periods and for the largest count.
// Runs on a real display (xcb, e.g. under Xvfb).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "qt/tform1_qt.h"

namespace {

void WithSpread(benchmark::internal::Benchmark* b) {
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    b->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

std::unique_ptr<TForm1> ShownWindow() {
    form::Surroundings surroundings{[] { return core::FormatSettings{",", "\xC2\xA0"}; },
                                      [] { return std::string("sporenie"); }};
    auto form = std::make_unique<TForm1>(surroundings.readFormatSettings(), surroundings);
    form->show();
    (void)QTest::qWaitForWindowExposed(form.get());
    return form;
}

void BM_ClickToLines(benchmark::State& state) {
    const auto form = ShownWindow();
    form->findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(QString::number(state.range(0)));
    auto* button = form->findChild<QPushButton*>(QStringLiteral("Button1"));
    auto* memo = form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    for (auto _ : state) {
        QTest::mouseClick(button, Qt::LeftButton);  // the handler runs to its end inside
        QCoreApplication::processEvents();          // the box lays out and paints what it shows
    }
    if (memo->blockCount() != state.range(0) + 3) state.SkipWithError("Memo1 does not hold every line");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("items = period lines");
}
BENCHMARK(BM_ClickToLines)->Arg(60)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(WithSpread);

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
