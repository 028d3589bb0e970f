#include "win32/message_boxes.h"

#include "form/tform1.h"
#include "win32/utf.h"

namespace win32 {
namespace {

// The message box breaks lines at a carriage return, as the error text wants them.
constexpr std::string_view kLineBreak = "\r";

std::wstring ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);  // truncated: try a larger buffer
    }
}

}  // namespace

std::string ApplicationTitle() { return form::ApplicationTitle(WideToUtf8(ExecutablePath())); }

void ShowInformation(const MessageBoxFunction& messageBox, HWND owner, std::string_view text) {
    messageBox(owner, Utf8ToWide(text).c_str(), Utf8ToWide(ApplicationTitle()).c_str(), MB_OK);
}

void ShowErrorDialog(const MessageBoxFunction& messageBox, HWND owner, std::string_view message) {
    const std::wstring text = Utf8ToWide(form::ErrorDialogText(message, kLineBreak));
    const int answer = messageBox(owner, text.c_str(), Utf8ToWide(ApplicationTitle()).c_str(),
                                  MB_OKCANCEL | MB_ICONERROR | MB_DEFBUTTON1);
    if (answer == IDCANCEL) ExitProcess(0);
}

}  // namespace win32
