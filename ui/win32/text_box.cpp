#include "win32/text_box.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win32 {
namespace {

constexpr wchar_t kTextBoxClass[] = L"SporenieMessageText";

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

// WM_KEYDOWN's flag for a key that was already down: the keyboard's repeat.
constexpr LPARAM kRepeatedKey = LPARAM{1} << 30;

// State of one box. The lines are offsets into text, not copies, so a change of text must be
// followed by a new Wrap before anything paints.
struct TextView {
    std::wstring text;
    struct Line {
        std::size_t start;
        std::size_t length;  // without the line break
    };
    std::vector<Line> lines;
    // The width the lines were broken for. Setting it to -1 marks them stale, so that the next
    // WM_SIZE or WM_SETTEXT wraps again.
    int wrapWidth = -1;
    int top = 0;  // the first line in sight
    int lineHeight = 1;
    HFONT font = nullptr;
    // Selection is all or nothing: there is no partial range.
    bool selected = false;
};

// Counts whole lines only: a client area 100 high with lines of 16 gives 6. The result is at least
// 1, so paging still moves in a very low box.
int VisibleLines(HWND box, const TextView& view) {
    RECT client{};
    GetClientRect(box, &client);
    return std::max(1, static_cast<int>(client.bottom) / view.lineHeight);
}

// Clamps top so that the last page stays full: 20 lines with 6 in sight allow tops from 0 to 14.
// Callers may therefore set top out of range first.
void UpdateScrollBar(HWND box, TextView& view) {
    const int page = VisibleLines(box, view);
    const int last = std::max(0, static_cast<int>(view.lines.size()) - page);
    view.top = std::clamp(view.top, 0, last);
    // Setting the range of a scroll bar the box lacks would add one, narrow the box
    // and wrap the whole text again; the dialog gives the box one when it needs it.
    if ((GetWindowLongPtrW(box, GWL_STYLE) & WS_VSCROLL) == 0) return;
    // The range includes its end, hence the size less one. With a maximum of 19 and a page of 6
    // the thumb stops at 14, the same limit as the clamp above.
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
    // Measures about two lines' worth at a time, not the whole paragraph: a width of 300 and an
    // average character of 7 give 16 + 2 * 42 = 100 characters.
    const std::size_t chunk = 16 + 2 * static_cast<std::size_t>(width / std::max<int>(1, metrics.tmAveCharWidth));
    const std::wstring& text = view.text;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find_first_of(L"\r\n", start);
        if (end == std::wstring::npos) end = text.size();
        std::size_t pos = start;
        // The body runs once even when pos equals end, so an empty paragraph still gets a line of
        // length 0.
        do {
            const std::size_t n = std::min(end - pos, chunk);
            int fit = 0;
            SIZE size{};
            GetTextExtentExPointW(dc, text.data() + pos, static_cast<int>(n), width, &fit, nullptr, &size);
            // Takes at least one character, even if none fits, or pos would never advance.
            std::size_t length = std::max<std::size_t>(1, static_cast<std::size_t>(fit));
            if (pos + n == end && length >= n) {
                length = n;  // the rest of the paragraph fits
            } else if (length < n) {
                // The line ends after its last blank, looked for on the line alone.
                const std::size_t blank = std::wstring_view(text).substr(pos, length).find_last_of(L' ');
                // With "the quick" and room for 6 characters, the last blank is at 3, so the line
                // is "the " and the next starts at "quick". A word with no blank before it is cut
                // where the width ends.
                if (blank != std::wstring_view::npos && blank > 0) length = blank + 1;
            }
            view.lines.push_back({pos, std::min(length, end - pos)});
            pos += std::min(length, end - pos);
        } while (pos < end);
        if (end == text.size()) break;
        // A CR LF pair counts as one break, a lone CR or LF as one too. Text that ends in a break
        // gets an empty last line.
        start = end + (text.compare(end, 2, L"\r\n") == 0 ? 2 : 1);
    }
    SelectObject(dc, old);
    ReleaseDC(box, dc);
    UpdateScrollBar(box, view);
}

// Takes any line number, since UpdateScrollBar clamps it: -1 becomes 0, and the line count becomes
// the last full page.
void ScrollTo(HWND box, TextView& view, int top) {
    view.top = top;
    UpdateScrollBar(box, view);
    InvalidateRect(box, nullptr, TRUE);
}

// Puts the whole text on the clipboard, with box as its owner. The memory is
// made first: if it cannot be, or the clipboard cannot be opened, the clipboard
// keeps what it held.
void CopyText(HWND box, const TextView& view) {
    if (!view.selected) return;
    // Room for the terminating null, which CF_UNICODETEXT requires: 5 characters take 12 bytes.
    const std::size_t bytes = (view.text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) return;
    auto* chars = static_cast<wchar_t*>(GlobalLock(memory));
    if (chars == nullptr) {
        GlobalFree(memory);
        return;
    }
    std::copy_n(view.text.c_str(), view.text.size() + 1, chars);
    GlobalUnlock(memory);
    if (!OpenClipboard(box)) {
        GlobalFree(memory);
        return;
    }
    // The clipboard owns the memory once SetClipboardData has taken it.
    if (!EmptyClipboard() || SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
    CloseClipboard();
}

void Paint(HWND box, const TextView& view) {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(box, &paint);
    RECT client{};
    GetClientRect(box, &client);
    // Fills the background here because WM_ERASEBKGND leaves it alone.
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const HGDIOBJ old = SelectObject(dc, view.font);
    SetBkMode(dc, view.selected ? OPAQUE : TRANSPARENT);
    SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(view.selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    int y = 0;
    // Goes on until y passes the bottom, so a line partly in sight is drawn too, though
    // VisibleLines leaves it out.
    for (std::size_t i = static_cast<std::size_t>(view.top); i < view.lines.size() && y < client.bottom; ++i) {
        if (y + view.lineHeight > paint.rcPaint.top && y < paint.rcPaint.bottom)
            TextOutW(dc, 1, y, view.text.data() + view.lines[i].start, static_cast<int>(view.lines[i].length));
        y += view.lineHeight;
    }
    if (GetFocus() == box) DrawFocusRect(dc, &client);
    SelectObject(dc, old);
    EndPaint(box, &paint);
}

// The box's width changed, or its text or font: wrapped again where needed.
void Rewrap(HWND box, TextView& view) {
    RECT client{};
    GetClientRect(box, &client);
    if (client.right - 2 != view.wrapWidth) Wrap(box, view, client.right - 2);
    UpdateScrollBar(box, view);
    InvalidateRect(box, nullptr, TRUE);
}

LRESULT GetText(const TextView& view, WPARAM size, LPARAM buffer) {
    if (size == 0) return 0;
    const std::size_t count = std::min<std::size_t>(size - 1, view.text.size());
    std::copy_n(view.text.data(), count, reinterpret_cast<wchar_t*>(buffer));
    reinterpret_cast<wchar_t*>(buffer)[count] = L'\0';
    return static_cast<LRESULT>(count);
}

void OnKeyDown(HWND box, TextView& view, WPARAM key, LPARAM flags) {
    const bool control = GetKeyState(VK_CONTROL) < 0;
    if (control && key == 'A') SendMessageW(box, EM_SETSEL, 0, -1);
    // A key held down repeats its key press: the text is copied only once.
    if (control && (key == 'C' || key == VK_INSERT) && (flags & kRepeatedKey) == 0) CopyText(box, view);
    if (key == VK_UP) ScrollTo(box, view, view.top - 1);
    if (key == VK_DOWN) ScrollTo(box, view, view.top + 1);
    if (key == VK_PRIOR) ScrollTo(box, view, view.top - VisibleLines(box, view));
    if (key == VK_NEXT) ScrollTo(box, view, view.top + VisibleLines(box, view));
    if (key == VK_HOME && control) ScrollTo(box, view, 0);
    if (key == VK_END && control) ScrollTo(box, view, static_cast<int>(view.lines.size()));
}

void OnVScroll(HWND box, TextView& view, WPARAM request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(box, SB_VERT, &info);
    switch (LOWORD(request)) {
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
}

// The messages that set and read the text, as an edit control answers them;
// nothing for the others.
std::optional<LRESULT> TextMessage(HWND box, TextView& view, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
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
    case WM_SIZE:
        Rewrap(box, view);
        return message == WM_SETTEXT ? TRUE : 0;
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(view.text.size());
    case WM_GETTEXT:
        return GetText(view, wParam, lParam);
    case EM_GETLINECOUNT:
        return static_cast<LRESULT>(std::max<std::size_t>(1, view.lines.size()));
    case EM_SETSEL:
        view.selected = wParam == 0 && static_cast<int>(lParam) == -1;
        InvalidateRect(box, nullptr, TRUE);
        return 0;
    case WM_COPY:
        CopyText(box, view);
        return 0;
    default:
        return std::nullopt;
    }
}

// The keys, the scroll bar, the mouse, the focus and painting; nothing for the others.
std::optional<LRESULT> InputMessage(HWND box, TextView& view, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
        OnKeyDown(box, view, wParam, lParam);
        return 0;
    case WM_CHAR:
        // Ctrl+A and Ctrl+C were done on their key press; the characters they
        // translate into do nothing more.
        return 0;
    case WM_VSCROLL:
        OnVScroll(box, view, wParam);
        return 0;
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
        return std::nullopt;
    }
}

LRESULT CALLBACK TextViewProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) SetWindowLongPtrW(box, 0, reinterpret_cast<LONG_PTR>(new TextView));
    auto* state = reinterpret_cast<TextView*>(GetWindowLongPtrW(box, 0));
    if (state == nullptr) return DefWindowProcW(box, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        delete state;
        SetWindowLongPtrW(box, 0, 0);
    } else if (const std::optional<LRESULT> answer = TextMessage(box, *state, message, wParam, lParam)) {
        return *answer;
    } else if (const std::optional<LRESULT> answer = InputMessage(box, *state, message, wParam, lParam)) {
        return *answer;
    }
    return DefWindowProcW(box, message, wParam, lParam);
}

}  // namespace

const wchar_t* TextBoxClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // Registers once: later calls find the class and return the same static name.
    if (GetClassInfoExW(Instance(), kTextBoxClass, &windowClass)) return kTextBoxClass;
    windowClass.lpfnWndProc = TextViewProc;
    // Room for the one pointer TextViewProc keeps at offset 0. Windows zeroes these bytes, which
    // is what makes the null test there work.
    windowClass.cbWndExtra = sizeof(TextView*);
    windowClass.hInstance = Instance();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kTextBoxClass;
    RegisterClassExW(&windowClass);
    return kTextBoxClass;
}

}  // namespace win32
