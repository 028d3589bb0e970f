#pragma once
// The window procedure of a window that an object owns and handles the messages
// of, and the program's icon on such a window's class.

#include <windows.h>

namespace win32 {

// The program's icon in its two sizes, large (the task switcher) and small (the
// title bar), as the system's metrics ask for them; shared, never destroyed.
inline void SetProgramIcons(WNDCLASSEXW& windowClass) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                                      GetSystemMetrics(SM_CYICON), LR_SHARED));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), LR_SHARED));
}

// Passes each message of a window to Owner's member Handler. The owner comes as
// CreateWindowExW's last argument: on WM_NCCREATE, the first message that carries
// it, it is kept in the window's GWLP_USERDATA and its member Window is set to
// the window. On WM_NCDESTROY, the last message, the window lets go of its owner
// before the handler runs (whatever reaches the window meanwhile gets the
// default handling) and the owner's Window is cleared after it. Messages that
// come before WM_NCCREATE get the default handling too.
template <class Owner, HWND Owner::*Window, LRESULT (Owner::*Handler)(UINT, WPARAM, LPARAM)>
LRESULT CALLBACK OwnedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* owner = static_cast<Owner*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        owner->*Window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    }
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (owner == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    if (message != WM_NCDESTROY) return (owner->*Handler)(message, wParam, lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    const LRESULT result = (owner->*Handler)(message, wParam, lParam);
    owner->*Window = nullptr;
    return result;
}

}  // namespace win32
