#pragma once
// The two modal message dialogs: the information message and the error dialog.
// Both go through a MessageBox function, which tests replace to see what would
// be shown and to give an answer; the program's own is MessageDialog.

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

namespace win32 {

using MessageBoxFunction = std::function<int(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type)>;

// The program's message dialog, called as the system's message box is, for the
// two kinds it shows: MB_OK (one "&OK" button; Enter, Escape and closing give
// IDOK) and MB_OKCANCEL | MB_ICONERROR (the error symbol, "&OK" and "Cancel";
// Enter gives IDOK, Escape and closing IDCANCEL). The text, with CR LF line
// breaks, stands whole in a read-only box that wraps anywhere and scrolls, from
// which it can be selected and copied; the dialog never grows beyond the work
// area of the owner's screen, so its buttons stay in sight. OK is the default
// button and has the focus at the start; the owner is disabled while it is open.
int MessageDialog(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);

// The dialogs' caption: the running executable's file name without its directory
// and extension.
std::string ApplicationTitle();

// One OK button and no symbol; returns when the dialog is closed.
void ShowInformation(const MessageBoxFunction& messageBox, HWND owner, std::string_view text);

// The error symbol with OK (the default) and Cancel. Returns after OK; Cancel,
// Escape and closing the dialog end the process at once with exit status 0.
void ShowErrorDialog(const MessageBoxFunction& messageBox, HWND owner, std::string_view message);

}  // namespace win32
