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

// The system's message box labels its buttons in the system's own language; the
// program's buttons read "&OK" and "Cancel" on every system. A hook on the
// thread relabels them as the box is activated, before it is first drawn.
struct ButtonCaptions {
    const wchar_t* ok;
    const wchar_t* cancel;
};
thread_local const ButtonCaptions* g_captions = nullptr;

LRESULT CALLBACK RelabelButtons(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && g_captions != nullptr) {
        const HWND box = reinterpret_cast<HWND>(wParam);
        wchar_t className[8] = {};
        GetClassNameW(box, className, 8);
        if (std::wstring_view(className) == L"#32770") {
            SetDlgItemTextW(box, IDOK, g_captions->ok);
            SetDlgItemTextW(box, IDCANCEL, g_captions->cancel);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// While it lives, message boxes opened on this thread get these button captions.
class RelabelledButtons {
public:
    explicit RelabelledButtons(const ButtonCaptions& captions)
        : hook_(SetWindowsHookExW(WH_CBT, RelabelButtons, nullptr, GetCurrentThreadId())) {
        g_captions = &captions;
    }
    ~RelabelledButtons() {
        g_captions = nullptr;
        if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
    }
    RelabelledButtons(const RelabelledButtons&) = delete;
    RelabelledButtons& operator=(const RelabelledButtons&) = delete;

private:
    HHOOK hook_;
};

// A box with one OK button may give that button either identifier.
constexpr ButtonCaptions kInformationButtons{L"&OK", L"&OK"};
constexpr ButtonCaptions kErrorButtons{L"&OK", L"Cancel"};

}  // namespace

std::string ApplicationTitle() { return form::ApplicationTitle(WideToUtf8(ExecutablePath())); }

void ShowInformation(const MessageBoxFunction& messageBox, HWND owner, std::string_view text) {
    const RelabelledButtons buttons(kInformationButtons);
    messageBox(owner, Utf8ToWide(text).c_str(), Utf8ToWide(ApplicationTitle()).c_str(), MB_OK);
}

void ShowErrorDialog(const MessageBoxFunction& messageBox, HWND owner, std::string_view message) {
    const std::wstring text = Utf8ToWide(form::ErrorDialogText(message, kLineBreak));
    const RelabelledButtons buttons(kErrorButtons);
    const int answer = messageBox(owner, text.c_str(), Utf8ToWide(ApplicationTitle()).c_str(),
                                  MB_OKCANCEL | MB_ICONERROR | MB_DEFBUTTON1);
    if (answer == IDCANCEL) ExitProcess(0);
}

}  // namespace win32
