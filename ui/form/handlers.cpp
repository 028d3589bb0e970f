#include "form/handlers.h"

#include "core/aux_calculator.h"
#include "core/savings.h"

namespace form {
namespace {

// The schedule's output goes to Memo1 and its warnings to the information message.
class Memo1Output final : public core::SavingsOutput {
public:
    explicit Memo1Output(FormView& view) : view_(view) {}
    void Clear() override { view_.ClearLines(ControlId::Memo1); }
    void AddLine(std::string line) override { view_.AddLine(ControlId::Memo1, std::move(line)); }
    void ShowMessage(std::string_view text) override { view_.ShowMessage(text); }

private:
    FormView& view_;
};

}  // namespace

void FormCreate(FormView& view, const core::FormatSettings&) {
    view.ClearLines(ControlId::Memo1);
    view.ClearLines(ControlId::Memo2);
}

void Button1Click(FormView& view, const core::FormatSettings& settings) {
    Memo1Output output(view);
    const std::string deposit = view.Text(ControlId::Edit1);
    const std::string rate = view.Text(ControlId::Edit2);
    const std::string period = view.Text(ControlId::ComboBox1);
    const std::string count = view.Text(ControlId::Edit3);
    core::ComputeSavings({deposit, rate, period, count}, settings, output);
}

void Button2Click(FormView& view, const core::FormatSettings& settings) {
    const std::string left = view.Text(ControlId::Edit4);
    const std::string right = view.Text(ControlId::Edit5);
    const std::string operation = view.Text(ControlId::ComboBox2);
    const std::string shown = view.Text(ControlId::Memo2);
    if (auto result = core::ComputeAux({left, right, operation, shown}, settings))
        view.SetText(ControlId::Memo2, *result);
}

}  // namespace form
