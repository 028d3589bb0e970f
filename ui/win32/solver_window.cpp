#include "win32/solver_window.h"

#include <commctrl.h>

#include <algorithm>

#include "form/placement.h"
#include "form/texts.h"
#include "win32/named_accessible.h"
#include "win32/owned_window.h"
#include "win32/read_only_box.h"
#include "win32/utf.h"
#include "win32/window_place.h"

namespace win32 {
namespace {

// The member Field gives a field's window; a field's description is a FieldDescription here.
using FieldDescription = form::solver::Field;
using form::solver::FieldId;
using form::solver::FieldKind;
using form::solver::kSolverFields;

constexpr wchar_t kFrameClass[] = L"SolverWindow";
constexpr DWORD kFrameStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// Control ids stay clear of IDOK and IDCANCEL, which the dialog keys send for Enter and Escape.
constexpr int kFirstFieldId = 200;
constexpr int kLabelId = 0xFFFF;
// The working's first and least lines in sight, and the first width of the window in average characters.
constexpr int kFirstWorkingLines = 12;
constexpr int kLeastWorkingLines = 4;
constexpr int kFirstWidthInCharacters = 72;
// The message under the button wraps onto at most this many lines.
constexpr int kMessageLines = 2;

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

void RegisterFrameClass(WNDPROC frameProc) {
    WNDCLASSEXW frame{};
    frame.cbSize = sizeof frame;
    if (GetClassInfoExW(Instance(), kFrameClass, &frame)) return;
    frame.lpfnWndProc = frameProc;
    frame.hInstance = Instance();
    SetProgramIcons(frame);
    frame.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    frame.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    frame.lpszClassName = kFrameClass;
    RegisterClassExW(&frame);
}

bool IsRow(const FieldDescription& field) { return field.kind == FieldKind::List || field.kind == FieldKind::Edit; }

std::size_t IndexOf(FieldId id) { return static_cast<std::size_t>(id); }

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)), L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1)));
    return text;
}

void Place(HWND window, int x, int y, int width, int height) {
    if (window != nullptr)
        SetWindowPos(window, nullptr, x, y, std::max(width, 0), std::max(height, 0), SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

SolverWindow::SolverWindow(std::function<core::FormatSettings()> readFormatSettings, const LOGFONTW& messageFont)
    : readFormatSettings_(std::move(readFormatSettings)),
      formatSettings_(readFormatSettings_()),
      font_(CreateFontIndirectW(&messageFont)) {
    // Everything in the font's measures: dialog units are a quarter of the
    // average character's width and an eighth of the line's height.
    std::wstring symbols;
    for (const form::solver::WorkingSymbol& symbol : form::solver::kWorkingSymbols) symbols += Utf8ToWide(symbol.glyph);
    plainWorking_ = !HasGlyphs(font_, symbols);
    const TEXTMETRICW metrics = FontMetrics(nullptr, font_);
    const int across = std::max<int>(metrics.tmAveCharWidth, 1);
    const int down = std::max<int>(metrics.tmHeight, 1);
    Measures& m = measures_;
    m.marginX = MulDiv(7, across, 4);
    m.marginY = MulDiv(7, down, 8);
    m.gapX = MulDiv(4, across, 4);
    m.rowGap = MulDiv(3, down, 8);
    m.fieldHeight = FieldHeight(font_);
    m.lineHeight = down;
    m.fieldWidth = 16 * across;
    for (const FieldDescription& field : kSolverFields) {
        if (IsRow(field)) m.labelWidth = std::max<int>(m.labelWidth, LabelSize(font_, Utf8ToWide(field.caption)).cx);
        if (!field.unit.empty()) m.unitWidth = std::max<int>(m.unitWidth, LabelSize(font_, Utf8ToWide(field.unit)).cx);
        // A list's field holds its longest item beside the arrow.
        for (const std::string_view item : field.items)
            m.fieldWidth = std::max<int>(m.fieldWidth, LabelSize(font_, Utf8ToWide(item)).cx +
                                                           GetSystemMetrics(SM_CXVSCROLL) + 4 * across);
    }
    const SIZE button = LabelSize(font_, Utf8ToWide(form::solver::FieldOf(FieldId::Compute).caption));
    m.buttonWidth = std::max<int>(MulDiv(50, across, 4), button.cx + 4 * across);
    m.buttonHeight = std::max(MulDiv(14, down, 8), m.fieldHeight);

    RegisterFrameClass(OwnedWindowProc<SolverWindow, &SolverWindow::frame_, &SolverWindow::HandleMessage>);
    const int width = std::max(2 * m.marginX + m.labelWidth + m.gapX + m.fieldWidth + m.gapX + m.unitWidth,
                               2 * m.marginX + kFirstWidthInCharacters * across);
    CreateWindowExW(0, kFrameClass, Utf8ToWide(form::text::kSolverCaption).c_str(), kFrameStyle, CW_USEDEFAULT,
                    CW_USEDEFAULT, 100, 100, nullptr, nullptr, Instance(), this);
    if (frame_ == nullptr) return;
    SendMessageW(frame_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    CreateFields();
    RECT client{0, 0, width, 0};
    // The fields' height, then the working's first lines.
    Layout(width, 0);
    RECT working{};
    GetWindowRect(Field(FieldId::Working), &working);
    MapWindowPoints(nullptr, frame_, reinterpret_cast<POINT*>(&working), 2);
    client.bottom = working.top + kFirstWorkingLines * m.lineHeight + m.marginY;
    AdjustWindowRectEx(&client, kFrameStyle, FALSE, 0);
    // Never larger than the screen's work area, whatever the font.
    RECT own{};
    GetWindowRect(frame_, &own);
    const form::placement::Rect area = WorkAreaOf(own);
    SetWindowPos(frame_, nullptr, 0, 0, std::min<int>(client.right - client.left, area.width),
                 std::min<int>(client.bottom - client.top, area.height), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Fill(form::solver::Inputs{});
}

SolverWindow::~SolverWindow() {
    if (frame_ != nullptr) DestroyWindow(frame_);
    DeleteObject(font_);
}

// Each field after its caption's label and before its unit, in the order of the
// description, which is its tab order: the dialog keys follow the z-order, and
// screen readers that look for the label before a field find it.
void SolverWindow::CreateFields() {
    const auto make = [&](const wchar_t* className, DWORD style, DWORD exStyle, const std::wstring& text, int id) {
        const HWND control = CreateWindowExW(exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 10,
                                             10, frame_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Instance(),
                                             nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        return control;
    };
    for (const FieldDescription& field : kSolverFields) {
        const std::size_t k = IndexOf(field.id);
        const int id = kFirstFieldId + static_cast<int>(k);
        const DWORD tabStop = field.tabOrder != form::solver::kNoTabStop ? WS_TABSTOP : 0;
        if (field.kind != FieldKind::Button && !field.caption.empty())
            labels_[k] = make(WC_STATICW, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, Utf8ToWide(field.caption), kLabelId);
        switch (field.kind) {
        case FieldKind::List:
            fields_[k] = make(WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL | tabStop, 0, L"", id);
            for (const std::string_view item : field.items)
                SendMessageW(fields_[k], CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(item).c_str()));
            SendMessageW(fields_[k], CB_SETCURSEL, static_cast<WPARAM>(field.itemIndex), 0);
            break;
        case FieldKind::Edit:
            fields_[k] = make(WC_EDITW, ES_LEFT | ES_AUTOHSCROLL | tabStop, WS_EX_CLIENTEDGE, Utf8ToWide(field.text), id);
            break;
        case FieldKind::Button:
            fields_[k] = make(WC_BUTTONW, BS_PUSHBUTTON | tabStop, 0, Utf8ToWide(field.caption), id);
            break;
        case FieldKind::Message:
            fields_[k] = make(WC_STATICW, SS_LEFT | SS_NOPREFIX, 0, L"", id);
            break;
        case FieldKind::Working:
            fields_[k] = make(WC_EDITW, ES_LEFT | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | tabStop,
                              WS_EX_CLIENTEDGE, L"", id);
            SetWindowSubclass(fields_[k], ReadOnlyBoxKeys, 0, 0);
            break;
        }
        // Named by its caption without the colon, not by its label as it stands.
        if (labels_[k] != nullptr) NameAccessibly(fields_[k], Utf8ToWide(field.accessibleName));
        if (!field.unit.empty())
            units_[k] = make(WC_STATICW, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, Utf8ToWide(field.unit), kLabelId);
    }
}

//   label column | field column | unit        one row per list and edit
//                  [Vypočítaj]
//   message, the window's width
//   Postup výpočtu:
//   the working, the window's width and the rest of its height
void SolverWindow::Layout(int clientWidth, int clientHeight) {
    const Measures& m = measures_;
    const int fieldX = m.marginX + m.labelWidth + m.gapX;
    const int fullWidth = clientWidth - 2 * m.marginX;
    int y = m.marginY;
    for (const FieldDescription& field : kSolverFields) {
        const std::size_t k = IndexOf(field.id);
        if (!IsRow(field)) continue;
        const SIZE label = LabelSize(font_, Utf8ToWide(field.caption));
        const int labelY = y + (m.fieldHeight - label.cy) / 2;
        Place(labels_[k], m.marginX, labelY, label.cx, label.cy);
        // A list's height is its dropped-down height: the field and all its items.
        const int itemHeight = field.kind == FieldKind::List
                                   ? static_cast<int>(SendMessageW(fields_[k], CB_GETITEMHEIGHT, 0, 0))
                                   : 0;
        Place(fields_[k], fieldX, y, m.fieldWidth,
              m.fieldHeight + (field.kind == FieldKind::List
                                   ? static_cast<int>(field.items.size()) * itemHeight + 2
                                   : 0));
        if (units_[k] != nullptr) {
            const SIZE unit = LabelSize(font_, Utf8ToWide(field.unit));
            Place(units_[k], fieldX + m.fieldWidth + m.gapX / 2, labelY, unit.cx, unit.cy);
        }
        y += m.fieldHeight + m.rowGap;
    }
    Place(Field(FieldId::Compute), fieldX, y, m.buttonWidth, m.buttonHeight);
    y += m.buttonHeight + m.rowGap;
    Place(Field(FieldId::Message), m.marginX, y, fullWidth, kMessageLines * m.lineHeight);
    y += kMessageLines * m.lineHeight + m.rowGap;
    const SIZE working = LabelSize(font_, Utf8ToWide(form::solver::FieldOf(FieldId::Working).caption));
    Place(Label(FieldId::Working), m.marginX, y, working.cx, working.cy);
    y += working.cy + m.rowGap / 2;
    Place(Field(FieldId::Working), m.marginX, y, fullWidth,
          std::max(clientHeight - m.marginY - y, kLeastWorkingLines * m.lineHeight));
    InvalidateRect(frame_, nullptr, TRUE);
}

void SolverWindow::Fill(const form::solver::Inputs& in) {
    const auto put = [&](FieldId id, const std::string& text) { SetWindowTextW(Field(id), Utf8ToWide(text).c_str()); };
    const auto choose = [&](FieldId id, int item) { SendMessageW(Field(id), CB_SETCURSEL, static_cast<WPARAM>(item), 0); };
    choose(FieldId::Sought, static_cast<int>(in.sought));
    put(FieldId::Deposit, in.deposit);
    put(FieldId::Opening, in.opening);
    choose(FieldId::Timing, in.timing);
    put(FieldId::Rate, in.rate);
    put(FieldId::Tax, in.tax);
    choose(FieldId::Period, in.period);
    put(FieldId::Count, in.count);
    put(FieldId::Goal, in.goal);
    put(FieldId::Message, {});
    put(FieldId::Working, {});
    SoughtChanged();
}

form::solver::Sought SolverWindow::Sought() const {
    const auto chosen = static_cast<int>(SendMessageW(Field(FieldId::Sought), CB_GETCURSEL, 0, 0));
    return static_cast<form::solver::Sought>(std::clamp(chosen, 0, static_cast<int>(form::solver::kSoughtItems.size()) - 1));
}

form::solver::Inputs SolverWindow::Read() const {
    const auto text = [&](FieldId id) { return WideToUtf8(TextOf(Field(id))); };
    const auto chosen = [&](FieldId id) { return static_cast<int>(SendMessageW(Field(id), CB_GETCURSEL, 0, 0)); };
    form::solver::Inputs in;
    in.sought = Sought();
    in.deposit = text(FieldId::Deposit);
    in.opening = text(FieldId::Opening);
    in.timing = chosen(FieldId::Timing);
    in.rate = text(FieldId::Rate);
    in.tax = text(FieldId::Tax);
    in.period = chosen(FieldId::Period);
    in.count = text(FieldId::Count);
    in.goal = text(FieldId::Goal);
    return in;
}

// The sought value's field takes no typing; the others take it again.
void SolverWindow::SoughtChanged() {
    const form::solver::Sought sought = Sought();
    for (const FieldDescription& field : kSolverFields)
        if (field.kind == FieldKind::Edit)
            SendMessageW(Field(field.id), EM_SETREADONLY, form::solver::IsReadOnly(field.id, sought) ? TRUE : FALSE, 0);
}

// A changed text is announced: the answer's and the working's as a change of
// value, the message's (a static text, whose name is its text) as one of name.
void SolverWindow::SetText(FieldId id, const std::string& text, DWORD announcement) {
    const std::wstring wide = Utf8ToWide(WithCrLf(text));
    if (TextOf(Field(id)) == wide) return;
    SetWindowTextW(Field(id), wide.c_str());
    NotifyWinEvent(announcement, Field(id), OBJID_CLIENT, CHILDID_SELF);
}

void SolverWindow::Compute() {
    const form::solver::Inputs in = Read();
    const form::solver::Outcome out = form::solver::Compute(in, formatSettings_);
    // Where there is no answer the field is emptied: no number stands there that is not the answer.
    SetText(form::solver::AnswerField(in.sought), out.answer, EVENT_OBJECT_VALUECHANGE);
    SetText(FieldId::Message, out.message, EVENT_OBJECT_NAMECHANGE);
    SetText(FieldId::Working, plainWorking_ ? form::solver::PlainNotation(out.working) : out.working,
            EVENT_OBJECT_VALUECHANGE);
}

void SolverWindow::ShowBeside(HWND main) {
    if (frame_ == nullptr) return;
    ShowBesideMain(frame_, main);
    SetFocus(lastFocus_ != nullptr && IsWindow(lastFocus_) ? lastFocus_ : Field(FieldId::Sought));
}

bool SolverWindow::TranslateDialogMessage(MSG& msg) {
    return frame_ != nullptr && IsWindowVisible(frame_) && IsDialogMessageW(frame_, &msg);
}

LRESULT SolverWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND frame = frame_;
    switch (message) {
    case WM_COMMAND: {
        // Enter comes from the dialog keys as IDOK, wherever the focus is; Escape as IDCANCEL.
        const int id = LOWORD(wParam);
        if (id == IDOK || (id == kFirstFieldId + static_cast<int>(IndexOf(FieldId::Compute)) && HIWORD(wParam) == BN_CLICKED))
            Compute();
        else if (id == IDCANCEL)
            SendMessageW(frame, WM_CLOSE, 0, 0);
        else if (id == kFirstFieldId + static_cast<int>(IndexOf(FieldId::Sought)) && HIWORD(wParam) == CBN_SELCHANGE)
            SoughtChanged();
        return 0;
    }
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED) Layout(LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_GETMINMAXINFO: {
        const Measures& m = measures_;
        RECT working{};
        if (Field(FieldId::Working) != nullptr) {
            GetWindowRect(Field(FieldId::Working), &working);
            MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&working), 2);
        }
        RECT smallest{0, 0, 2 * m.marginX + m.labelWidth + m.gapX + m.fieldWidth + m.gapX + m.unitWidth,
                      working.top + kLeastWorkingLines * m.lineHeight + m.marginY};
        AdjustWindowRectEx(&smallest, kFrameStyle, FALSE, 0);
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = {smallest.right - smallest.left, smallest.bottom - smallest.top};
        return 0;
    }
    case WM_ACTIVATE:
        // The focus leaves with the window and comes back to the same field.
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (focus != nullptr && IsChild(frame, focus)) lastFocus_ = focus;
        } else {
            SetFocus(lastFocus_ != nullptr && IsWindow(lastFocus_) ? lastFocus_ : Field(FieldId::Sought));
        }
        return 0;
    case WM_SETTINGCHANGE:
        formatSettings_ = readFormatSettings_();
        break;
    case WM_CLOSE:
        // Closed, it only hides: opened again, it takes the main window's inputs afresh.
        ShowWindow(frame, SW_HIDE);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(frame, message, wParam, lParam);
}

}  // namespace win32
