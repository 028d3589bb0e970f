#pragma once
// The window's behaviour, apart from any toolkit: the three event handlers of
// TForm1 and the table that binds the buttons to them. A window layer implements
// FormView over its widgets (through form::BufferedView) and runs every handler
// through form::RunHandler.
//
// ui/form is what the Qt, Win32 and web layers share; they only move texts and
// draw. Its files:
//   form1_layout.h   the main window as data: controls, places, texts, tab order
//   handlers.h       its three handlers and the buttons' bindings (this file)
//   runner.h         RunHandler: runs a handler, buffers the boxes, hands back
//                    the error and what the click changed (Changes)
//   dialogs.h        the information message and the error dialog as data
//   schedule_rows.h  the last schedule's numbers beside Memo1's lines
//   schedule_table.h the schedule as a table: clipboard, CSV, printout
//   print_layout.h   the printed pages; print_summary.h the page's long prints
//   chart.h          the chart as primitives; chart_view.h its cursor and keys
//   commands.h       the teaching tools' commands: menus, buttons, shortcuts
//   placement.h      where a window goes on the screen
//   share_link.h     the page's link; typed_text.h the rules for typed texts
//                    shown or carried outside their fields
//   solver_form.h    the solver window "Úloha o sporení" and its handler
//   write_fault.h    why a file could not be written, in the user's words
//   texts.h          every text beyond the window's own
//
// A click on "Prepočítaj": the layer finds the button's binding in
// kButtonBindings and calls RunHandler(Button1Click, view, settings) with the
// format settings of that moment. Button1Click reads Edit1..Edit3 and ComboBox1
// through the view, core::ComputeSavings writes Memo1's lines (and each
// period's numbers into the view's ScheduleRows), the runner shows the buffered
// lines, then tells the layer through Changed() that the schedule changed, so
// that the chart and the table follow; an error comes back as the message the
// layer shows in the error dialog. Nothing here knows a widget.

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
