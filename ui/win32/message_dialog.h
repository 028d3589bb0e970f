#pragma once
// The dialogs of form/dialogs.h as the program's own modal dialogs. The window
// shows them through a DialogFunction, which tests replace to see what would be
// shown and to give an answer.

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "form/dialogs.h"

namespace win32 {

// The dialogs break their text into lines at CR LF.
inline constexpr std::string_view kDialogLineBreak = "\r\n";

// A dialog to show: which one, over which window, with what caption and text, in
// what font (the desktop's message font, read as the window reads it).
struct DialogRequest {
    HWND owner;
    const form::DialogDescription* dialog;
    std::wstring caption;
    std::wstring text;  // CR LF between lines
    LOGFONTW font;
};

// Shows the dialog and returns what the answer means.
using DialogFunction = std::function<form::Outcome(const DialogRequest&)>;

// The program's message dialog: the described symbol and buttons in their order,
// the default one focused at the start and pressed by Enter; Escape and closing
// the dialog mean what dismissing it means. The text stands whole in a read-only
// box that wraps and scrolls (text_box.h), from which it can be selected and
// copied; the dialog never grows beyond the work area of the owner's screen, so
// its buttons stay in sight. The owner is disabled while the dialog is open.
form::Outcome MessageDialog(const DialogRequest& request);

}  // namespace win32
