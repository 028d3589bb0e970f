#include "win32/message_boxes.h"

#include <commctrl.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "win32/utf.h"
#include "win32/window_font.h"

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

// The dialog's text box. The system's multi-line edit control wraps a long
// unbroken run in time that grows faster than the square of its length (under
// Wine 16 KB took 36 s), so the text is shown by a read-only box of our own:
// wrapped at its width, at a blank where one fits and anywhere otherwise, in time
// linear in the text's length; drawn only as far as it is in sight; scrolled by
// lines with the scroll bar, the wheel and the arrow and page keys. Ctrl+A
// selects the whole text and Ctrl+C copies it; WM_GETTEXT gives it back as set.
constexpr wchar_t kTextViewClass[] = L"SporenieMessageText";

struct TextView {
    std::wstring text;
    struct Line {
        std::size_t start;
        std::size_t length;  // without the line break
    };
    std::vector<Line> lines;
    int wrapWidth = -1;
    int top = 0;  // the first line in sight
    int lineHeight = 1;
    HFONT font = nullptr;
    bool selected = false;
};

int VisibleLines(HWND box, const TextView& view) {
    RECT client{};
    GetClientRect(box, &client);
    return std::max(1, static_cast<int>(client.bottom) / view.lineHeight);
}

void UpdateScrollBar(HWND box, TextView& view) {
    const int page = VisibleLines(box, view);
    const int last = std::max(0, static_cast<int>(view.lines.size()) - page);
    view.top = std::clamp(view.top, 0, last);
    // Setting the range of a scroll bar the box lacks would add one, narrow the box
    // and wrap the whole text again; the dialog gives the box one when it needs it.
    if ((GetWindowLongPtrW(box, GWL_STYLE) & WS_VSCROLL) == 0) return;
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, static_cast<int>(view.lines.size()) - 1,
                    static_cast<UINT>(page), view.top, 0};
    SetScrollInfo(box, SB_VERT, &info, TRUE);
}

// Breaks each paragraph into lines no wider than width: every line costs one
// measurement of at most a few lines' worth of characters.
void Wrap(HWND box, TextView& view, int width) {
    view.wrapWidth = width;
    view.lines.clear();
    if (width <= 0) return;
    const HDC dc = GetDC(box);
    const HGDIOBJ old = SelectObject(dc, view.font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    view.lineHeight = std::max<int>(1, metrics.tmHeight);
    const std::size_t chunk = 16 + 2 * static_cast<std::size_t>(width / std::max<int>(1, metrics.tmAveCharWidth));
    const std::wstring& text = view.text;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find_first_of(L"\r\n", start);
        if (end == std::wstring::npos) end = text.size();
        std::size_t pos = start;
        do {
            const std::size_t n = std::min(end - pos, chunk);
            int fit = 0;
            SIZE size{};
            GetTextExtentExPointW(dc, text.data() + pos, static_cast<int>(n), width, &fit, nullptr, &size);
            std::size_t length = std::max<std::size_t>(1, static_cast<std::size_t>(fit));
            if (pos + n == end && length >= n) {
                length = n;  // the rest of the paragraph fits
            } else if (length < n) {
                // The line ends after its last blank, looked for on the line alone.
                const std::size_t blank = std::wstring_view(text).substr(pos, length).find_last_of(L' ');
                if (blank != std::wstring_view::npos && blank > 0) length = blank + 1;
            }
            view.lines.push_back({pos, std::min(length, end - pos)});
            pos += std::min(length, end - pos);
        } while (pos < end);
        if (end == text.size()) break;
        start = end + (text.compare(end, 2, L"\r\n") == 0 ? 2 : 1);
    }
    SelectObject(dc, old);
    ReleaseDC(box, dc);
    UpdateScrollBar(box, view);
}

void ScrollTo(HWND box, TextView& view, int top) {
    view.top = top;
    UpdateScrollBar(box, view);
    InvalidateRect(box, nullptr, TRUE);
}

void CopyText(const TextView& view) {
    if (!view.selected || !OpenClipboard(nullptr)) return;
    EmptyClipboard();
    const std::size_t bytes = (view.text.size() + 1) * sizeof(wchar_t);
    if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::copy_n(view.text.c_str(), view.text.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
        GlobalUnlock(memory);
        if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    }
    CloseClipboard();
}

void Paint(HWND box, const TextView& view) {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(box, &paint);
    RECT client{};
    GetClientRect(box, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const HGDIOBJ old = SelectObject(dc, view.font);
    SetBkMode(dc, view.selected ? OPAQUE : TRANSPARENT);
    SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(view.selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    int y = 0;
    for (std::size_t i = static_cast<std::size_t>(view.top); i < view.lines.size() && y < client.bottom; ++i) {
        if (y + view.lineHeight > paint.rcPaint.top && y < paint.rcPaint.bottom)
            TextOutW(dc, 1, y, view.text.data() + view.lines[i].start, static_cast<int>(view.lines[i].length));
        y += view.lineHeight;
    }
    if (GetFocus() == box) DrawFocusRect(dc, &client);
    SelectObject(dc, old);
    EndPaint(box, &paint);
}

LRESULT CALLBACK TextViewProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) SetWindowLongPtrW(box, 0, reinterpret_cast<LONG_PTR>(new TextView));
    auto* state = reinterpret_cast<TextView*>(GetWindowLongPtrW(box, 0));
    if (state == nullptr) return DefWindowProcW(box, message, wParam, lParam);
    TextView& view = *state;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    switch (message) {
    case WM_NCDESTROY:
        delete state;
        SetWindowLongPtrW(box, 0, 0);
        break;
    case WM_SETFONT:
        view.font = reinterpret_cast<HFONT>(wParam);
        view.wrapWidth = -1;
        return 0;
    case WM_SETTEXT:
        view.text = lParam != 0 ? reinterpret_cast<const wchar_t*>(lParam) : L"";
        view.top = 0;
        view.selected = false;
        view.wrapWidth = -1;
        [[fallthrough]];
    case WM_SIZE: {
        RECT client{};
        GetClientRect(box, &client);
        if (client.right - 2 != view.wrapWidth) Wrap(box, view, client.right - 2);
        UpdateScrollBar(box, view);
        InvalidateRect(box, nullptr, TRUE);
        return message == WM_SETTEXT ? TRUE : 0;
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(view.text.size());
    case WM_GETTEXT: {
        if (wParam == 0) return 0;
        const std::size_t count = std::min<std::size_t>(wParam - 1, view.text.size());
        std::copy_n(view.text.data(), count, reinterpret_cast<wchar_t*>(lParam));
        reinterpret_cast<wchar_t*>(lParam)[count] = L'\0';
        return static_cast<LRESULT>(count);
    }
    case EM_GETLINECOUNT:
        return static_cast<LRESULT>(std::max<std::size_t>(1, view.lines.size()));
    case EM_SETSEL:
        view.selected = wParam == 0 && static_cast<int>(lParam) == -1;
        InvalidateRect(box, nullptr, TRUE);
        return 0;
    case WM_COPY:
        CopyText(view);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
        if (control && wParam == 'A') SendMessageW(box, EM_SETSEL, 0, -1);
        if (control && (wParam == 'C' || wParam == VK_INSERT)) CopyText(view);
        if (wParam == VK_UP) ScrollTo(box, view, view.top - 1);
        if (wParam == VK_DOWN) ScrollTo(box, view, view.top + 1);
        if (wParam == VK_PRIOR) ScrollTo(box, view, view.top - VisibleLines(box, view));
        if (wParam == VK_NEXT) ScrollTo(box, view, view.top + VisibleLines(box, view));
        if (wParam == VK_HOME && control) ScrollTo(box, view, 0);
        if (wParam == VK_END && control) ScrollTo(box, view, static_cast<int>(view.lines.size()));
        return 0;
    case WM_CHAR:
        if (wParam == 'A' - '@') SendMessageW(box, EM_SETSEL, 0, -1);
        if (wParam == 'C' - '@') CopyText(view);
        return 0;
    case WM_VSCROLL: {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        GetScrollInfo(box, SB_VERT, &info);
        switch (LOWORD(wParam)) {
        case SB_LINEUP: ScrollTo(box, view, view.top - 1); break;
        case SB_LINEDOWN: ScrollTo(box, view, view.top + 1); break;
        case SB_PAGEUP: ScrollTo(box, view, view.top - VisibleLines(box, view)); break;
        case SB_PAGEDOWN: ScrollTo(box, view, view.top + VisibleLines(box, view)); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: ScrollTo(box, view, info.nTrackPos); break;
        case SB_TOP: ScrollTo(box, view, 0); break;
        case SB_BOTTOM: ScrollTo(box, view, static_cast<int>(view.lines.size())); break;
        default: break;
        }
        return 0;
    }
    case WM_MOUSEWHEEL:
        ScrollTo(box, view, view.top - 3 * GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA);
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(box);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(box, nullptr, TRUE);
        return 0;
    case WM_ERASEBKGND:
        return 1;  // painted with the text
    case WM_PAINT:
        Paint(box, view);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(box, message, wParam, lParam);
}

void RegisterTextView() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (GetClassInfoExW(Instance(), kTextViewClass, &windowClass)) return;
    windowClass.lpfnWndProc = TextViewProc;
    windowClass.cbWndExtra = sizeof(TextView*);
    windowClass.hInstance = Instance();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kTextViewClass;
    RegisterClassExW(&windowClass);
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

    // The text box, wrapping its lines at its width.
    RegisterTextView();
    const HWND box = CreateChild(dialog, kTextViewClass, nullptr, WS_TABSTOP, kTextId, font);
    constexpr int boxPadding = 2;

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
