#include "win32/message_boxes.h"

#include <commctrl.h>

#include <algorithm>

#include "win32/utf.h"

namespace win32 {
namespace {

constexpr int kTextId = 100;  // clear of IDOK and IDCANCEL
constexpr int kSymbolId = 101;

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
    const wchar_t* text;
    const wchar_t* caption;
    const form::DialogDescription& dialog;
    HFONT font;  // the desktop's message font, for every control
};

// A dialog template without controls: they are made when the dialog starts,
// sized for the text.
struct alignas(4) EmptyDialogTemplate {
    DLGTEMPLATE header{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, 0, 0, 0};
    WORD menu = 0;
    WORD windowClass = 0;  // the dialog class
    WORD title = 0;        // set from the request
};

// A dialog has at most two buttons, answering IDOK and IDCANCEL; Escape and its
// frame's close button answer IDCANCEL, so the second button must mean what
// dismissing the dialog means.
UINT BoxType(const form::DialogDescription& dialog) {
    const UINT buttons = dialog.buttons.size() == 1 ? MB_OK : MB_OKCANCEL;
    const UINT symbol = dialog.symbol == form::DialogSymbol::Error ? MB_ICONERROR : 0;
    const UINT defaultButton = dialog.defaultButton == 0 ? MB_DEFBUTTON1 : MB_DEFBUTTON2;
    return buttons | symbol | defaultButton;
}

constexpr bool FitsAMessageDialog(const form::DialogDescription& dialog) {
    return dialog.buttons.size() == 1 || (dialog.buttons.size() == 2 && dialog.buttons[1].outcome == dialog.dismissed);
}
static_assert(FitsAMessageDialog(form::kInformation) && FitsAMessageDialog(form::kErrorDialog));

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

int Scaled(HWND window, int pixels) {
    const HDC dc = GetDC(window);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(window, dc);
    return MulDiv(pixels, dpi, 96);
}

HFONT CreateMessageFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

// The part of the screen a dialog over owner may take.
RECT WorkArea(HWND owner) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

// Ctrl+A selects the whole text, as in the program's other boxes.
LRESULT CALLBACK TextBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    const bool control = GetKeyState(VK_CONTROL) < 0;
    if (message == WM_KEYDOWN && wParam == 'A' && control) {
        SendMessageW(box, EM_SETSEL, 0, -1);
        return 0;
    }
    if (message == WM_CHAR && wParam == 1) return 0;  // the Ctrl+A character: no beep
    return DefSubclassProc(box, message, wParam, lParam);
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

TEXTMETRICW FontMetrics(HWND window, HFONT font) {
    const HDC dc = GetDC(window);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return metrics;
}

// Makes the controls and sizes the dialog for the text: as wide as its longest
// line up to the reading width, as tall as its wrapped lines, both within the
// work area; a text that does not fit scrolls inside its box.
void BuildDialog(HWND dialog, const Request& request) {
    const HFONT font = request.font;
    SetWindowTextW(dialog, request.caption);
    const int margin = Scaled(dialog, kMargin);
    const int gap = Scaled(dialog, kGap);
    const int buttonWidth = Scaled(dialog, kButtonWidth);
    const int buttonHeight = Scaled(dialog, kButtonHeight);

    const bool error = request.dialog.symbol == form::DialogSymbol::Error;
    int textLeft = margin;
    if (error) {
        const HWND symbol = CreateChild(dialog, WC_STATICW, nullptr, SS_ICON, kSymbolId, font);
        SendMessageW(symbol, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_ERROR)), 0);
        SetWindowPos(symbol, nullptr, margin, margin, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        textLeft += GetSystemMetrics(SM_CXICON) + gap;
    }

    // The text box, read-only, without horizontal scrolling so that its lines
    // wrap; a word longer than the box's width is broken where the width ends.
    const HWND box = CreateChild(dialog, WC_EDITW, nullptr, WS_TABSTOP | ES_MULTILINE | ES_READONLY, kTextId, font);
    SetWindowSubclass(box, TextBoxProc, 0, 0);
    SendMessageW(box, EM_SETLIMITTEXT, 0, 0);  // before the text: no length limit
    const DWORD margins = static_cast<DWORD>(SendMessageW(box, EM_GETMARGINS, 0, 0));
    const int boxPadding = LOWORD(margins) + HIWORD(margins) + 2;

    // What the frame and title bar add to the client area.
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    const RECT area = WorkArea(GetParent(dialog));
    const int maxClientWidth = (area.right - area.left) - (frame.right - frame.left);
    const int maxClientHeight = (area.bottom - area.top) - (frame.bottom - frame.top);
    const int scrollBarWidth = GetSystemMetrics(SM_CXVSCROLL);

    const int buttonCount = static_cast<int>(request.dialog.buttons.size());
    const int buttonsWidth = buttonCount * buttonWidth + (buttonCount - 1) * gap;
    const TEXTMETRICW metrics = FontMetrics(dialog, font);
    const int maxTextWidth = std::max(1, std::min<int>(metrics.tmAveCharWidth * kReadingWidth,
                                                       maxClientWidth - textLeft - margin - boxPadding - scrollBarWidth));
    const int textWidth = WrappedTextWidth(dialog, font, request.text, maxTextWidth) + boxPadding;
    SetWindowPos(box, nullptr, textLeft, margin, textWidth, 1, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowTextW(box, request.text);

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

    // The buttons in a row at the bottom right, in their order; the first
    // answers IDOK, the second IDCANCEL.
    const int buttonsTop = margin + textHeight + gap;
    int buttonLeft = width - margin - buttonsWidth;
    HWND defaultButton = nullptr;
    for (std::size_t i = 0; i < request.dialog.buttons.size() && i < 2; ++i) {
        const bool isDefault = i == request.dialog.defaultButton;
        const HWND button = CreateChild(dialog, WC_BUTTONW, Utf8ToWide(request.dialog.buttons[i].caption).c_str(),
                                        WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                                        i == 0 ? IDOK : IDCANCEL, font);
        SetWindowPos(button, nullptr, buttonLeft, buttonsTop, buttonWidth, buttonHeight, SWP_NOZORDER | SWP_NOACTIVATE);
        buttonLeft += buttonWidth + gap;
        if (isDefault) defaultButton = button;
    }
    // The buttons first in the tab order, then the text.
    SetWindowPos(box, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    // The whole dialog centred over its owner, inside the work area.
    const int outerWidth = std::min<int>(width + frame.right - frame.left, area.right - area.left);
    const int outerHeight = std::min<int>(buttonsTop + buttonHeight + margin + frame.bottom - frame.top,
                                          area.bottom - area.top);
    RECT owner = area;
    if (GetParent(dialog) != nullptr) GetWindowRect(GetParent(dialog), &owner);
    int left = (owner.left + owner.right - outerWidth) / 2;
    int top = (owner.top + owner.bottom - outerHeight) / 2;
    left = std::clamp<int>(left, area.left, area.right - outerWidth);
    top = std::clamp<int>(top, area.top, area.bottom - outerHeight);
    SetWindowPos(dialog, nullptr, left, top, outerWidth, outerHeight, SWP_NOZORDER | SWP_NOACTIVATE);

    SendMessageW(dialog, DM_SETDEFID, GetDlgCtrlID(defaultButton), 0);
    SetFocus(defaultButton);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        BuildDialog(dialog, *reinterpret_cast<const Request*>(lParam));
        return FALSE;  // the focus is set: on the default button
    }
    case WM_COMMAND:
        // Escape and closing by the frame come as IDCANCEL.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    case WM_CLOSE:
        SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

int MessageDialog(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type) {
    // The type says which of the two described dialogs this is.
    const form::DialogDescription& described =
        (type & MB_TYPEMASK) == MB_OKCANCEL ? form::kErrorDialog : form::kInformation;
    const Request request{text, caption, described, CreateMessageFont()};
    static const EmptyDialogTemplate kTemplate;
    const INT_PTR answer = DialogBoxIndirectParamW(Instance(), &kTemplate.header, owner, DialogProc,
                                                   reinterpret_cast<LPARAM>(&request));
    DeleteObject(request.font);
    return static_cast<int>(answer);
}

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
    const int answer = messageBox(owner, Utf8ToWide(text).c_str(), Utf8ToWide(caption).c_str(), BoxType(dialog));
    if (answer == IDCANCEL) return dialog.dismissed;
    return dialog.buttons.front().outcome;
}

}  // namespace win32
