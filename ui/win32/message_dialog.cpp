#include "win32/message_dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "win32/text_box.h"
#include "win32/utf.h"
#include "win32/window_font.h"

namespace win32 {
namespace {

// Clear of IDOK and IDCANCEL, which the dialog keys send.
constexpr int kTextId = 100;
constexpr int kSymbolId = 101;
constexpr int kFirstButtonId = 110;  // the buttons in their order
// What the dialog ends with when it is dismissed rather than answered by a button.
constexpr INT_PTR kDismissed = -2;

// Layout, in pixels at the desktop's resolution of 96 dots per inch.
constexpr int kMargin = 11;
constexpr int kGap = 7;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
// The widest the text grows before its lines wrap, in average characters.
constexpr int kReadingWidth = 80;
// A text is measured for the dialog's width only up to this length; a longer
// one fills the widest box in any case.
constexpr std::size_t kMeasuredLength = 20000;

struct Request {
    const DialogRequest& shown;
    HFONT font;  // made from the request's font, for every control
};

// A dialog template without controls: they are made when the dialog starts,
// sized for the text.
struct alignas(4) EmptyDialogTemplate {
    DLGTEMPLATE header{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, 0, 0, 0};
    WORD menu = 0;
    WORD windowClass = 0;  // the dialog class
    WORD title = 0;        // set from the request
};

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

int Scaled(HWND window, int pixels) {
    const HDC dc = GetDC(window);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(window, dc);
    return MulDiv(pixels, dpi, 96);
}

// The part of the screen a dialog over owner may take.
RECT WorkArea(HWND owner) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

HWND CreateChild(HWND dialog, const wchar_t* className, const wchar_t* text, DWORD style, int id, HFONT font) {
    const HWND child = CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, dialog,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Instance(), nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

// The widest line of text wrapped at no more than maxWidth, as the text box
// will wrap it; maxWidth for a text too long to measure.
int WrappedTextWidth(HWND window, HFONT font, const wchar_t* text, int maxWidth) {
    const std::size_t length = wcslen(text);
    if (length > kMeasuredLength) return maxWidth;
    const HDC dc = GetDC(window);
    const HGDIOBJ old = SelectObject(dc, font);
    RECT rect{0, 0, maxWidth, 0};
    DrawTextW(dc, text, static_cast<int>(length), &rect,
              DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return std::min<int>(rect.right - rect.left, maxWidth);
}

// The error symbol at the top left; returns where the text starts.
int AddSymbol(HWND dialog, HFONT font, int margin, int gap) {
    const HWND symbol = CreateChild(dialog, WC_STATICW, nullptr, SS_ICON, kSymbolId, font);
    SendMessageW(symbol, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_ERROR)), 0);
    SetWindowPos(symbol, nullptr, margin, margin, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    return margin + GetSystemMetrics(SM_CXICON) + gap;
}

// The buttons in a row from left at top, in their order; a click ends the dialog
// with the button's place in that order. Returns the default one.
HWND AddButtons(HWND dialog, const form::DialogDescription& described, HFONT font, POINT at, SIZE button, int gap) {
    HWND defaultButton = nullptr;
    for (std::size_t i = 0; i < described.buttons.size(); ++i) {
        const bool isDefault = i == described.defaultButton;
        const HWND made = CreateChild(dialog, WC_BUTTONW, Utf8ToWide(described.buttons[i].caption).c_str(),
                                      WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                                      kFirstButtonId + static_cast<int>(i), font);
        SetWindowPos(made, nullptr, at.x, at.y, button.cx, button.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        at.x += button.cx + gap;
        if (isDefault) defaultButton = made;
    }
    return defaultButton;
}

// The whole dialog, of the client size given, centred over its owner inside the work area.
void PlaceOverOwner(HWND dialog, SIZE client, const RECT& frame, const RECT& area) {
    const int outerWidth = std::min<int>(client.cx + frame.right - frame.left, area.right - area.left);
    const int outerHeight = std::min<int>(client.cy + frame.bottom - frame.top, area.bottom - area.top);
    RECT owner = area;
    if (GetParent(dialog) != nullptr) GetWindowRect(GetParent(dialog), &owner);
    int left = (owner.left + owner.right - outerWidth) / 2;
    int top = (owner.top + owner.bottom - outerHeight) / 2;
    left = std::clamp<int>(left, area.left, area.right - outerWidth);
    top = std::clamp<int>(top, area.top, area.bottom - outerHeight);
    SetWindowPos(dialog, nullptr, left, top, outerWidth, outerHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Makes the controls and sizes the dialog for the text: as wide as its longest
// line up to the reading width, as tall as its wrapped lines, both within the
// work area; a text that does not fit scrolls inside its box.
void BuildDialog(HWND dialog, const Request& request) {
    const DialogRequest& shown = request.shown;
    const form::DialogDescription& described = *shown.dialog;
    const HFONT font = request.font;
    SetWindowTextW(dialog, shown.caption.c_str());
    const int margin = Scaled(dialog, kMargin);
    const int gap = Scaled(dialog, kGap);
    const int buttonWidth = Scaled(dialog, kButtonWidth);
    const int buttonHeight = Scaled(dialog, kButtonHeight);

    const bool error = described.symbol == form::DialogSymbol::Error;
    const int textLeft = error ? AddSymbol(dialog, font, margin, gap) : margin;

    // The text box, wrapping its lines at its width.
    const HWND box = CreateChild(dialog, TextBoxClass(), nullptr, WS_TABSTOP, kTextId, font);
    constexpr int boxPadding = 2;

    // What the frame and title bar add to the client area.
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    const RECT area = WorkArea(GetParent(dialog));
    const int maxClientWidth = (area.right - area.left) - (frame.right - frame.left);
    const int maxClientHeight = (area.bottom - area.top) - (frame.bottom - frame.top);
    const int scrollBarWidth = GetSystemMetrics(SM_CXVSCROLL);

    const int buttonCount = static_cast<int>(described.buttons.size());
    const int buttonsWidth = buttonCount * buttonWidth + (buttonCount - 1) * gap;
    const TEXTMETRICW metrics = FontMetrics(dialog, font);
    const int maxTextWidth = std::max(1, std::min<int>(metrics.tmAveCharWidth * kReadingWidth,
                                                       maxClientWidth - textLeft - margin - boxPadding - scrollBarWidth));
    const int textWidth = WrappedTextWidth(dialog, font, shown.text.c_str(), maxTextWidth) + boxPadding;
    SetWindowPos(box, nullptr, textLeft, margin, textWidth, 1, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowTextW(box, shown.text.c_str());

    // As tall as the box wraps the text, up to what the work area leaves; beyond
    // that a scroll bar, beside the text so that its lines stay as they are.
    const long long wrappedHeight = SendMessageW(box, EM_GETLINECOUNT, 0, 0) * static_cast<long long>(metrics.tmHeight);
    const int maxTextHeight = maxClientHeight - 2 * margin - gap - buttonHeight;
    const bool scrolls = wrappedHeight > maxTextHeight;
    int textHeight = scrolls ? maxTextHeight : static_cast<int>(wrappedHeight);
    if (error) textHeight = std::max(textHeight, GetSystemMetrics(SM_CYICON));
    int boxWidth = textWidth;
    if (scrolls) {
        SetWindowLongPtrW(box, GWL_STYLE, GetWindowLongPtrW(box, GWL_STYLE) | WS_VSCROLL);
        boxWidth += scrollBarWidth;
    }
    SetWindowPos(box, nullptr, textLeft, margin, boxWidth, textHeight, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    const int width = std::max(textLeft + boxWidth + margin, buttonsWidth + 2 * margin);

    // The buttons in a row at the bottom right; first in the tab order, then the text.
    const int buttonsTop = margin + textHeight + gap;
    const HWND defaultButton = AddButtons(dialog, described, font, {width - margin - buttonsWidth, buttonsTop},
                                          {buttonWidth, buttonHeight}, gap);
    SetWindowPos(box, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    PlaceOverOwner(dialog, {width, buttonsTop + buttonHeight + margin}, frame, area);

    SendMessageW(dialog, DM_SETDEFID, GetDlgCtrlID(defaultButton), 0);
    SetFocus(defaultButton);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        const auto& request = *reinterpret_cast<const Request*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, static_cast<LONG_PTR>(request.shown.dialog->buttons.size()));
        BuildDialog(dialog, request);
        return FALSE;  // the focus is set: on the default button
    }
    case WM_COMMAND: {
        // A button ends the dialog with its place; Enter off the buttons comes as
        // the default button's id, or as IDOK; Escape and closing by the frame as IDCANCEL.
        int id = LOWORD(wParam);
        const auto buttonCount = static_cast<int>(GetWindowLongPtrW(dialog, DWLP_USER));
        if (id == IDOK) id = LOWORD(SendMessageW(dialog, DM_GETDEFID, 0, 0));
        if (id == IDCANCEL) {
            EndDialog(dialog, kDismissed);
        } else if (id >= kFirstButtonId && id < kFirstButtonId + buttonCount) {
            EndDialog(dialog, id - kFirstButtonId);
        }
        return TRUE;
    }
    case WM_CLOSE:
        SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

form::Outcome MessageDialog(const DialogRequest& shown) {
    const Request request{shown, CreateFontIndirectW(&shown.font)};
    static const EmptyDialogTemplate kTemplate;
    const INT_PTR answer = DialogBoxIndirectParamW(Instance(), &kTemplate.header, shown.owner, DialogProc,
                                                   reinterpret_cast<LPARAM>(&request));
    DeleteObject(request.font);
    const std::span<const form::DialogButton> buttons = shown.dialog->buttons;
    if (answer >= 0 && static_cast<std::size_t>(answer) < buttons.size())
        return buttons[static_cast<std::size_t>(answer)].outcome;
    // Dismissed, or the dialog could not be made (answer -1): as Escape.
    return shown.dialog->dismissed;
}

}  // namespace win32
