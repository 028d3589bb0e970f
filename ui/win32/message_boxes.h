#pragma once
// The dialogs of form/dialogs.h as the system's modal message boxes. They go
// through a MessageBox function, which tests replace to see what would be shown
// and to give an answer.

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "form/dialogs.h"

namespace win32 {

using MessageBoxFunction = std::function<int(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type)>;

// The message box breaks lines at a carriage return.
inline constexpr std::string_view kDialogLineBreak = "\r";

// The running executable's full path.
std::wstring ExecutablePath();

// Shows the dialog over owner, its buttons captioned as described whatever the
// system's language, and returns what its answer means.
form::Outcome ShowDialog(const MessageBoxFunction& messageBox, HWND owner, const form::DialogDescription& dialog,
                         std::string_view caption, std::string_view text);

}  // namespace win32
