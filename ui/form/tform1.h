#pragma once
// The window's behaviour, apart from any toolkit: the three event handlers of
// TForm1 and the texts of the two dialogs. A window layer implements FormView
// over its widgets and calls the handlers; errors leave the handlers uncaught and
// go to the layer's one error presentation.

#include <string>
#include <string_view>

#include "core/number_text.h"
#include "form/form1_layout.h"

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
};

void FormCreate(FormView& view);
void Button1Click(FormView& view, const core::FormatSettings& settings);
void Button2Click(FormView& view, const core::FormatSettings& settings);

// The error dialog's text for an error message; lineBreak is what the toolkit's
// dialogs take as a line break.
std::string ErrorDialogText(std::string_view message, std::string_view lineBreak);

// The dialogs' caption: the executable's file name without its directory and
// without the part from its last full stop on.
std::string ApplicationTitle(std::string_view executablePath);

}  // namespace form
