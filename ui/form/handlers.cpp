/*
 * Connects the window's creation and its two button clicks to the core calculators. Button1Click
 * hands the typed texts to the savings computation, which pushes its results into the view through
 * Memo1Output, while Button2Click gets one optional result back and writes it itself. Nothing is
 * kept here between clicks; what lasts lives in the view.
 */
#include "form/handlers.h"

#include "core/aux_calculator.h"
#include "core/savings.h"

namespace form {
namespace {

// The schedule's output goes to Memo1 and its warnings to the information
// message; its numbers go to the view's schedule rows, and the summary lines
// are counted as the schedule says them.
class Memo1Output final : public core::SavingsOutput {
public:
    Memo1Output(FormView& view, const ScheduleInputs& typed, const core::FormatSettings& settings)
        : view_(view), typed_(typed), settings_(settings) {}
    // Lines and numbers restart together, so rows of two clicks never mix.
    void Clear() override {
        view_.ClearLines(ControlId::Memo1);
        view_.StartSchedule(typed_, settings_);
    }
    void AddBalance(core::Count, core::Number balance, core::Number deposit) override {
        view_.AddBalance(balance, deposit);
    }
    void AddLine(std::string line) override { view_.AddLine(ControlId::Memo1, std::move(line)); }
    void AddTotalLine(std::string line) override {
        view_.AddLine(ControlId::Memo1, std::move(line));
        view_.AddTotal();
    }
    void ShowMessage(std::string_view text) override { view_.ShowMessage(text); }

private:
    FormView& view_;
    // Held by reference: the inputs and settings must outlive this object, as Button1Click's do.
    const ScheduleInputs& typed_;
    const core::FormatSettings& settings_;
};

}  // namespace

// The layout fills the boxes with "Memo1" and "Memo2"; uncleared, the latter would reach
// ComputeAux as the shown result.
void FormCreate(FormView& view, const core::FormatSettings&) {
    view.ClearLines(ControlId::Memo1);
    view.ClearLines(ControlId::Memo2);
}

void Button1Click(FormView& view, const core::FormatSettings& settings) {
    const ScheduleInputs typed{view.Text(ControlId::Edit1), view.Text(ControlId::Edit2), view.Text(ControlId::ComboBox1),
                               view.Text(ControlId::Edit3)};
    Memo1Output output(view, typed, settings);
    core::ComputeSavings({typed.deposit, typed.rate, typed.period, typed.count}, settings, output);
}

void Button2Click(FormView& view, const core::FormatSettings& settings) {
    const std::string left = view.Text(ControlId::Edit4);
    const std::string right = view.Text(ControlId::Edit5);
    const std::string operation = view.Text(ControlId::ComboBox2);
    // Carries the previous result, which the user can type as "x".
    const std::string shown = view.Text(ControlId::Memo2);
    // Without a result, Memo2 keeps its text.
    if (auto result = core::ComputeAux({left, right, operation, shown}, settings))
        view.SetText(ControlId::Memo2, *result);
}

}  // namespace form
