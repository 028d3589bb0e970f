#include "win32/tform1_win32.h"

#include <commctrl.h>
#include <windowsx.h>

#include "win32/context_menus.h"
#include "win32/locale_settings.h"
#include "win32/owned_window.h"
#include "win32/read_only_box.h"
#include "win32/schedule_export.h"
#include "win32/utf.h"
#include "win32/window_place.h"
#include "win32/window_font.h"

namespace win32 {
namespace {

using form::ControlId;
using form::ControlKind;
using form::ControlLayout;

constexpr wchar_t kWindowClass[] = L"TForm1";
// A fixed frame with a title bar, the system menu and the close button only.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kWindowExStyle = 0;
// Control ids stay clear of IDOK and IDCANCEL, which the dialog keys send for Enter and Escape.
constexpr int kFirstControlId = 100;

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

void RegisterWindowClass(WNDPROC windowProc) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (GetClassInfoExW(Instance(), kWindowClass, &windowClass)) return;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = Instance();
    SetProgramIcons(windowClass);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);
}

struct NativeControl {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

NativeControl NativeControlFor(const ControlLayout& entry) {
    // Clipping siblings: a label grown wider in a wide font never paints over its neighbour.
    const DWORD common = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | (entry.tabOrder >= 0 ? WS_TABSTOP : 0);
    switch (entry.kind) {
    case ControlKind::Edit:
        return {WC_EDITW, common | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::ComboBox:
        return {WC_COMBOBOXW, common | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0};
    case ControlKind::Memo:
        // No horizontal scrolling of any kind, so that words wrap at the box's width.
        return {WC_EDITW,
                common | ES_LEFT | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL |
                    (entry.verticalScrollBar ? WS_VSCROLL : 0),
                WS_EX_CLIENTEDGE};
    case ControlKind::Button:
        return {WC_BUTTONW, common | BS_PUSHBUTTON, 0};
    case ControlKind::Label:
        return {WC_STATICW, common | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
    }
    return {WC_STATICW, common, 0};
}

// Edit fields and the text part of the drop-down lists: the first click that
// brings the focus in selects the whole text, as tabbing in does.
LRESULT CALLBACK SelectAllOnFocusingClick(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR) {
    if (message == WM_LBUTTONDOWN && GetFocus() != edit) {
        SetFocus(edit);
        SendMessageW(edit, EM_SETSEL, 0, -1);
        return 0;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

// Memo1's own context menu in place of the read-only edit's, which cannot be
// extended, and its shortcuts (Ctrl+G, Ctrl+U). A click on the scroll bar gets the system's
// menu for a scroll bar.
LRESULT CALLBACK Memo1Extras(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto* form = reinterpret_cast<TForm1*>(data);
    switch (message) {
    case WM_CONTEXTMENU: {
        if (!FromKeyboard(lParam)) {
            RECT client{};
            GetClientRect(box, &client);
            POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ScreenToClient(box, &at);
            // Past the edit's own menu, which would show for the scroll bar too.
            if (!PtInRect(&client, at)) return DefWindowProcW(box, message, wParam, lParam);
            if (GetFocus() != box) SetFocus(box);
        }
        form->ShowMemo1Menu(lParam);
        return 0;
    }
    case WM_KEYDOWN:
        if (GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_MENU) >= 0)
            for (const form::MenuEntry& entry : form::MenuAt(form::kMemo1Menu))
                if (entry.command->shortcut.letter != 0 && wParam == static_cast<WPARAM>(entry.command->shortcut.letter)) {
                    form->RunCommand(entry.command->id);
                    return 0;
                }
        break;
    case WM_KEYUP:
        if (wParam == VK_APPS)
            return MenuKeyReleased(box, [&] { return DefSubclassProc(box, message, wParam, lParam); });
        break;
    case WM_CHAR:
        // The control character a shortcut's letter types with Ctrl (Ctrl+G: 0x07): not for the box.
        for (const form::MenuEntry& entry : form::MenuAt(form::kMemo1Menu))
            if (entry.command->shortcut.letter != 0 && wParam == static_cast<WPARAM>(entry.command->shortcut.letter - 'A' + 1))
                return 0;
        break;
    default:
        break;
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

// Labels take the size of their text in the window's font, edit fields the
// height of a field in it; both keep their left and top edges.
void Resize(HWND control, SIZE size) {
    SetWindowPos(control, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FillDropDownList(HWND comboBox, const ControlLayout& entry) {
    for (const std::string_view item : entry.items)
        SendMessageW(comboBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(item).c_str()));
    if (entry.itemIndex >= 0)
        SendMessageW(comboBox, CB_SETCURSEL, static_cast<WPARAM>(entry.itemIndex), 0);
    else
        SetWindowTextW(comboBox, Utf8ToWide(entry.text).c_str());
    SendMessageW(comboBox, CB_LIMITTEXT, 0, 0);

    // The height a drop-down list is given is its dropped-down height: the field and the rows.
    SendMessageW(comboBox, CB_SETMINVISIBLE, static_cast<WPARAM>(entry.dropDownRows), 0);
    RECT field{};
    GetWindowRect(comboBox, &field);
    const auto rowHeight = static_cast<int>(SendMessageW(comboBox, CB_GETITEMHEIGHT, 0, 0));
    SetWindowPos(comboBox, nullptr, 0, 0, entry.width, field.bottom - field.top + entry.dropDownRows * rowHeight + 2,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    if (GetComboBoxInfo(comboBox, &parts)) SetWindowSubclass(parts.hwndItem, SelectAllOnFocusingClick, 0, 0);
}

}  // namespace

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

form::Surroundings UserSurroundings() {
    return {&UserFormatSettings, [] { return WideToUtf8(ExecutablePath()); }};
}

TForm1::TForm1(form::Surroundings surroundings, DialogFunction showDialog, MessageFontSource readMessageFont)
    : surroundings_(std::move(surroundings)),
      showDialog_(std::move(showDialog)),
      readMessageFont_(std::move(readMessageFont)),
      formatSettings_(surroundings_.readFormatSettings()),
      font_(CreateWindowFont(readMessageFont_())) {
    RegisterWindowClass(OwnedWindowProc<TForm1, &TForm1::window_, &TForm1::HandleMessage>);
    const form::WindowLayout& described = form::kWindow;
    // The description places the client area; the frame and the title bar lie
    // outside it, and the whole frame stays on the work area of the monitor
    // holding the described place.
    RECT frame{described.left, described.top, described.left + described.clientWidth, described.top + described.clientHeight};
    AdjustWindowRectEx(&frame, kWindowStyle, FALSE, kWindowExStyle);
    const form::placement::Margins margins{described.left - frame.left, described.top - frame.top,
                                           frame.right - described.left - described.clientWidth,
                                           frame.bottom - described.top - described.clientHeight};
    const form::placement::Point at = form::placement::PlaceMainWindow(margins, WorkAreaOf(frame));
    CreateWindowExW(kWindowExStyle, kWindowClass, Utf8ToWide(described.caption).c_str(), kWindowStyle, at.x, at.y,
                    frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, Instance(), this);
    if (window_ == nullptr) return;
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    CreateControls();
    AddChartToSystemMenu(window_);
    Run(form::kCreateHandler);
}

TForm1::~TForm1() {
    chart_.reset();
    solver_.reset();
    if (window_ != nullptr) DestroyWindow(window_);
    DeleteObject(font_);
}

void TForm1::Show() {
    ShowWindow(window_, SW_SHOW);
    UpdateWindow(window_);
}

bool TForm1::TranslateDialogMessage(MSG& msg) {
    if (solver_ && solver_->TranslateDialogMessage(msg)) return true;
    return window_ != nullptr && IsDialogMessageW(window_, &msg);
}

void TForm1::CreateControls() {
    for (const ControlLayout& entry : form::kControls) controls_[form::IndexOf(entry.id)] = CreateControl(entry);
    StackInTabOrder();
}

HWND TForm1::CreateControl(const ControlLayout& entry) {
    const NativeControl native = NativeControlFor(entry);
    const std::wstring text = entry.kind == ControlKind::ComboBox ? std::wstring() : Utf8ToWide(WithCrLf(entry.text));
    const HWND control = CreateWindowExW(
        native.exStyle, native.className, text.c_str(), native.style, entry.left, entry.top, entry.width, entry.height,
        window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + static_cast<int>(form::IndexOf(entry.id)))),
        Instance(), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    switch (entry.kind) {
    case ControlKind::Edit:
        SendMessageW(control, EM_SETLIMITTEXT, 0, 0);  // no length limit
        Resize(control, {entry.width, FieldHeight(font_)});
        SetWindowSubclass(control, SelectAllOnFocusingClick, 0, 0);
        break;
    case ControlKind::ComboBox:
        FillDropDownList(control, entry);
        break;
    case ControlKind::Memo:
        SetWindowSubclass(control, ReadOnlyBoxKeys, 0, 0);
        if (entry.id == ControlId::Memo1) SetWindowSubclass(control, Memo1Extras, 0, reinterpret_cast<DWORD_PTR>(this));
        break;
    case ControlKind::Label:
    case ControlKind::Button:
        break;
    }
    if (entry.sizeToText) Resize(control, LabelSize(font_, text));
    return control;
}

// The dialog keys move the focus along the z-order, so the controls that take the
// focus are stacked in tab order (Button2 comes before Memo2, though created after it).
void TForm1::StackInTabOrder() {
    HWND previous = HWND_TOP;
    for (const ControlId id : form::TabOrder()) {
        SetWindowPos(Control(id), previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = Control(id);
    }
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = window_;
    switch (message) {
    case WM_COMMAND:
        // A click on a button. Enter reaches the window from the dialog keys as IDOK,
        // the window having no default button: it clicks the focused push button, and
        // nothing elsewhere. Escape comes as IDCANCEL and does nothing.
        if (HIWORD(wParam) == BN_CLICKED)
            OnButtonClicked(LOWORD(wParam) == IDOK ? GetFocus() : reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_ACTIVATE:
        OnActivate(LOWORD(wParam) != WA_INACTIVE);
        return 0;
    case WM_SETTINGCHANGE:
        formatSettings_ = surroundings_.readFormatSettings();
        break;
    case WM_SYSCOMMAND:
        if (const auto command = CommandOfMenu(static_cast<UINT>(wParam & 0xFFF0));
            command && (form::CommandOf(*command).places & form::kSystemMenu) != 0) {
            RunCommand(*command);
            return 0;
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The focus leaves with the window and comes back to the same control; on the
// first activation it goes to the first control in tab order, its text selected.
void TForm1::OnActivate(bool active) {
    if (!active) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window_, focus)) lastFocus_ = focus;
        return;
    }
    if (lastFocus_ != nullptr && IsWindow(lastFocus_)) {
        SetFocus(lastFocus_);
        return;
    }
    const HWND first = Control(form::TabOrder().front());
    SetFocus(first);
    SendMessageW(first, EM_SETSEL, 0, -1);
}

void TForm1::OnButtonClicked(HWND button) {
    if (button == nullptr) return;
    for (const form::ButtonBinding& binding : form::kButtonBindings)
        if (button == Control(binding.button)) Run(binding.onClick);
}

void TForm1::Run(form::Handler handler) {
    const auto errorMessage = form::RunHandler(handler, *this, formatSettings_);
    if (errorMessage) Present(form::kErrorDialog, form::ErrorDialogText(*errorMessage, kDialogLineBreak));
}

void TForm1::OpenChart() {
    if (!chart_) chart_ = std::make_unique<ChartWindow>(Schedule(), Exports());
    chart_->ShowBeside(window_);
}

void TForm1::OpenSolver() {
    if (!solver_) solver_ = std::make_unique<SolverWindow>(surroundings_.readFormatSettings, readMessageFont_());
    if (!IsWindowVisible(solver_->Handle()))
        solver_->Fill(form::solver::OpenFromMainWindow(ControlText(ControlId::Edit1), ControlText(ControlId::Edit2),
                                                       ControlText(ControlId::ComboBox1), ControlText(ControlId::Edit3)));
    solver_->ShowBeside(window_);
}

void TForm1::ShowMemo1Menu(LPARAM at) {
    const HWND memo1 = Control(ControlId::Memo1);
    const HMENU menu = CreateMemo1Menu(memo1, Schedule());
    const UINT command = TrackContextMenu(menu, memo1, ContextMenuPlace(memo1, at));
    DestroyMenu(menu);
    if (command != 0) RunMemo1Command(command);
}

void TForm1::RunMemo1Command(UINT command) {
    if (RunEditCommand(Control(ControlId::Memo1), command)) return;
    if (const auto id = CommandOfMenu(command)) RunCommand(*id);
}

void TForm1::RunCommand(form::CommandId command) {
    if (command == form::CommandId::OpenChart)
        OpenChart();
    else if (command == form::CommandId::OpenSolver)
        OpenSolver();
    else
        RunScheduleCommand(window_, MenuCommandOf(command), Schedule(), Exports());
}

std::wstring TForm1::Caption() const { return Utf8ToWide(form::ApplicationTitle(surroundings_.executablePath())); }

ExportSurroundings TForm1::Exports() const {
    return {.showDialog = showDialog_, .askCsvPath = AskCsvPath, .caption = Caption(), .readMessageFont = readMessageFont_};
}

void TForm1::Present(const form::DialogDescription& dialog, std::string_view text) {
    const DialogRequest request{window_, &dialog, Caption(), Utf8ToWide(text), readMessageFont_()};
    if (showDialog_(request) == form::Outcome::EndProgram) ExitProcess(0);
}

std::string TForm1::ControlText(ControlId id) const {
    const HWND control = Control(id);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)), L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()) + 1)));
    return WideToUtf8(text);
}

// A box's lines stand one to a line, CR LF between them.
void TForm1::WriteMemo(ControlId memo, const form::MemoChange& change) const {
    const std::string text = form::AppendLines(change.replaces ? std::string() : ControlText(memo), change.lines, "\r\n");
    SetWindowTextW(Control(memo), Utf8ToWide(text).c_str());
}

void TForm1::ShowInformation(std::string_view text) { Present(form::kInformation, text); }

// The chart follows Memo1: the rows of this click, before any error is shown.
void TForm1::Changed(const form::Changes& changes) {
    if (chart_ && changes.schedule) chart_->RowsChanged();
}

int RunMessageLoop(TForm1& form) {
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (form.TranslateDialogMessage(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace win32
