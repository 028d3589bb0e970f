/*
 * Runs the chart's window: a frame with one child view, where painting, keys, mouse, context menu
 * and screen readers are handled. Input goes to chart_, and when it reports a new cursor the view
 * is repainted and a value change is announced. New rows and new sizes are passed to it with a
 * text measurer for the current message font. Closing only hides the frame, so both windows
 * normally last until the destructor, and the accessible object lives from the first question to
 * the view's WM_NCDESTROY.
 */
#include "win32/chart_window.h"

#include <objbase.h>
#include <commdlg.h>

#include <algorithm>
#include <string>
#include <vector>

#include "form/dialogs.h"
#include "form/texts.h"
#include "win32/chart_accessible.h"
#include "win32/chart_painter.h"
#include "win32/context_menus.h"
#include "win32/owned_window.h"
#include "win32/schedule_export.h"
#include "win32/schedule_files.h"
#include "win32/utf.h"
#include "win32/window_place.h"

namespace win32 {

namespace {

constexpr wchar_t kFrameClass[] = L"ChartWindow";
constexpr wchar_t kViewClass[] = L"ChartView";
// WS_CLIPCHILDREN keeps the frame from drawing over the view.
constexpr DWORD kFrameStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// This size and the next are of the client area; borders and title bar are added by
// AdjustWindowRectEx where they are used.
constexpr SIZE kFirstClientSize{800, 500};
constexpr SIZE kSmallestViewSize{200, 150};

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

void RegisterClasses(WNDPROC frameProc, WNDPROC viewProc) {
    WNDCLASSEXW frame{};
    frame.cbSize = sizeof frame;
    // Classes are registered once in a process, so a second ChartWindow finds them and skips this.
    // On a miss the same structure is filled in for the registration.
    if (!GetClassInfoExW(Instance(), kFrameClass, &frame)) {
        frame.lpfnWndProc = frameProc;
        frame.hInstance = Instance();
        SetProgramIcons(frame);
        frame.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        frame.hbrBackground = nullptr;  // the view covers the client area
        frame.lpszClassName = kFrameClass;
        RegisterClassExW(&frame);
    }
    WNDCLASSEXW view{};
    view.cbSize = sizeof view;
    if (!GetClassInfoExW(Instance(), kViewClass, &view)) {
        // The picture depends on the whole size, so a change of width or height must repaint all
        // of the view, not just the strip uncovered.
        view.style = CS_HREDRAW | CS_VREDRAW;
        view.lpfnWndProc = viewProc;
        view.hInstance = Instance();
        view.hCursor = LoadCursorW(nullptr, IDC_CROSS);
        view.lpszClassName = kViewClass;
        RegisterClassExW(&view);
    }
}

// Other keys give no value, and OnKey then leaves them to the default procedure.
std::optional<form::chart::Key> ChartKeyOf(WPARAM key) {
    using K = form::chart::Key;
    switch (key) {
    case VK_LEFT: return K::Left;
    case VK_RIGHT: return K::Right;
    case VK_HOME: return K::Home;
    case VK_END: return K::End;
    case VK_PRIOR: return K::PageUp;
    case VK_NEXT: return K::PageDown;
    case VK_ESCAPE: return K::Escape;
    default: return std::nullopt;
    }
}

// The top bit of GetKeyState's result says that the key is down, which makes the number negative.
bool AnyModifier() { return GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0 || GetKeyState(VK_SHIFT) < 0; }

}  // namespace

ChartWindow::ChartWindow(const form::ScheduleRows& rows, ExportSurroundings surroundings)
    : chart_(rows), surroundings_(std::move(surroundings)) {
    // Screen readers reach the chart's accessible object through COM.
    comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    RegisterClasses(OwnedWindowProc<ChartWindow, &ChartWindow::frame_, &ChartWindow::HandleFrameMessage>,
                    OwnedWindowProc<ChartWindow, &ChartWindow::view_, &ChartWindow::HandleViewMessage>);
    RECT frame{0, 0, kFirstClientSize.cx, kFirstClientSize.cy};
    // Grows the rectangle outwards from the client size: with borders of 8 pixels, left becomes -8
    // and right 808, so the width is right minus left, 816.
    AdjustWindowRectEx(&frame, kFrameStyle, FALSE, 0);
    const std::wstring title = Utf8ToWide(form::chart::kAccessibleName);
    // The returned handle is not needed: the window procedure gets this object as the creation
    // parameter, and the code below reads the handle from frame_.
    CreateWindowExW(0, kFrameClass, title.c_str(), kFrameStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, Instance(), this);
    // Without a frame, ShowBeside does nothing and RowsChanged stops after updating chart_.
    if (frame_ == nullptr) return;
    CreateWindowExW(0, kViewClass, title.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, kFirstClientSize.cx,
                    kFirstClientSize.cy, frame_, nullptr, Instance(), this);
    const SIZE size = ViewSize();
    chart_.Resize(size.cx, size.cy, ChartMeasure(surroundings_.readMessageFont().lfFaceName));
}

ChartWindow::~ChartWindow() {
    // Destroying the frame takes the view with it, whose WM_NCDESTROY releases the accessible
    // object. That has to happen while COM is still running and the members still exist.
    if (frame_ != nullptr) DestroyWindow(frame_);
    // S_FALSE, given when COM was already started on this thread, also counts as success and needs
    // its own CoUninitialize.
    if (comStarted_) CoUninitialize();
}

void ChartWindow::ShowBeside(HWND main) {
    if (frame_ == nullptr) return;
    // Taken before the window appears, so that the mouse message caused by its showing up under a
    // still pointer compares equal and chooses no period.
    GetCursorPos(&pointer_);
    ShowBesideMain(frame_, main);
    SetFocus(view_);
}

void ChartWindow::RowsChanged() {
    const SIZE size = ViewSize();
    const bool hadCursor = chart_.RowsChanged(size.cx, size.cy, ChartMeasure(surroundings_.readMessageFont().lfFaceName));
    if (view_ == nullptr) return;
    InvalidateRect(view_, nullptr, FALSE);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, view_, OBJID_CLIENT, CHILDID_SELF);
    // The description follows the rows, so its event goes out each time; the value hangs on the
    // cursor, so its event is sent only if there was one.
    if (hadCursor) NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, view_, OBJID_CLIENT, CHILDID_SELF);
}

// A client rectangle starts at (0, 0), so right and bottom are the width and height. Without a
// view the size is 0 by 0.
SIZE ChartWindow::ViewSize() const {
    RECT client{};
    if (view_ != nullptr) GetClientRect(view_, &client);
    return {client.right, client.bottom};
}

std::string ChartWindow::Readout() const { return chart_.Readout(); }

void ChartWindow::SetCursor(std::optional<std::size_t> period) {
    if (chart_.SetCursor(period)) CursorChanged();
}

// Keys, mouse and SetCursor all come here after a change, so that the screen and the screen
// readers are told together.
void ChartWindow::CursorChanged() {
    if (view_ == nullptr) return;
    InvalidateRect(view_, nullptr, FALSE);
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, view_, OBJID_CLIENT, CHILDID_SELF);
}

// Returns nothing on success, otherwise the reason to show the user. The image is drawn afresh at
// the view's present size and without a cursor, so a chosen period is not marked in the file.
std::optional<std::wstring> ChartWindow::SaveImage(const std::wstring& path) const {
    RECT client{};
    GetClientRect(view_, &client);
    const auto png = ChartPng(Rows(), client.right, client.bottom, std::nullopt, surroundings_.readMessageFont().lfFaceName);
    if (!png) return Utf8ToWide(form::text::kImageNotMade);
    return SaveWhole(path, std::string_view(reinterpret_cast<const char*>(png->data()), png->size()));
}

// The caller owns the menu and must destroy it.
HMENU ChartWindow::CreateContextMenu() const {
    const HMENU menu = CreatePopupMenu();
    AppendCommands(menu, form::kChartMenu, Rows());
    return menu;
}

// Saving the image needs this window's view and is done here; other commands go to the schedule's
// common code with the frame and the current rows.
bool ChartWindow::RunCommand(UINT command) {
    if (CommandOfMenu(command) == form::CommandId::SaveImage) {
        AskAndSaveImage();
        return true;
    }
    return RunScheduleCommand(frame_, command, Rows(), surroundings_);
}

void ChartWindow::AskAndSaveImage() {
    std::wstring file = Utf8ToWide(form::text::kImageFileName);
    // The buffer works both ways: it offers the suggested name, ended by the nulls that resize
    // adds, and receives the chosen path, which may be far longer than MAX_PATH.
    file.resize(32768, L'\0');
    // The filter: its name, then its pattern, each ending with a null, and one more at the end.
    const std::wstring filter = Utf8ToWide(form::text::kImageFileType) + std::wstring(L"\0*.png\0", 7);
    const std::wstring title = Utf8ToWide(form::text::kSaveImageTitle);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = frame_;
    // The length 7 given for the filter's literal counts its two nulls and the five characters of
    // the pattern; without it the copy would stop at the first null. c_str() adds the final null.
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = L"png";
    // The dialog itself asks before overwriting, so SaveImage need not, and it puts the process's
    // current directory back after browsing.
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    // A cancelled dialog also ends here, without a message.
    if (!GetSaveFileNameW(&dialog)) return;
    // Going through c_str() cuts the path at its first null; a copy of file would carry all 32768
    // characters.
    const std::wstring path = file.c_str();
    if (const auto reason = SaveImage(path)) {
        const DialogRequest request{frame_, &form::kInformation, Utf8ToWide(form::chart::kAccessibleName),
                                    Utf8ToWide(form::text::kSaveFailed) + *reason, surroundings_.readMessageFont()};
        surroundings_.showDialog(request);
    }
}

LRESULT ChartWindow::HandleFrameMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND frame = frame_;
    switch (message) {
    case WM_SIZE:
        // The frame receives its first messages inside CreateWindowExW, before there is a view.
        // Moving the view to a new size sends it a WM_SIZE of its own, which passes the size on to
        // chart_.
        if (view_ != nullptr) MoveWindow(view_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_SETFOCUS:
        // Keys are handled in the view, so the frame does not keep the focus.
        if (view_ != nullptr) SetFocus(view_);
        return 0;
    case WM_GETMINMAXINFO: {
        RECT smallest{0, 0, kSmallestViewSize.cx, kSmallestViewSize.cy};
        AdjustWindowRectEx(&smallest, kFrameStyle, FALSE, 0);
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        // The limit applies to the whole window, hence the borders added to the smallest view.
        limits->ptMinTrackSize = {smallest.right - smallest.left, smallest.bottom - smallest.top};
        return 0;
    }
    case WM_CLOSE:
        // Closed, it only hides: opened again, it shows the rows of that time.
        ShowWindow(frame, SW_HIDE);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(frame, message, wParam, lParam);
}

LRESULT ChartWindow::HandleViewMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND view = view_;
    switch (message) {
    case WM_SIZE: {
        const SIZE size = ViewSize();
        chart_.Resize(size.cx, size.cy, ChartMeasure(surroundings_.readMessageFont().lfFaceName));
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;  // the painting covers it all
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(view, nullptr, FALSE);  // the focus frame
        return 0;
    case WM_GETDLGCODE:
        // In a message loop with dialog handling, the arrow keys would otherwise move the focus
        // and not arrive as WM_KEYDOWN.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
        if (OnKey(wParam)) return 0;
        break;
    case WM_KEYUP:
        if (wParam == VK_APPS) return MenuKeyReleased(view, [&] { return DefWindowProcW(view, message, wParam, lParam); });
        break;
    case WM_MOUSEMOVE: {
        // Only a pointer that moved chooses: the system also reports a pointer
        // standing still when the window appears or changes under it.
        POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        // Compared in screen coordinates, because pointer_ is first set by GetCursorPos and
        // because a window moving under a still pointer changes the client coordinates alone.
        ClientToScreen(view, &at);
        if (at.x == pointer_.x && at.y == pointer_.y) return 0;
        pointer_ = at;
        // The cast to short keeps the sign: a low word of 0xFFFB means -5, not 65531.
        if (chart_.PointerAt(static_cast<short>(LOWORD(lParam)))) CursorChanged();
        return 0;
    }
    case WM_LBUTTONDOWN:
        SetFocus(view);
        return 0;
    case WM_CONTEXTMENU:
        ShowContextMenu(lParam);
        return 0;
    case WM_GETOBJECT:
        // OBJID_CLIENT is negative. Cutting lParam to 32 bits and reading them as signed makes the
        // comparison hold whether or not a 64-bit lParam was sign-extended.
        if (static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT) {
            // Kept for later questions. If it cannot be made, the default procedure answers this
            // one and the next question tries again.
            if (accessible_ == nullptr) accessible_ = CreateChartAccessible(this, view);
            if (accessible_ != nullptr) return AnswerGetObject(accessible_, wParam);
        }
        break;
    case WM_NCDESTROY:
        // Clients may hold the object longer than the view exists, so it has to let go of this
        // window here, at the view's last message.
        ReleaseChartAccessible(accessible_);
        break;
    default:
        break;
    }
    return DefWindowProcW(view, message, wParam, lParam);
}

// Returns true for a key that belongs to the chart even if nothing changed, so the default
// procedure does not see it. With Ctrl, Alt or Shift held, no key is taken.
bool ChartWindow::OnKey(WPARAM key) {
    if (AnyModifier()) return false;
    const auto chartKey = ChartKeyOf(key);
    if (!chartKey) return false;
    switch (chart_.Press(*chartKey)) {
    case form::chart::KeyOutcome::CursorChanged: CursorChanged(); break;
    // Sent as WM_CLOSE, so that the key hides the frame by the same path as the close button.
    case form::chart::KeyOutcome::Close: SendMessageW(frame_, WM_CLOSE, 0, 0); break;
    case form::chart::KeyOutcome::Unchanged: break;
    }
    return true;
}

void ChartWindow::ShowContextMenu(LPARAM at) {
    const HMENU menu = CreateContextMenu();
    const UINT command = TrackContextMenu(menu, view_, ContextMenuPlace(view_, at));
    DestroyMenu(menu);
    // 0 means that the menu was dismissed without a choice. The command is a plain number, so the
    // menu can be destroyed before it runs.
    if (command != 0) RunCommand(command);
}

// Drawn whole into a bitmap first, then shown in one go: no flicker on resizing.
void ChartWindow::Paint() {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(view_, &paint);
    RECT client{};
    GetClientRect(view_, &client);
    const HDC memory = CreateCompatibleDC(dc);
    // Made from dc and not from memory, whose initial bitmap is monochrome and would give one
    // without colours. At least one pixel each way, so that an empty view still gets a proper
    // bitmap.
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, std::max(1L, client.right), std::max(1L, client.bottom));
    const HGDIOBJ old = SelectObject(memory, bitmap);
    const form::chart::Rgba white = form::chart::Colour(form::chart::Ink::Background);
    const HBRUSH background = CreateSolidBrush(RGB(white.r, white.g, white.b));
    FillRect(memory, &client, background);
    DeleteObject(background);
    const std::wstring family = surroundings_.readMessageFont().lfFaceName;
    PaintPicture(memory, {0, 0}, chart_.Base(), family);
    // Has to come second, since each picture is painted over what is already there.
    PaintPicture(memory, {0, 0}, chart_.Overlay(), family);
    if (GetFocus() == view_ && !chart_.Cursor() && chart_.Base().periods > 0) {
        // Where the keyboard is: a dotted frame round the plot until a period is chosen.
        const auto& plot = chart_.Base().plot;
        // DrawFocusRect leaves out the right and bottom edges, hence 3 there against 2: a plot
        // from 50 to 750 gives 48 to 753, whose last drawn column is 752, two pixels out on both
        // sides.
        RECT around{static_cast<LONG>(plot.left) - 2, static_cast<LONG>(plot.top) - 2,
                    static_cast<LONG>(plot.Right()) + 3, static_cast<LONG>(plot.Bottom()) + 3};
        DrawFocusRect(memory, &around);
    }
    BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(view_, &paint);
}

}  // namespace win32
