// Speed of the window: from a click on "Prepočítaj" until Memo1 holds every line
// and has been painted, for the default 60 periods and for the largest count;
// and from a click with a long invalid deposit until the error dialog has
// painted the text that quotes it. Runs on a real display (xcb, e.g. under Xvfb).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "qt/dialogs.h"
#include "qt/tform1_qt.h"
#include "spread.h"

namespace {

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

// Watches for the error dialog's first paint of its text; once that is on the
// screen, it notes the time and the dialog's size, and answers OK.
class ErrorDialogWatch final : public QObject {
public:
    ErrorDialogWatch() { qApp->installEventFilter(this); }
    ~ErrorDialogWatch() override { qApp->removeEventFilter(this); }

    void Start() {
        shownAfter_ = -1;
        clock_.start();
    }
    double Seconds() const { return shownAfter_; }
    QSize DialogSize() const { return dialogSize_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || shownAfter_ >= 0) return false;
        auto* dialog = qobject_cast<qtui::MessageDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || watched != dialog->textBox()->viewport()) return false;
        // Queued: it runs once this paint has been drawn and put on the screen.
        QTimer::singleShot(0, dialog, [this, dialog] {
            shownAfter_ = static_cast<double>(clock_.nsecsElapsed()) * 1e-9;
            dialogSize_ = dialog->frameGeometry().size();
            dialog->accept();
        });
        shownAfter_ = 0;  // seen; the time follows
        return false;
    }

private:
    QElapsedTimer clock_;
    double shownAfter_ = -1;
    QSize dialogSize_;
};

void BM_ClickToErrorDialog(benchmark::State& state) {
    const auto form = ShownWindow();
    // Digits with a letter at the end: an invalid deposit, quoted whole in the message.
    const auto length = static_cast<qsizetype>(state.range(0));
    form->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QString(length - 1, QLatin1Char('7')) + 'x');
    QCoreApplication::processEvents();  // the field lays out and paints its text once, as after a paste
    auto* button = form->findChild<QPushButton*>(QStringLiteral("Button1"));
    ErrorDialogWatch watch;
    for (auto _ : state) {
        watch.Start();
        QTest::mouseClick(button, Qt::LeftButton);  // returns once the dialog is answered
        if (watch.Seconds() <= 0) {
            state.SkipWithError("the error dialog was not painted");
            break;
        }
        state.SetIterationTime(watch.Seconds());
    }
    const QSize size = watch.DialogSize();
    state.SetLabel("dialog " + std::to_string(size.width()) + " x " + std::to_string(size.height()));
}
BENCHMARK(BM_ClickToErrorDialog)
    ->Arg(1 << 10)
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Apply(WithSpread);

}  // namespace
