// Speed of the Windows build's error dialog: from a click on "Prepočítaj" with
// a long invalid deposit until the dialog has painted the text that quotes it,
// and the dialog's size. Runs under Wine (or on Windows); prints one line per
// length.
//   win32_dialog_bench.exe [RUNS] [LENGTH...]
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "form/form1_layout.h"
#include "win32/tform1_win32.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Watch {
    Clock::time_point clicked;
    double seconds = -1;
    SIZE dialogSize{};
    HWND painted = nullptr;  // the dialog whose text box has been handed its first paint
};
Watch* g_watch = nullptr;

bool IsClass(HWND window, const wchar_t* name) {
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    return std::wstring(className) == name;
}

// A paint is dispatched from the queue; a message posted when the dialog's text
// box is handed its first one is taken from the queue only after that paint has
// been done. Then the time is taken, and the message answers the dialog OK.
LRESULT CALLBACK OnGetMessage(int code, WPARAM wParam, LPARAM lParam) {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && g_watch != nullptr && g_watch->seconds < 0) {
        // The text box: the dialog's child that is neither a button nor the symbol.
        if (g_watch->painted == nullptr && msg->message == WM_PAINT && !IsClass(msg->hwnd, L"Button") &&
            !IsClass(msg->hwnd, L"Static") && IsClass(GetParent(msg->hwnd), L"#32770")) {
            g_watch->painted = GetParent(msg->hwnd);
            PostMessageW(g_watch->painted, WM_COMMAND, IDOK, 0);
        } else if (g_watch->painted != nullptr && msg->hwnd == g_watch->painted && msg->message == WM_COMMAND) {
            GdiFlush();
            g_watch->seconds = std::chrono::duration<double>(Clock::now() - g_watch->clicked).count();
            RECT frame{};
            GetWindowRect(g_watch->painted, &frame);
            g_watch->dialogSize = {frame.right - frame.left, frame.bottom - frame.top};
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    std::vector<long> lengths;
    for (int i = 2; i < argc; ++i) lengths.push_back(std::atol(argv[i]));
    if (lengths.empty()) lengths = {1L << 10, 100L << 10, 1L << 20, 10L << 20};

    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&commonControls);
    win32::TForm1 form;
    form.Show();
    Pump();
    const HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, OnGetMessage, nullptr, GetCurrentThreadId());

    for (const long length : lengths) {
        // Letters, an invalid deposit quoted whole in the message. Not digits: Wine's edit
        // control takes in and paints a run of digits in time growing with the square of
        // its length, which would keep a megabyte from ever reaching Edit1.
        const std::wstring deposit(static_cast<std::size_t>(length), L'x');
        SetWindowTextW(form.Control(form::ControlId::Edit1), deposit.c_str());
        Pump();
        std::vector<double> times;
        SIZE size{};
        for (int run = 0; run < runs; ++run) {
            Watch watch;
            g_watch = &watch;
            // The focus in Edit1, as after pasting there: the click takes it to the button.
            SetFocus(form.Control(form::ControlId::Edit1));
            Pump();
            watch.clicked = Clock::now();
            SendMessageW(form.Control(form::ControlId::Button1), BM_CLICK, 0, 0);  // returns after OK
            Pump();
            if (watch.seconds < 0) {
                std::printf("%ld characters: the dialog was not painted\n", length);
                return 1;
            }
            times.push_back(watch.seconds * 1000);
            size = watch.dialogSize;
        }
        std::sort(times.begin(), times.end());
        std::printf("%9ld characters: median %8.1f ms (min %8.1f, max %8.1f) over %d runs, dialog %ld x %ld\n", length,
                    times[times.size() / 2], times.front(), times.back(), runs, size.cx, size.cy);
        std::fflush(stdout);
    }
    UnhookWindowsHookEx(hook);
    return 0;
}
