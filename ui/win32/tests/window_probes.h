#pragma once
// What the window tests read off a window (its text, class and place, the
// clipboard), how table rows print, and the fixture around a shown Form1.

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "win32/tform1_win32.h"

namespace testing_support {

inline std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)), L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1)));
    return text;
}

inline std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// A control's rectangle in its parent's client coordinates.
inline RECT PlaceOf(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The size in pixels of a window class's icon, GCLP_HICON (large) or
// GCLP_HICONSM (small); {0, 0} where the class has none.
inline SIZE ClassIconSize(HWND window, int which) {
    const auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(window, which));
    ICONINFO info{};
    if (icon == nullptr || !GetIconInfo(icon, &info)) return {0, 0};
    BITMAP bitmap{};
    GetObjectW(info.hbmMask, sizeof bitmap, &bitmap);
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    // A monochrome icon's mask holds its AND and XOR halves one above the other.
    return {bitmap.bmWidth, info.hbmColor != nullptr ? bitmap.bmHeight : bitmap.bmHeight / 2};
}

// The text on the clipboard, or a note in angle brackets saying why there is none.
inline std::wstring ClipboardText() {
    std::wstring text = L"<no text>";
    if (!OpenClipboard(nullptr)) return L"<no clipboard>";
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// Table rows print as their names in test listings. The test's own namespace,
// where its rows are declared, takes this in with a using-declaration, for the
// test framework finds it there by the row's type.
template <class Row>
    requires requires(const Row& row) { row.name; }
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// Form1 made and shown in front for each test, and destroyed after it.
class Form1Fixture : public testing::Test {
protected:
    void Open(form::Surroundings surroundings, win32::DialogFunction showDialog, win32::MessageFontSource readMessageFont) {
        form_.emplace(std::move(surroundings), std::move(showDialog), std::move(readMessageFont));
        ASSERT_NE(form_->Handle(), nullptr);
        form_->Show();
        SetForegroundWindow(form_->Handle());
        Pump();
    }

    void TearDown() override {
        form_.reset();
        Pump();  // also takes the quit message that closing the window posts
    }

    HWND Window() const { return form_->Handle(); }
    HWND Control(form::ControlId id) const { return form_->Control(id); }

    // The event loop's work for the messages waiting now.
    void Pump() {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) continue;
            if (form_ && form_->TranslateDialogMessage(msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    std::optional<win32::TForm1> form_;
};

}  // namespace testing_support
