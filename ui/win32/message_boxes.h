#pragma once
// The two modal message boxes: the information message and the error dialog.
// Both go through a MessageBox function, which tests replace to see what would
// be shown and to give an answer.

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

namespace win32 {

using MessageBoxFunction = std::function<int(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type)>;

// The dialogs' caption: the running executable's file name without its directory
// and extension.
std::string ApplicationTitle();

// One OK button and no symbol; returns when the box is closed.
void ShowInformation(const MessageBoxFunction& messageBox, HWND owner, std::string_view text);

// The error symbol with OK (the default) and Cancel. Returns after OK; Cancel,
// Escape and closing the box end the process at once with exit status 0.
void ShowErrorDialog(const MessageBoxFunction& messageBox, HWND owner, std::string_view message);

}  // namespace win32
