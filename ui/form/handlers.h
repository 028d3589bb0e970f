#pragma once
// The window's behaviour, apart from any toolkit: the three event handlers of
// TForm1 and the table that binds the buttons to them. A window layer implements
// FormView over its widgets (through form::BufferedView) and runs every handler
// through form::RunHandler.

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "form/form1_layout.h"
#include "form/schedule_rows.h"

namespace form {

// What the handlers need of the window.
class FormView {
public:
    virtual ~FormView() = default;
    virtual std::string Text(ControlId id) const = 0;  // complete UTF-8 text
    virtual void ClearLines(ControlId memo) = 0;
    virtual void AddLine(ControlId memo, std::string line) = 0;
    virtual void SetText(ControlId memo, const std::string& text) = 0;
    virtual void ShowMessage(std::string_view text) = 0;

    // The schedule's numbers beside Memo1's lines; a view without a chart or a
    // table ignores them. A click starts afresh with its typed inputs, hands over
    // each period's balance before its line, and counts the summary lines.
    virtual void StartSchedule(const ScheduleInputs& typed, const core::FormatSettings& settings) {
        (void)typed, (void)settings;
    }
    virtual void AddBalance(core::Number balance, core::Number deposit) { (void)balance, (void)deposit; }
    virtual void AddTotal() {}
};

// Every handler takes the window and the number formatting settings of its click.
using Handler = void (*)(FormView& view, const core::FormatSettings& settings);

void FormCreate(FormView& view, const core::FormatSettings& settings);
void Button1Click(FormView& view, const core::FormatSettings& settings);
void Button2Click(FormView& view, const core::FormatSettings& settings);

// The window's OnCreate and the buttons' OnClick bindings.
inline constexpr Handler kCreateHandler = &FormCreate;

struct ButtonBinding {
    ControlId button;
    Handler onClick;
};
inline constexpr std::array kButtonBindings = {
    ButtonBinding{ControlId::Button1, &Button1Click},
    ButtonBinding{ControlId::Button2, &Button2Click},
};

// Every push button of the description has its one binding.
constexpr bool EveryButtonIsBound() {
    for (const ControlLayout& c : kControls) {
        const auto bound = std::ranges::count(kButtonBindings, c.id, &ButtonBinding::button);
        if (bound != (c.kind == ControlKind::Button ? 1 : 0)) return false;
    }
    return true;
}
static_assert(EveryButtonIsBound(), "each push button has one handler, nothing else has one");

// What a window takes from its surroundings; a test passes its own.
struct Surroundings {
    std::function<core::FormatSettings()> readFormatSettings;  // at creation and again on a locale change
    std::function<std::string()> executablePath;               // UTF-8; gives the dialogs' caption
};

}  // namespace form
