#pragma once
// Read-only multi-line boxes among fields that the dialog keys move between.

#include <windows.h>
#include <commctrl.h>

namespace win32 {

// A multi-line edit asks for every key, which would keep Tab, Enter and Escape
// from the dialog keys, and asks to have its text selected when tabbed into. A
// read-only box wants neither. Set with SetWindowSubclass.
inline LRESULT CALLBACK ReadOnlyBoxKeys(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_GETDLGCODE)
        return DefSubclassProc(box, message, wParam, lParam) & ~(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_HASSETSEL);
    return DefSubclassProc(box, message, wParam, lParam);
}

}  // namespace win32
