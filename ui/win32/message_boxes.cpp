#include "win32/message_boxes.h"

#include "win32/utf.h"

namespace win32 {
namespace {

// A message box has at most an OK and a Cancel button; Escape and its frame's
// close button answer Cancel where it has one.
UINT BoxType(const form::DialogDescription& dialog) {
    const UINT buttons = dialog.buttons.size() == 1 ? MB_OK : MB_OKCANCEL;
    const UINT symbol = dialog.symbol == form::DialogSymbol::Error ? MB_ICONERROR : 0;
    const UINT defaultButton = dialog.defaultButton == 0 ? MB_DEFBUTTON1 : MB_DEFBUTTON2;
    return buttons | symbol | defaultButton;
}

constexpr bool FitsAMessageBox(const form::DialogDescription& dialog) {
    return dialog.buttons.size() == 1 || (dialog.buttons.size() == 2 && dialog.buttons[1].outcome == dialog.dismissed);
}
static_assert(FitsAMessageBox(form::kInformation) && FitsAMessageBox(form::kErrorDialog));

// The system's message box labels its buttons in the system's own language; the
// program's buttons read as described on every system. A hook on the thread
// relabels them as the box is activated, before it is first drawn.
struct ButtonCaptions {
    std::wstring ok;
    std::wstring cancel;
};
thread_local const ButtonCaptions* g_captions = nullptr;

LRESULT CALLBACK RelabelButtons(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && g_captions != nullptr) {
        const HWND box = reinterpret_cast<HWND>(wParam);
        wchar_t className[8] = {};
        GetClassNameW(box, className, 8);
        if (std::wstring_view(className) == L"#32770") {
            SetDlgItemTextW(box, IDOK, g_captions->ok.c_str());
            SetDlgItemTextW(box, IDCANCEL, g_captions->cancel.c_str());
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
ButtonCaptions CaptionsOf(const form::DialogDescription& dialog) {
    const std::wstring ok = Utf8ToWide(dialog.buttons.front().caption);
    return {ok, dialog.buttons.size() == 1 ? ok : Utf8ToWide(dialog.buttons[1].caption)};
}

}  // namespace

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

form::Outcome ShowDialog(const MessageBoxFunction& messageBox, HWND owner, const form::DialogDescription& dialog,
                         std::string_view caption, std::string_view text) {
    const ButtonCaptions captions = CaptionsOf(dialog);
    const RelabelledButtons relabelled(captions);
    const int answer = messageBox(owner, Utf8ToWide(text).c_str(), Utf8ToWide(caption).c_str(), BoxType(dialog));
    if (answer == IDCANCEL) return dialog.dismissed;
    return dialog.buttons.front().outcome;
}

}  // namespace win32
