#pragma once
// The dialogs of form/dialogs.h as the program's own modal dialogs. They go
// through a MessageBox function, called as the system's message box is, which
// tests replace to see what would be shown and to give an answer.

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "form/dialogs.h"

namespace win32 {

using MessageBoxFunction = std::function<int(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type)>;

// The dialogs break their text into lines at CR LF.
inline constexpr std::string_view kDialogLineBreak = "\r\n";

// The running executable's full path.
std::wstring ExecutablePath();

// The program's message dialog, called as the system's message box is, for the
// two kinds of form/dialogs.h: MB_OK, the information message, and
// MB_OKCANCEL | MB_ICONERROR, the error dialog, each with its described symbol
// and buttons (the first answering IDOK, the second IDCANCEL; Escape and closing
// the dialog answer IDCANCEL). The text, with CR LF line breaks, stands whole in
// a read-only box that wraps and scrolls, from which it can be selected and
// copied; the dialog never grows beyond the work area of the owner's screen, so
// its buttons stay in sight. The default button has the focus at the start; the
// owner is disabled while the dialog is open.
int MessageDialog(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);

// Shows the dialog over owner and returns what its answer means.
form::Outcome ShowDialog(const MessageBoxFunction& messageBox, HWND owner, const form::DialogDescription& dialog,
                         std::string_view caption, std::string_view text);

}  // namespace win32
