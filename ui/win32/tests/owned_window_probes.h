#pragma once
// What the tests of a window that the main window opens (the chart, the solver)
// share: a real popup menu answered from inside its loop, the accessibility events
// noted and texts read, keys pressed, the three ways in, and where the window comes up.

#include <windows.h>

#include <gtest/gtest.h>
#include <oleacc.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "win32/tform1_win32.h"
#include "win32/utf.h"
#include "window_probes.h"

namespace testing_support {

inline const core::FormatSettings kCommaSettings{",", "\u00A0"};
constexpr UINT kGetMenuOfPopup = 0x01E1;  // MN_GETHMENU: the menu a popup window shows

// ---------------------------------------------------------------- menus

// A menu's items as the user sees them: text (empty for a separator) and whether enabled.
struct MenuItem {
    std::wstring text;
    bool enabled;
    UINT command;
    bool operator==(const MenuItem&) const = default;
};

inline void PrintTo(const MenuItem& item, std::ostream* os) {
    *os << '"' << win32::WideToUtf8(item.text) << (item.enabled ? "\" enabled" : "\" greyed");
}

inline std::vector<MenuItem> ItemsOf(HMENU menu) {
    std::vector<MenuItem> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[256] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
        const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        items.push_back({text, (state & (MF_GRAYED | MF_DISABLED)) == 0, GetMenuItemID(menu, i)});
    }
    return items;
}

// ---------------------------------------------------------------- a popup menu, seen from inside its loop

// What a test does with the real popup menu once it is shown: looked at, then
// answered with an item's mnemonic typed into it, or dismissed. A menu that the
// key left open is dismissed a second later, so that a failing test ends.
struct PopupVisit {
    std::optional<wchar_t> key;  // the mnemonic that chooses an item; none dismisses the menu
    bool seen = false;
    bool leftOpen = false;
    std::vector<MenuItem> items;
    RECT place{};
    int ticks = 0;
};
inline PopupVisit* g_popup = nullptr;

inline BOOL CALLBACK FindPopup(HWND window, LPARAM found) {
    if (ClassOf(window) != L"#32768" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

inline void CALLBACK TickPopup(HWND, UINT, UINT_PTR, DWORD) {
    if (g_popup == nullptr) return;
    PopupVisit& visit = *g_popup;
    HWND popup = nullptr;
    EnumWindows(FindPopup, reinterpret_cast<LPARAM>(&popup));
    if (popup == nullptr) return;
    if (visit.seen) {
        if (++visit.ticks == 20) {
            visit.leftOpen = true;
            EndMenu();
        }
        return;
    }
    visit.seen = true;
    visit.items = ItemsOf(reinterpret_cast<HMENU>(SendMessageW(popup, kGetMenuOfPopup, 0, 0)));
    GetWindowRect(popup, &visit.place);
    if (visit.key)
        PostMessageW(popup, WM_CHAR, *visit.key, 1);
    else
        EndMenu();
}

// Runs open (which shows a popup menu and returns when it is closed) with the visit armed.
inline void VisitPopup(PopupVisit& visit, const std::function<void()>& open) {
    g_popup = &visit;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, TickPopup);
    open();
    KillTimer(nullptr, timer);
    g_popup = nullptr;
    EXPECT_FALSE(visit.leftOpen) << "the key chose nothing";
}

// ---------------------------------------------------------------- accessibility events

struct Event {
    DWORD event;
    HWND window;
};
inline std::vector<Event>* g_events = nullptr;

inline void CALLBACK NoteEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (g_events != nullptr && object == OBJID_CLIENT && child == CHILDID_SELF) g_events->push_back({event, window});
}

// The events from first to last that this process's windows raise of themselves,
// noted from now until Stop. They come through the event loop: pump it before Stop.
class EventLog {
public:
    EventLog(DWORD first, DWORD last) {
        g_events = &events_;
        hook_ = SetWinEventHook(first, last, nullptr, NoteEvent, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    ~EventLog() { Stop(); }

    const std::vector<Event>& Stop() {
        if (hook_ != nullptr) UnhookWinEvent(hook_);
        hook_ = nullptr;
        g_events = nullptr;
        return events_;
    }

private:
    std::vector<Event> events_;
    HWINEVENTHOOK hook_ = nullptr;
};

// One of the texts a screen reader asks of an accessible object itself (its
// name, value, description), "<none>" where it has none.
inline std::string AccessibleText(IAccessible* accessible, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR value = nullptr;
    (accessible->*get)(self, &value);
    std::wstring result = value != nullptr ? std::wstring(value, SysStringLen(value)) : L"<none>";
    SysFreeString(value);
    return win32::WideToUtf8(result);
}

// ---------------------------------------------------------------- the fixture

// The ways in to a window that the main window opens: its item in Memo1's
// context menu, Ctrl and its key in Memo1, its item in the system menu.
enum class Entry { Memo1MenuItem, CtrlKeyInMemo1, SystemMenuItem };

struct EntryCase {
    const char* name;
    Entry entry;
};

// What opens one window: its item's access key in Memo1's menu, its key with
// Ctrl, its system menu command.
struct Opener {
    wchar_t menuKey;
    WPARAM ctrlKey;
    UINT systemCommand;
};

// Form1 shown with a decimal comma, its dialogs noted instead of shown.
class OwnedWindowFixture : public Form1Fixture {
protected:
    void SetUp() override {
        form::Surroundings surroundings = win32::UserSurroundings();
        surroundings.readFormatSettings = [] { return kCommaSettings; };
        const auto showDialog = [this](const win32::DialogRequest& request) {
            dialogs_.push_back(request.text);
            return form::Outcome::GoOn;
        };
        Open(std::move(surroundings), showDialog, win32::ReadMessageFont);
    }

    // A key pressed on target with the given modifiers held, through the event loop.
    void PressOn(HWND target, WPARAM key, std::initializer_list<int> held = {}, bool system = false) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        for (const int modifier : held) keys[modifier] = 0x80;
        SetKeyboardState(keys);
        PostMessageW(target, system ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 1);
        PostMessageW(target, system ? WM_SYSKEYUP : WM_KEYUP, key, 0xC0000001);
        Pump();
        for (const int modifier : held) keys[modifier] = 0;
        SetKeyboardState(keys);
    }

    // Memo1's menu opened with a right click in its middle, looked at, then answered.
    PopupVisit RightClickMemo1(std::optional<wchar_t> key) {
        RECT box{};
        GetWindowRect(Control(form::ControlId::Memo1), &box);
        const POINT middle{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
        PopupVisit visit{key};
        VisitPopup(visit, [&] {
            SendMessageW(Control(form::ControlId::Memo1), WM_CONTEXTMENU,
                         reinterpret_cast<WPARAM>(Control(form::ControlId::Memo1)), MAKELPARAM(middle.x, middle.y));
        });
        Pump();
        return visit;
    }

    void OpenThrough(Entry entry, const Opener& opener) {
        switch (entry) {
        case Entry::Memo1MenuItem:
            EXPECT_TRUE(RightClickMemo1(opener.menuKey).seen);
            break;
        case Entry::CtrlKeyInMemo1:
            SetFocus(Control(form::ControlId::Memo1));
            PressOn(Control(form::ControlId::Memo1), opener.ctrlKey, {VK_CONTROL});
            break;
        case Entry::SystemMenuItem:
            PostMessageW(Window(), WM_SYSCOMMAND, opener.systemCommand, 0);
            Pump();
            break;
        }
    }

    // The program's icons, large and small, as the main window shows them.
    void ExpectTheMainWindowsIcons(HWND frame) const {
        EXPECT_EQ(GetClassLongPtrW(frame, GCLP_HICON), GetClassLongPtrW(Window(), GCLP_HICON)) << "large icon";
        EXPECT_EQ(GetClassLongPtrW(frame, GCLP_HICONSM), GetClassLongPtrW(Window(), GCLP_HICONSM)) << "small icon";
    }

    // Beside the main window where the screen has room on its right, and inside
    // the work area wherever it goes (on screens of other sizes, win32_placement_test tells).
    void ExpectBesideTheMainWindow(HWND frame) const {
        RECT main{};
        GetWindowRect(Window(), &main);
        RECT own{};
        GetWindowRect(frame, &own);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(Window(), MONITOR_DEFAULTTONEAREST), &monitor);
        if (main.right + 8 + (own.right - own.left) <= monitor.rcWork.right) {
            EXPECT_EQ(own.left, main.right + 8) << "beside the main window";
            EXPECT_EQ(own.top, main.top);
        }
        EXPECT_GE(own.left, monitor.rcWork.left);
        EXPECT_GE(own.top, monitor.rcWork.top);
        EXPECT_LE(own.right, monitor.rcWork.right);
        EXPECT_LE(own.bottom, monitor.rcWork.bottom);
    }

    std::vector<std::wstring> dialogs_;
};

}  // namespace testing_support
