#pragma once
// The window procedure of a window that an object owns and handles the messages of.

#include <windows.h>

namespace win32 {

// Passes each message of a window to Owner's member Handler. The owner comes as
// CreateWindowExW's last argument: on WM_NCCREATE, the first message that carries
// it, it is kept in the window's GWLP_USERDATA and its member Window is set to
// the window. Messages that come before, or after the handler cleared
// GWLP_USERDATA, get the default handling.
template <class Owner, HWND Owner::*Window, LRESULT (Owner::*Handler)(UINT, WPARAM, LPARAM)>
LRESULT CALLBACK OwnedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* owner = static_cast<Owner*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        owner->*Window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    }
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return owner != nullptr ? (owner->*Handler)(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace win32
