// The Windows window driven through its own messages: its controls, the keys,
// what the handlers write into the boxes, and the two dialogs.

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <optional>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/savings.h"
#include "form/form1_layout.h"
#include "win32/tform1_win32.h"
#include "win32/utf.h"
#include "win32/window_font.h"
#include "window_probes.h"

// Rows of the window's description print as their names in test listings.
namespace form {
// GoogleTest finds PrintTo by argument-dependent lookup, so this overload has to live in the
// namespace of ControlLayout. In the unnamed namespace below it would not be found for these rows.
void PrintTo(const ControlLayout& entry, std::ostream* os) { *os << entry.name; }
}  // namespace form

namespace {

using testing_support::ClassIconSize;
using testing_support::ClassOf;
using testing_support::ClipboardText;
using testing_support::PlaceOf;
using testing_support::PrintTo;
using testing_support::WindowText;

using form::ControlId;

constexpr wchar_t kTitle[] = L"win32_window_test";  // this executable's name
// The fixed end of an error dialog's text. It begins with two line breaks, so a blank line
// separates it from the error's own sentence, and the tests build the whole text as that first
// line plus this tail.
constexpr wchar_t kErrorDialogTail[] =
    L"\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Cancel to kill the program.";

// The decimal separator comes first, the thousand separator second. The window's initial deposit
// "113,4" is a number under the comma settings and a conversion error under the point settings,
// which is what the settings test relies on.
const core::FormatSettings kCommaSettings{",", "\u00A0"};
const core::FormatSettings kPointSettings{".", ","};

// Splits at CR LF and keeps empty lines: "a\r\n\r\nb" gives "a", "" and "b", and a closing break
// gives a last empty line. An empty text gives no line at all, so a cleared Memo1 counts as 0
// lines rather than 1.
std::vector<std::wstring> SplitLines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    // The step of 2 passes over both characters of the break. When no further break is found,
    // start stands at the beginning of the last piece, which the line after the loop adds.
    for (std::size_t end; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// What the schedule writes for the given inputs, straight from the core.
struct CoreSchedule final : core::SavingsOutput {
    // The lines added since the last Clear. They stay here when ComputeSavings throws halfway, so
    // a test can still compare the part that was written before the error.
    std::vector<std::string> lines;
    std::string error;
    void Clear() override { lines.clear(); }
    void AddLine(std::string line) override { lines.push_back(std::move(line)); }
    void ShowMessage(std::string_view) override {}
};

// Puts the lines together the way Memo1 holds them: a break between lines and none at the end, so
// {"a", "", "b"} gives "a\r\n\r\nb". The text is joined in UTF-8 and converted once.
std::wstring JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
    return win32::Utf8ToWide(text);
}

// One dialog request as the window made it, recorded when the fixture answers in place of the real
// dialog. The description is kept as a pointer, so that a test can check by address which of the
// form's descriptions was asked for.
struct Dialog {
    HWND owner;
    const form::DialogDescription* dialog;
    std::wstring text;
    std::wstring caption;
    std::wstring memo1;  // what Memo1 showed while the dialog was open
    LOGFONTW font;
};

// A key press as the keyboard makes it, through the system's input queue, so that
// the dialog's own loop translates it and sends it to the focused control.
struct Key {
    WORD code;
    bool alt = false;
};

// The structure starts zeroed, and with a zero time stamp the system supplies its own. The flags
// tell a press (0) from a release.
INPUT KeyInput(WORD code, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = code;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// Builds the whole sequence first and hands it over in one SendInput call, so no other input gets
// in between. Press({{'A'}, {'C'}}, VK_CONTROL) makes six events: Ctrl down, A down, A up, C down,
// C up, Ctrl up. The events are only queued here; they take effect when a message loop runs, so
// the caller must return to the loop before it looks for results.
void Press(const std::vector<Key>& keys, WORD modifier = 0) {
    std::vector<INPUT> inputs;
    if (modifier != 0) inputs.push_back(KeyInput(modifier, false));
    for (const Key& key : keys) {
        // Alt goes down and up around this one key, so it is not still held for the next key of
        // the list.
        if (key.alt) inputs.push_back(KeyInput(VK_MENU, false));
        inputs.push_back(KeyInput(key.code, false));
        inputs.push_back(KeyInput(key.code, true));
        if (key.alt) inputs.push_back(KeyInput(VK_MENU, true));
    }
    if (modifier != 0) inputs.push_back(KeyInput(modifier, true));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// The program's real dialog, looked at and answered from inside its modal loop.
enum class RealAnswer { EnterKey, EscapeKey, CancelButton, CloseFrame, TypedKeys };

// Carries orders in and findings out. The test sets the answer and the keys before the click, the
// two timer ticks fill in the rest while the dialog is open, and the test reads the findings after
// the dialog has closed.
struct RealBox {
    RealAnswer answer = RealAnswer::EnterKey;
    std::vector<Key> keys;  // typed for RealAnswer::TypedKeys, the default button focused
    bool seen = false;
    std::wstring caption;
    std::wstring text;    // what its text box holds
    std::wstring copied;  // what Ctrl+A, Ctrl+C typed in the text box put on the clipboard
    bool copiedByTheBox = false;  // the clipboard's owner after the copy is the text box
    // The clipboard's sequence number rises by this much for one WM_COPY, and by
    // typedCopyRise for Ctrl+C typed once.
    DWORD copyRise = 0;
    DWORD typedCopyRise = 0;
    bool hasSymbol = false;
    std::vector<std::wstring> buttonCaptions;  // in their order
    bool firstFocusedAndDefault = false;
    LOGFONTW buttonFont{};
    bool ownerDisabled = false;
    bool insideWorkArea = false;  // the whole dialog, frame and all
    bool buttonsInSight = false;  // inside the dialog's client area
    bool scrollsToItsLastLine = false;  // a scroll bar over all its lines, reaching the last with Ctrl+End

    // Between the timer's ticks.
    int step = 0;
    // Null until a tick has found the dialog; TickRealBox keeps waiting as long as it is null.
    HWND box = nullptr;
    HWND textBox = nullptr;
    std::vector<HWND> buttons;
    // The clipboard's sequence number just before Ctrl+A, Ctrl+C are queued. The second tick
    // subtracts it to learn what the typed copy alone added.
    DWORD sequenceBeforeTyping = 0;
};
// A timer procedure gets no pointer of the caller's, so the fixture leaves the record here just
// before it starts the timer. It points into the fixture's realBox_, which must stay in place
// until the dialog is closed.
RealBox* g_realBox = nullptr;

// Callback for EnumThreadWindows. "#32770" is the system's window class for dialogs. A dialog that
// is not visible yet is passed over, so the inspection does not start before it is shown. FALSE
// ends the enumeration at the first match; without a match the caller's handle stays as it was.
BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
    if (ClassOf(window) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

struct DialogChildren {
    HWND textBox = nullptr;
    bool symbol = false;
    std::vector<HWND> buttons;  // in their creation order
};

BOOL CALLBACK FindDialogChildren(HWND child, LPARAM found) {
    auto& children = *reinterpret_cast<DialogChildren*>(found);
    if (ClassOf(child) == L"Button") children.buttons.push_back(child);
    // The text box is found by elimination, as the child that is neither a button nor a static
    // control, so the tests do not depend on the class the dialog uses for it.
    if (ClassOf(child) != L"Button" && ClassOf(child) != L"Static") children.textBox = child;
    // A static control counts as the symbol only if it is of the icon type and really holds an
    // icon; an empty icon control does not count.
    if (ClassOf(child) == L"Static" && (GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
        SendMessageW(child, STM_GETICON, 0, 0) != 0)
        children.symbol = true;
    return TRUE;
}

// A key message that is sent carries no modifier, and the receiving control asks the thread's key
// state for Ctrl. This sets that state, with the high bit 0x80 for a key held down, and leaves the
// other keys as they were. Each call with true needs one with false after it, or later keys would
// be taken for Ctrl combinations.
void SetControlKey(bool down) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

// Shared edges count as inside, so a dialog exactly as large as the work area still passes.
bool Contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// First tick: looks at the dialog, copies its text once with WM_COPY and once
// typing Ctrl+A, Ctrl+C into the box. Second tick, once the dialog's loop has
// handled the keys: reads the clipboard and answers.
void InspectRealBox(RealBox& seen) {
    const HWND box = seen.box;
    seen.seen = true;
    seen.caption = WindowText(box);
    DialogChildren children;
    EnumChildWindows(box, FindDialogChildren, reinterpret_cast<LPARAM>(&children));
    seen.hasSymbol = children.symbol;
    seen.textBox = children.textBox;
    seen.buttons = children.buttons;
    seen.text = WindowText(children.textBox);
    for (const HWND button : children.buttons) seen.buttonCaptions.push_back(WindowText(button));
    if (!children.buttons.empty()) {
        const HWND first = children.buttons.front();
        // The low word of DM_GETDEFID's answer is the default button's identifier; the high word
        // only says that there is one. Focus and default are checked together because Enter acts
        // on the focused button, and the dialog must open with both on the first one.
        seen.firstFocusedAndDefault =
            GetFocus() == first && LOWORD(SendMessageW(box, DM_GETDEFID, 0, 0)) == GetDlgCtrlID(first);
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(first, WM_GETFONT, 0, 0)), sizeof seen.buttonFont,
                   &seen.buttonFont);
    }
    // A modal dialog disables its owner while it is open, so a disabled owner is the evidence of
    // modality.
    seen.ownerDisabled = !IsWindowEnabled(GetWindow(box, GW_OWNER));

    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT frame{};
    GetWindowRect(box, &frame);
    // The work area leaves out the taskbar, and the window rectangle includes the frame, so the
    // whole dialog has to be in view, not just its contents.
    seen.insideWorkArea = Contains(monitor.rcWork, frame);
    RECT client{};
    GetClientRect(box, &client);
    // Starts true and is cleared by the first button that is hidden or reaches outside the client
    // area. With no buttons it would stay true, but then firstFocusedAndDefault stays false.
    seen.buttonsInSight = true;
    for (const HWND button : children.buttons)
        seen.buttonsInSight = seen.buttonsInSight && IsWindowVisible(button) && Contains(client, PlaceOf(button));

    SCROLLINFO scroll{};
    scroll.cbSize = sizeof scroll;
    scroll.fMask = SIF_ALL;
    const auto lineCount = static_cast<int>(SendMessageW(children.textBox, EM_GETLINECOUNT, 0, 0));
    // The scroll bar must cover the text line by line: 40 lines need a range of 0 to 39. The line
    // count is that of the box itself, with wrapped lines counted as they stand. If one of these
    // conditions fails, scrollsToItsLastLine keeps its false.
    if ((GetWindowLongPtrW(children.textBox, GWL_STYLE) & WS_VSCROLL) != 0 &&
        GetScrollInfo(children.textBox, SB_VERT, &scroll) && scroll.nMin == 0 && scroll.nMax == lineCount - 1 &&
        scroll.nPage > 0) {
        SetControlKey(true);
        SendMessageW(children.textBox, WM_KEYDOWN, VK_END, 1);
        SetControlKey(false);
        GetScrollInfo(children.textBox, SB_VERT, &scroll);
        seen.scrollsToItsLastLine = scroll.nPos == lineCount - static_cast<int>(scroll.nPage);
    }

    // What one copy raises the sequence number by (Wine raises it by more than one).
    SendMessageW(children.textBox, EM_SETSEL, 0, -1);
    // The count is read on both sides of one WM_COPY with the whole text selected. The numbers are
    // unsigned, so the difference is right even if the counter wraps round.
    const DWORD beforeCopy = GetClipboardSequenceNumber();
    SendMessageW(children.textBox, WM_COPY, 0, 0);
    seen.copyRise = GetClipboardSequenceNumber() - beforeCopy;

    // Nothing selected, then the keys select the whole text and copy it.
    SendMessageW(children.textBox, EM_SETSEL, 0, 0);
    // WM_NEXTDLGCTL with TRUE takes a window handle and moves the focus the dialog's own way,
    // keeping its default button in step, which a bare SetFocus would not do.
    SendMessageW(box, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(children.textBox), TRUE);
    seen.sequenceBeforeTyping = GetClipboardSequenceNumber();
    // The keys are only queued at this point. The dialog's loop handles them after this timer
    // callback has returned, which is why the clipboard is read on the next tick and not here.
    Press({{'A'}, {'C'}}, VK_CONTROL);
}

void AnswerRealBox(RealBox& seen) {
    // Second half of the inspection, followed by the answer. The sequence number is taken first,
    // so that it covers the typed copy and nothing that comes after it.
    seen.typedCopyRise = GetClipboardSequenceNumber() - seen.sequenceBeforeTyping;
    seen.copied = ClipboardText();
    seen.copiedByTheBox = GetClipboardOwner() == seen.textBox;

    // The answer starts from the focus the dialog opened with.
    const HWND first = seen.buttons.empty() ? nullptr : seen.buttons.front();
    // The copy left the focus in the text box. It goes back to the first button, because the typed
    // answers count their Tab presses from there.
    SendMessageW(seen.box, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
    const HWND last = seen.buttons.empty() ? nullptr : seen.buttons.back();
    switch (seen.answer) {
    case RealAnswer::EnterKey:
    case RealAnswer::EscapeKey: {
        const WPARAM key = seen.answer == RealAnswer::EnterKey ? VK_RETURN : VK_ESCAPE;
        // Posted rather than sent: a posted key passes through the dialog's message loop, which
        // turns Enter and Escape into commands, while a sent one would go straight to the button.
        // The release carries the standard bits for a key that was down and is now let go, with a
        // repeat count of 1.
        PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
        PostMessageW(GetFocus(), WM_KEYUP, key, 0xC0000001);
        break;
    }
    // The last button is Cancel in the error dialog, whose buttons are OK and Cancel in that
    // order. Posting lets the timer callback return before the dialog closes.
    case RealAnswer::CancelButton: PostMessageW(last, BM_CLICK, 0, 0); break;
    case RealAnswer::CloseFrame: PostMessageW(seen.box, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    case RealAnswer::TypedKeys: Press(seen.keys); break;
    }
}

// Runs from the dialog's own message loop, which dispatches the thread's timer messages. The first
// tick that finds the dialog inspects it and types the copy keys; the tick after it reads the
// results and answers.
void CALLBACK TickRealBox(HWND, UINT, UINT_PTR timer, DWORD) {
    RealBox& seen = *g_realBox;
    if (seen.step == 0) {
        EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&seen.box));
        // No dialog yet: the step stays 0 and the timer keeps running, so the next tick looks
        // again.
        if (seen.box == nullptr) return;
        InspectRealBox(seen);
        seen.step = 1;
        return;
    }
    // The timer was started without a window, so it is known only by the identifier passed in
    // here. It is stopped before the answer, so no further tick comes for a dialog that is
    // closing.
    KillTimer(nullptr, timer);
    AnswerRealBox(seen);
}

class Form1Window : public testing_support::Form1Fixture {
protected:
    // Opens the window with three of its sources replaced: the format settings, the dialogs and
    // the message font. The lambdas hold the fixture and read its members when they are called, so
    // a test can change settings_, answer_, messageFont_ or realBox_ after the window is open.
    void SetUp() override {
        form::Surroundings surroundings = win32::UserSurroundings();
        surroundings.readFormatSettings = [this] { return settings_; };
        const auto showDialog = [this](const win32::DialogRequest& request) {
            // With realBox_ filled the program's real dialog opens and the timer answers it.
            // Otherwise nothing is shown: the request is recorded and answer_ comes back at once.
            if (realBox_) {
                g_realBox = &*realBox_;
                // The timer has to be started first, because MessageDialog returns only after the
                // dialog has been answered, and the ticks that answer it run inside that call.
                SetTimer(nullptr, 0, 50, TickRealBox);
                return win32::MessageDialog(request);
            }
            // Memo1 is read at this moment, while the handler is still waiting for the answer, so
            // the record shows what a user would see behind the dialog.
            dialogs_.push_back({request.owner, request.dialog, request.text, request.caption,
                                WindowText(Control(ControlId::Memo1)), request.font});
            return answer_;
        };
        Open(std::move(surroundings), showDialog, [this] { return messageFont_; });
    }

    // Presses and releases one key in the focused control and handles all that follows from it.
    // Both messages go to the control that had the focus at the start, even if the key moves the
    // focus on.
    void PressKey(WPARAM key, bool shift = false) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        const HWND focus = GetFocus();
        PostMessageW(focus, WM_KEYDOWN, key, 1);
        PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
        // Shift must stay set in the key state until the messages are handled, because whoever
        // handles Tab asks for Shift only then. It is cleared afterwards so that the next key
        // starts without it.
        Pump();
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    }

    // The control holding the focus; for a drop-down list the focus is in its text part.
    HWND FocusedControl() const {
        // Climbs from the focused window to the direct child of the form: from the text part of
        // ComboBox1 it goes one step up to ComboBox1. If the focus is outside the form's controls
        // the climb ends at null, which equals no control.
        HWND focus = GetFocus();
        while (focus != nullptr && GetParent(focus) != Window()) focus = GetParent(focus);
        return focus;
    }

    // Replaces the whole text in one step, without key messages, so neither the focus nor the
    // selection matters.
    void Type(ControlId id, const wchar_t* text) { SetWindowTextW(Control(id), text); }

    void Click(ControlId button) {
        // BM_CLICK is sent, so the button's handler, with any dialog it opens, has finished when
        // the call returns. Pump then handles what was posted on the way.
        SendMessageW(Control(button), BM_CLICK, 0, 0);
        Pump();
    }

    // The new settings must be in place before the message goes out, because the window reads them
    // again in answer to it. "intl" is the name Windows gives with a change of the regional
    // settings.
    void SettingsChangeTo(const core::FormatSettings& settings) {
        settings_ = settings;
        SendMessageW(Window(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    }

    std::wstring Text(ControlId id) const { return WindowText(Control(id)); }
    std::vector<std::wstring> Memo1Lines() const { return SplitLines(Text(ControlId::Memo1)); }

    core::FormatSettings settings_ = kCommaSettings;
    form::Outcome answer_ = form::Outcome::GoOn;
    // The desktop's message font as the window and its dialogs read it.
    LOGFONTW messageFont_ = win32::ReadMessageFont();
    // One entry for each request answered by the fixture, in order. It stays empty when realBox_
    // is filled.
    std::vector<Dialog> dialogs_;
    // Empty means that dialogs are recorded and not shown. A test that wants the real dialog fills
    // it before the click.
    std::optional<RealBox> realBox_;
};

// ---------------------------------------------------------------- the window

TEST_F(Form1Window, HasItsCaptionFixedFrameAndClientAreaInPlace) {
    EXPECT_EQ(ClassOf(Window()), L"TForm1");
    EXPECT_EQ(WindowText(Window()), L"Kalkula\u010Dka - sporenie s pravideln\u00FDm vkladom");

    RECT client{};
    GetClientRect(Window(), &client);
    EXPECT_EQ(client.right, 800);
    EXPECT_EQ(client.bottom, 600);
    // The client area's corner is checked in screen coordinates, so the position holds for the
    // contents whatever the thickness of the frame and title bar around them.
    POINT origin{0, 0};
    ClientToScreen(Window(), &origin);
    EXPECT_EQ(origin.x, 270);
    EXPECT_EQ(origin.y, 116);

    const auto style = static_cast<DWORD>(GetWindowLongPtrW(Window(), GWL_STYLE));
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU), static_cast<DWORD>(WS_CAPTION | WS_SYSMENU));
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0u) << "no resizing, no minimise or maximise";
    EXPECT_NE(GetClassLongPtrW(Window(), GCLP_HICON), 0) << "the window shows the application icon";
    // In both of the sizes the system draws it in: the task switcher's and the title bar's.
    const SIZE large = ClassIconSize(Window(), GCLP_HICON);
    EXPECT_EQ(large.cx, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(large.cy, GetSystemMetrics(SM_CYICON));
    const SIZE small = ClassIconSize(Window(), GCLP_HICONSM);
    EXPECT_EQ(small.cx, GetSystemMetrics(SM_CXSMICON));
    EXPECT_EQ(small.cy, GetSystemMetrics(SM_CYSMICON));
}

TEST_F(Form1Window, ClosingFromTheSystemMenuEndsTheEventLoop) {
    const HWND window = Window();
    // Posted before the loop starts, so the message is waiting when RunMessageLoop begins. The
    // loop then has to end by itself, with the exit code 0.
    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(win32::RunMessageLoop(*form_), 0);
    EXPECT_FALSE(IsWindow(window)) << "closed at once, nothing asked";
    EXPECT_TRUE(dialogs_.empty());
}

// The message font, or a smaller size of it where the layout needs one (win32_font_test).
TEST_F(Form1Window, UsesTheWindowFontEverywhere) {
    // The expected font is made by the same function the window uses, and its description is
    // compared, since font handles differ from one creation to the next. GetObjectW copies the
    // description, so the font can be deleted before the loop.
    const HFONT windowFont = win32::CreateWindowFont(win32::ReadMessageFont());
    LOGFONTW expected{};
    GetObjectW(windowFont, sizeof expected, &expected);
    DeleteObject(windowFont);
    for (const form::ControlLayout& entry : form::kControls) {
        SCOPED_TRACE(entry.name);
        LOGFONTW font{};
        // A control that was never given a font answers WM_GETFONT with null, and GetObjectW then
        // fails, so this also catches a control that was left with the system font.
        ASSERT_TRUE(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control(entry.id), WM_GETFONT, 0, 0)),
                               sizeof font, &font));
        EXPECT_STREQ(font.lfFaceName, expected.lfFaceName);
        EXPECT_EQ(font.lfHeight, expected.lfHeight);
    }
}

// ---------------------------------------------------------------- the controls

constexpr DWORD kEditStyle = WS_TABSTOP | ES_AUTOHSCROLL;
// A memo is also of class Edit, so these forbidden styles are what tells an edit field from one.
// ES_NUMBER is among them because the fields must take any text and leave the errors to the
// handlers.
constexpr DWORD kNotEditStyle = ES_MULTILINE | ES_READONLY | ES_PASSWORD | ES_NUMBER;
constexpr DWORD kMemoStyle = WS_TABSTOP | ES_MULTILINE | ES_READONLY;
constexpr DWORD kNotMemoStyle = ES_AUTOHSCROLL | WS_HSCROLL;  // words wrap instead

// The system's control for each kind of control, with the styles it must and must not have.
struct NativeKind {
    const wchar_t* className;
    DWORD requiredStyle;
    DWORD forbiddenStyle;
};

// Translates an entry of the window's description into what Windows should report for it. The
// styles that select one type out of several within a class are not listed here, as they need a
// mask; the test checks them separately.
NativeKind NativeKindOf(const form::ControlLayout& entry) {
    const DWORD scrollBar = entry.verticalScrollBar ? WS_VSCROLL : 0;
    switch (entry.kind) {
    case form::ControlKind::Edit: return {L"Edit", kEditStyle, kNotEditStyle};
    case form::ControlKind::ComboBox: return {L"ComboBox", WS_TABSTOP | CBS_AUTOHSCROLL, CBS_SORT};
    // The scroll bar is checked both ways. If the entry asks for one, WS_VSCROLL is required and
    // nothing is added to the forbidden styles; if it does not, WS_VSCROLL is forbidden.
    case form::ControlKind::Memo: return {L"Edit", kMemoStyle | scrollBar, kNotMemoStyle | (WS_VSCROLL & ~scrollBar)};
    // Neither button may be a default button: Enter in an edit field would press it, and the key
    // tests expect Enter there to start nothing.
    case form::ControlKind::Button: return {L"Button", WS_TABSTOP, BS_DEFPUSHBUTTON};
    case form::ControlKind::Label: return {L"Static", SS_NOPREFIX, WS_TABSTOP};
    }
    return {};
}

// A control's text at the first show: FormCreate has emptied the read-only boxes.
std::wstring FirstShownText(const form::ControlLayout& entry) {
    return entry.kind == form::ControlKind::Memo ? L"" : win32::Utf8ToWide(win32::WithCrLf(entry.text));
}

class Form1Controls : public Form1Window, public testing::WithParamInterface<form::ControlLayout> {};

// Sizes to the text are checked below; a drop-down list's height is its dropped-down height,
// an edit field's the height of a field in the window's font (win32_font_test).
TEST_P(Form1Controls, StandInPlaceWithTheirTextsAndKinds) {
    const form::ControlLayout& entry = GetParam();
    const NativeKind c = NativeKindOf(entry);
    const HWND control = Control(entry.id);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(ClassOf(control), c.className);
    const RECT place = PlaceOf(control);
    EXPECT_EQ(place.left, entry.left);
    EXPECT_EQ(place.top, entry.top);
    if (!entry.sizeToText) {
        EXPECT_EQ(place.right - place.left, entry.width);
    }
    if (!entry.sizeToText && entry.kind != form::ControlKind::ComboBox && entry.kind != form::ControlKind::Edit) {
        EXPECT_EQ(place.bottom - place.top, entry.height);
    }
    EXPECT_EQ(WindowText(control), FirstShownText(entry));

    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
    EXPECT_EQ(style & c.requiredStyle, c.requiredStyle);
    EXPECT_EQ(style & c.forbiddenStyle, 0u);
    // Held as a string so that the comparisons below look at the characters and not at the
    // addresses of the literals.
    const std::wstring className = c.className;
    if (className == L"Static") {
        EXPECT_EQ(style & SS_TYPEMASK, static_cast<DWORD>(SS_LEFTNOWORDWRAP)) << "no wrapping";
    } else if (className == L"Button") {
        EXPECT_EQ(style & BS_TYPEMASK, static_cast<DWORD>(BS_PUSHBUTTON));
    } else if (className == L"ComboBox") {
        // The type of a drop-down list is a number in the two lowest bits: 1 is simple, 2 is
        // CBS_DROPDOWN and 3 is the kind that cannot be edited. Testing for the bit of 2 alone
        // would let 3 pass as well.
        EXPECT_EQ(style & 3u, static_cast<DWORD>(CBS_DROPDOWN)) << "editable";
    } else if (c.requiredStyle == kEditStyle) {
        // 0x7FFFFFFE is the highest limit of a single-line edit control. The default limit is far
        // lower and would cut the 102,400 characters that the long error tests paste.
        EXPECT_GE(static_cast<std::size_t>(SendMessageW(control, EM_GETLIMITTEXT, 0, 0)), 0x7FFFFFFEu) << "no limit";
    }
}

// The row's name becomes part of the test's name, so the names in the description must be unique
// and made of letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Description, Form1Controls, testing::ValuesIn(form::kControls),
                         [](const auto& row) { return std::string(row.param.name); });

class Form1Lists : public Form1Window, public testing::WithParamInterface<form::ControlLayout> {};

TEST_P(Form1Lists, HoldTheirItemsInOrderWithOneSelected) {
    const form::ControlLayout& entry = GetParam();
    const HWND list = Control(entry.id);
    std::vector<std::wstring> items;
    for (int i = 0; i < static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0)); ++i) {
        // The length does not count the closing nul. CB_GETLBTEXT writes that one too, and it
        // falls on the string's own terminator.
        std::wstring item(static_cast<std::size_t>(SendMessageW(list, CB_GETLBTEXTLEN, i, 0)), L'\0');
        SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()));
        items.push_back(item);
    }
    std::vector<std::wstring> described;
    for (const std::string_view item : entry.items) described.push_back(win32::Utf8ToWide(item));
    EXPECT_EQ(items, described);
    EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), entry.itemIndex);

    // Dropped down, the list shows every item: up to its number of rows would be in view.
    EXPECT_EQ(SendMessageW(list, CB_GETMINVISIBLE, 0, 0), entry.dropDownRows);
    RECT dropped{};
    SendMessageW(list, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    RECT field{};
    GetWindowRect(list, &field);
    // Item 0 asks for the height of a row in the list; the height of the text field would be asked
    // for with -1.
    const auto rowHeight = static_cast<LONG>(SendMessageW(list, CB_GETITEMHEIGHT, 0, 0));
    // The dropped-down rectangle includes the field above the list, so the field's height is taken
    // off before comparing. Four items in rows of 16 pixels need at least 64.
    EXPECT_GE((dropped.bottom - dropped.top) - (field.bottom - field.top),
              static_cast<LONG>(items.size()) * rowHeight);
}

// Picks the drop-down lists out of the description, so a list added there is tested without a
// change here.
std::vector<form::ControlLayout> DropDownLists() {
    std::vector<form::ControlLayout> lists;
    std::ranges::copy_if(form::kControls, std::back_inserter(lists),
                         [](const form::ControlLayout& c) { return c.kind == form::ControlKind::ComboBox; });
    return lists;
}

INSTANTIATE_TEST_SUITE_P(DropDownLists, Form1Lists, testing::ValuesIn(DropDownLists()),
                         [](const auto& row) { return std::string(row.param.name); });

// Measures texts in the font the controls use.
class TextMeasure {
public:
    // A device context starts with the system font, so the control's own font is selected for
    // measuring. The font it replaces is kept for the destructor.
    explicit TextMeasure(HWND control) : control_(control), context_(GetDC(control)) {
        previous_ = SelectObject(context_, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    }
    // The first font goes back before the context is released, so the control's font is not left
    // selected in it. The release needs the same window as GetDC, which is why control_ is kept.
    ~TextMeasure() {
        SelectObject(context_, previous_);
        ReleaseDC(control_, context_);
    }
    LONG LineHeight() const {
        TEXTMETRICW metrics{};
        GetTextMetricsW(context_, &metrics);
        return metrics.tmHeight;
    }
    // Measures a single line. A break inside it would not start a new row, so callers split the
    // text first.
    LONG Width(const std::wstring& line) const {
        SIZE extent{};
        GetTextExtentPoint32W(context_, line.c_str(), static_cast<int>(line.size()), &extent);
        return extent.cx;
    }

private:
    HWND control_;
    HDC context_;
    HGDIOBJ previous_;
};

// Takes the text from the description rather than from the control, so the control's size is
// checked against what it should show. Breaks are made CR LF first, because SplitLines looks for
// nothing else.
std::vector<std::wstring> LabelLines(ControlId id) {
    return SplitLines(win32::Utf8ToWide(win32::WithCrLf(form::LayoutOf(id).text)));
}

TEST_F(Form1Window, LabelsTakeTheSizeOfTheirTextWithoutWrapping) {
    for (const form::ControlLayout& entry : form::kControls) {
        if (!entry.sizeToText) continue;
        SCOPED_TRACE(entry.name);
        const TextMeasure measure(Control(entry.id));
        const std::vector<std::wstring> lines = LabelLines(entry.id);
        const RECT place = PlaceOf(Control(entry.id));
        // A label of two lines in a font 15 pixels high must be exactly 30 high. Its width is that
        // of the widest line, so a narrower control, which could cut letters off, and a wider one
        // both fail.
        EXPECT_EQ(place.bottom - place.top, static_cast<LONG>(lines.size()) * measure.LineHeight()) << "a row a line";
        LONG widest = 0;
        for (const std::wstring& line : lines) widest = std::max(widest, measure.Width(line));
        EXPECT_EQ(place.right - place.left, widest);
    }
}

// Where a label's letters stand, from the label's own drawing: a font wider than
// the layout's may push its blank tail under the next control, but no letter.
RECT LettersOf(HWND label) {
    // Has the label draw itself into a bitmap and looks for the rightmost dark pixel. Drawing in
    // memory keeps windows that lie over the label out of the picture.
    RECT client{};
    GetClientRect(label, &client);
    const HDC screen = GetDC(label);
    const HDC memory = CreateCompatibleDC(screen);
    // Made to match the screen's context, since a new memory context holds a one-colour bitmap and
    // a match with that would lose the colours.
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    SendMessageW(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT | PRF_ERASEBKGND);
    LONG inkRight = 0;
    for (LONG y = 0; y < client.bottom; ++y) {
        // Each row starts at the right edge found so far, as pixels left of it could not move the
        // edge any further.
        for (LONG x = inkRight; x < client.right; ++x) {
            const COLORREF pixel = GetPixel(memory, x, y);
            // A pixel is ink when its three channels average below 128: black sums to 0, while a
            // background of 240 in each channel sums to 720, well over the limit of 384. The edge
            // is x + 1 because a rectangle's right side lies just past its last pixel.
            if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 128) inkRight = x + 1;
        }
    }
    // A bitmap cannot be deleted while it is selected into a context, so the previous one goes
    // back first.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(label, screen);
    RECT letters = PlaceOf(label);
    letters.right = letters.left + inkRight;
    return letters;
}

TEST_F(Form1Window, ControlsNeitherOverlapNorLeaveTheWindow) {
    const RECT client{0, 0, 800, 600};
    const auto placeOf = [this](const form::ControlLayout& entry) {
        return entry.kind == form::ControlKind::Label ? LettersOf(Control(entry.id)) : PlaceOf(Control(entry.id));
    };
    for (const form::ControlLayout& a : form::kControls) {
        const RECT placeA = placeOf(a);
        RECT inside{};
        // The part of a control inside the client area equals the whole control only if nothing
        // sticks out.
        IntersectRect(&inside, &placeA, &client);
        EXPECT_TRUE(EqualRect(&inside, &placeA)) << a.name << " leaves the client area";
        for (const form::ControlLayout& b : form::kControls) {
            // Takes each pair once, with the lower identifier first, and keeps a control from
            // being compared with itself.
            if (a.id >= b.id) continue;
            const RECT placeB = placeOf(b);
            RECT overlap{};
            // Controls that merely touch have an empty intersection and pass.
            EXPECT_FALSE(IntersectRect(&overlap, &placeA, &placeB))
                << a.name << " overlaps " << b.name << " by " << overlap.right - overlap.left << " x "
                << overlap.bottom - overlap.top;
        }
    }
}

TEST_F(Form1Window, CarriesTheIconInEverySizeAndTheManifest) {
    const HRSRC group = FindResourceW(nullptr, L"MAINICON", RT_GROUP_ICON);
    ASSERT_NE(group, nullptr);
#pragma pack(push, 2)
    // The layout of an entry in the icon group resource, 14 bytes long. With the default packing
    // it would be padded to 16, and each entry after the first would be read from the wrong place.
    struct GroupEntry {
        BYTE width, height, colours, reserved;
        WORD planes, bitCount;
        DWORD bytes;
        WORD id;
    };
#pragma pack(pop)
    const auto* header = static_cast<const WORD*>(LockResource(LoadResource(nullptr, group)));
    // The group starts with three 16-bit words, the third of which is the number of pictures; the
    // entries follow directly, 6 bytes in.
    const auto* entries = reinterpret_cast<const GroupEntry*>(header + 3);
    std::set<int> sizes;
    for (int i = 0; i < header[2]; ++i) {
        // The width has a single byte, so 256 is stored as 0.
        const int size = entries[i].width == 0 ? 256 : entries[i].width;
        sizes.insert(size);
        EXPECT_EQ(entries[i].bitCount, 32) << size;
        const HRSRC image = FindResourceW(nullptr, MAKEINTRESOURCEW(entries[i].id), RT_ICON);
        const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, image)));
        const bool png = std::memcmp(bytes, "\x89PNG", 4) == 0;
        EXPECT_EQ(png, size == 256) << size << ": only the largest picture is stored as PNG";
    }
    // Comparing the sets finds a missing size as well as one too many.
    EXPECT_EQ(sizes, (std::set<int>{SPORENIE_ICON_SIZES})) << "every size the build lists";

    // Windows looks for a program's manifest under resource number 1.
    const HRSRC manifest = FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_NE(manifest, nullptr);
    // The resource's size is passed along because resource data has no closing nul to stop at.
    const std::string text(static_cast<const char*>(LockResource(LoadResource(nullptr, manifest))),
                           SizeofResource(nullptr, manifest));
    EXPECT_NE(text.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), std::string::npos);
    EXPECT_NE(text.find("level=\"asInvoker\" uiAccess=\"false\""), std::string::npos);
}

// ---------------------------------------------------------------- focus and keys

TEST_F(Form1Window, FirstShowFocusesEdit1WithItsTextSelected) {
    EXPECT_EQ(GetFocus(), Control(ControlId::Edit1));
    // Both start with values the test does not expect, so a message that wrote nothing would fail
    // the checks. The selection from 0 to 5 is the whole of "113,4".
    DWORD start = 1, end = 0;
    SendMessageW(Control(ControlId::Edit1), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 5u);
}

struct TabCase {
    const char* name;
    bool backwards;
};

class Form1TabOrder : public Form1Window, public testing::WithParamInterface<TabCase> {};

// The selection a control shows after the focus came in: edit fields and the text
// part of the lists have all of it selected, the read-only boxes nothing.
std::pair<DWORD, DWORD> Selection(HWND control) {
    DWORD start = 0, end = 0;
    if (ClassOf(control) == L"ComboBox") {
        // The answer packs both ends into one value, 16 bits each, which is enough for the short
        // texts of the lists.
        const auto both = static_cast<DWORD>(SendMessageW(control, CB_GETEDITSEL, 0, 0));
        return {LOWORD(both), HIWORD(both)};
    }
    SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

TEST_P(Form1TabOrder, CyclesThroughTheElevenTabStops) {
    std::vector<ControlId> expected = {ControlId::Edit1,     ControlId::Edit2, ControlId::ComboBox1, ControlId::Edit3,
                                       ControlId::Button1,   ControlId::Memo1, ControlId::Edit4,     ControlId::ComboBox2,
                                       ControlId::Edit5,     ControlId::Button2, ControlId::Memo2};
    // Edit1 stays in front because the walk starts there. Forwards the stops are numbers 1, 2, 3
    // up to 11; backwards they become 1, 11, 10 down to 2.
    if (GetParam().backwards) std::reverse(expected.begin() + 1, expected.end());
    // Boxes that start out empty get a text, since in an empty one "all selected" and "nothing
    // selected" look the same.
    Type(ControlId::Edit4, L"6");
    SetWindowTextW(Control(ControlId::Memo1), L"line one\r\nline two");
    SetWindowTextW(Control(ControlId::Memo2), L"13,000");
    ASSERT_EQ(FocusedControl(), Control(ControlId::Edit1));

    // The last step is 11, and 11 % 11 is 0, so the walk has to come back to Edit1 and the cycle
    // is seen to close.
    for (std::size_t step = 1; step <= expected.size(); ++step) {
        PressKey(VK_TAB, GetParam().backwards);
        const ControlId arrived = expected[step % expected.size()];
        const form::ControlLayout& entry = form::LayoutOf(arrived);
        SCOPED_TRACE(entry.name);
        ASSERT_EQ(FocusedControl(), Control(arrived));
        const auto [start, end] = Selection(Control(arrived));
        const auto length = static_cast<DWORD>(GetWindowTextLengthW(Control(arrived)));
        if (entry.kind == form::ControlKind::Memo) {
            EXPECT_EQ(start, end) << "nothing selected in a read-only box";
        } else if (entry.kind != form::ControlKind::Button) {
            EXPECT_TRUE(start == 0 && end == length) << "whole text selected: " << start << ".." << end;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, Form1TabOrder,
                         testing::Values(TabCase{"tab", false}, TabCase{"shift_tab", true}),
                         [](const auto& row) { return std::string(row.param.name); });

struct KeyCase {
    const char* name;
    ControlId focus;
    WPARAM key;
    // 63 when the schedule has run with the initial inputs: one line for each of the 60 periods
    // and three for the totals. 0 means that Button1's handler wrote nothing.
    std::size_t memo1Lines;
    const wchar_t* memo2;
};

const KeyCase kKeys[] = {
    {"enter_in_an_edit_field_starts_nothing", ControlId::Edit3, VK_RETURN, 0, L""},
    {"enter_in_a_drop_down_list_starts_nothing", ControlId::ComboBox1, VK_RETURN, 0, L""},
    {"enter_in_a_read_only_box_starts_nothing", ControlId::Memo1, VK_RETURN, 0, L""},
    {"enter_on_button1_runs_the_schedule", ControlId::Button1, VK_RETURN, 63, L""},
    {"enter_on_button2_runs_the_helper", ControlId::Button2, VK_RETURN, 0, L"13,000"},
    {"escape_in_an_edit_field_does_nothing", ControlId::Edit4, VK_ESCAPE, 0, L""},
    {"escape_in_a_drop_down_list_does_nothing", ControlId::ComboBox2, VK_ESCAPE, 0, L""},
    {"escape_in_a_read_only_box_does_nothing", ControlId::Memo2, VK_ESCAPE, 0, L""},
    {"escape_on_a_button_does_nothing", ControlId::Button1, VK_ESCAPE, 0, L""},
};

class Form1Keys : public Form1Window, public testing::WithParamInterface<KeyCase> {};

// Each row presses one key in one control and then looks at both results, so a key that started
// the wrong handler shows up in the other box.
TEST_P(Form1Keys, EnterClicksOnlyAFocusedButtonAndEscapeNothing) {
    const KeyCase& c = GetParam();
    // With 6 and 7 filled in, the helper has a result to show, "13,000". An Enter that reached
    // Button2 by mistake would therefore be seen in Memo2.
    Type(ControlId::Edit4, L"6");
    Type(ControlId::Edit5, L"7");
    SetFocus(Control(c.focus));
    PressKey(c.key);
    ASSERT_TRUE(IsWindow(Window())) << "the window stays open";
    EXPECT_EQ(FocusedControl(), Control(c.focus));
    EXPECT_EQ(Memo1Lines().size(), c.memo1Lines);
    EXPECT_EQ(Text(ControlId::Memo2), c.memo2);
    EXPECT_TRUE(dialogs_.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, Form1Keys, testing::ValuesIn(kKeys),
                         [](const auto& row) { return std::string(row.param.name); });

struct ClickCase {
    const char* name;
    bool inTextPartOfList;
    ControlId id;
};

class Form1FirstClick : public Form1Window, public testing::WithParamInterface<ClickCase> {};

TEST_P(Form1FirstClick, SelectsTheWholeTextOnlyWhenItBringsTheFocus) {
    HWND target = Control(GetParam().id);
    if (GetParam().inTextPartOfList) {
        // Mouse clicks on an editable list land in its inner edit control, so the click has to go
        // to that window and not to the list around it.
        COMBOBOXINFO parts{};
        parts.cbSize = sizeof parts;
        ASSERT_TRUE(GetComboBoxInfo(target, &parts));
        target = parts.hwndItem;
    }
    const auto length = static_cast<DWORD>(GetWindowTextLengthW(target));
    const auto click = [&] {
        SendMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 5));
        SendMessageW(target, WM_LBUTTONUP, 0, MAKELPARAM(3, 5));
        Pump();
    };
    // The focus is still in Edit1 from the first show, so this click is the one that brings it to
    // the target. The second click finds it there already.
    click();
    EXPECT_EQ(GetFocus(), target);
    EXPECT_EQ(Selection(target), std::make_pair(DWORD{0}, length));
    click();
    const auto [start, end] = Selection(target);
    EXPECT_EQ(start, end) << "a second click only places the caret";
}

INSTANTIATE_TEST_SUITE_P(Fields, Form1FirstClick,
                         testing::Values(ClickCase{"edit_field", false, ControlId::Edit2},
                                         ClickCase{"text_part_of_a_list", true, ControlId::ComboBox1}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------- texts and handlers

TEST_F(Form1Window, TextsCrossBetweenControlsAndHandlersExactly) {
    // Holds what is easily changed on the way: a character made of two UTF-16 units, the euro
    // sign, a no-break space, a format sign and quotation marks.
    const std::wstring typed = L"\U0001F600 \u20AC\u00A0\u0161 %s \"x\"";
    Type(ControlId::Edit4, typed.c_str());
    EXPECT_EQ(form_->Text(ControlId::Edit4), win32::WideToUtf8(typed));
    Type(ControlId::ComboBox1, L"Rok ");
    EXPECT_EQ(form_->Text(ControlId::ComboBox1), "Rok ");

    // The empty second line must survive as two breaks in a row, and no break may follow the last
    // line.
    form_->AddLine(ControlId::Memo1, "prv\u00FD");
    form_->AddLine(ControlId::Memo1, "");
    form_->AddLine(ControlId::Memo1, "tret\u00ED \u20AC");
    EXPECT_EQ(form_->Text(ControlId::Memo1), "prv\u00FD\r\n\r\ntret\u00ED \u20AC");
    EXPECT_EQ(Text(ControlId::Memo1), L"prv\u00FD\r\n\r\ntret\u00ED \u20AC");
    form_->SetText(ControlId::Memo2, "12,500");
    EXPECT_EQ(form_->Text(ControlId::Memo2), "12,500");
    form_->ClearLines(ControlId::Memo1);
    EXPECT_EQ(form_->Text(ControlId::Memo1), "");
    EXPECT_EQ(Text(ControlId::Memo1), L"");
}

TEST_F(Form1Window, PrepocitajFillsMemo1WithTheScheduleUnderACommaSeparator) {
    Click(ControlId::Button1);
    const std::vector<std::wstring> lines = Memo1Lines();
    ASSERT_EQ(lines.size(), 63u);
    EXPECT_EQ(lines[0], L"Na\u0161etren\u00E1 suma po 1. \u00FArokovacom obdob\u00ED: 227,26 \u20AC");
    EXPECT_EQ(lines[60], L"Na\u0161etren\u00E1 suma: 7828,93 \u20AC");
    EXPECT_EQ(lines[61], L"Vlo\u017Een\u00E1 suma: 6917,40 \u20AC");
    EXPECT_EQ(lines[62], L"\u00DAroky: 911,53 \u20AC");
    EXPECT_TRUE(dialogs_.empty());

    // Runs the core directly with the texts the window starts with, so a line changed, lost or
    // added between the core and Memo1 shows up.
    CoreSchedule schedule;
    core::ComputeSavings({"113,4", "1", "polrok", "60"}, kCommaSettings, schedule);
    EXPECT_EQ(Text(ControlId::Memo1), JoinLines(schedule.lines)) << "every line as the core wrote it";
}

TEST_F(Form1Window, ReadsTheSeparatorsAgainWhenTheSettingsChange) {
    // Under these settings the comma is no decimal separator, so the unchanged "113,4" in Edit1
    // fails to convert and the schedule writes nothing.
    SettingsChangeTo(kPointSettings);
    Click(ControlId::Button1);
    ASSERT_EQ(dialogs_.size(), 1u);
    EXPECT_EQ(dialogs_[0].text, L"\"113,4\" is an invalid float." + std::wstring(kErrorDialogTail));
    EXPECT_TRUE(Memo1Lines().empty());

    SettingsChangeTo(kCommaSettings);
    Click(ControlId::Button1);
    EXPECT_EQ(Memo1Lines().size(), 63u);
    // Still the one dialog from before: the second run, under the comma again, raised no error.
    EXPECT_EQ(dialogs_.size(), 1u);
}

TEST_F(Form1Window, HelperResultReplacesMemo2AndXReusesIt) {
    Type(ControlId::Edit4, L"6");
    Type(ControlId::Edit5, L"7");
    Click(ControlId::Button2);
    EXPECT_EQ(Text(ControlId::Memo2), L"13,000");
    // The x stands for the result before it: 6 + 7 gave 13, and 13 times 2 gives the 26,000 below.
    Type(ControlId::Edit4, L"x");
    Type(ControlId::ComboBox2, L"*");
    Type(ControlId::Edit5, L"2");
    Click(ControlId::Button2);
    EXPECT_EQ(Text(ControlId::Memo2), L"26,000");
    EXPECT_TRUE(dialogs_.empty());
}

// ---------------------------------------------------------------- the dialogs

TEST_F(Form1Window, WarningIsAnInformationMessageWithOnlyOk) {
    Type(ControlId::Edit3, L"0");
    Click(ControlId::Button1);
    ASSERT_EQ(dialogs_.size(), 1u);
    EXPECT_EQ(dialogs_[0].text, L"Zadali ste zl\u00FD po\u010Det \u00FArokovac\u00EDch obdob\u00ED!");
    EXPECT_EQ(dialogs_[0].caption, kTitle);
    EXPECT_EQ(dialogs_[0].dialog, &form::kInformation) << "one OK button, no symbol";
    EXPECT_EQ(dialogs_[0].owner, Window()) << "modal over the window";
    EXPECT_EQ(dialogs_[0].memo1, L"");
}

// The texts are typed in the order given and then the button is clicked. The first line is the
// error's own sentence; the fixed tail is added when comparing.
struct ErrorCase {
    const char* name;
    std::vector<std::pair<ControlId, const wchar_t*>> typed;
    ControlId button;
    std::wstring firstLine;
};

const ErrorCase kErrors[] = {
    {"conversion_error_in_edit1", {{ControlId::Edit1, L"abc"}}, ControlId::Button1, L"\"abc\" is an invalid float."},
    {"percent_signs_shown_literally", {{ControlId::Edit1, L"5%s%d"}}, ControlId::Button1,
     L"\"5%s%d\" is an invalid float."},
    {"typed_letters_quoted_exactly", {{ControlId::Edit3, L"\u0161es\u0165"}}, ControlId::Button1,
     L"\"\u0161es\u0165\" is an invalid integer."},
    {"division_by_zero_in_the_helper",
     {{ControlId::Edit4, L"6"}, {ControlId::ComboBox2, L"/"}, {ControlId::Edit5, L"0"}},
     ControlId::Button2,
     L"Division by zero."},
    {"zero_by_zero_in_the_helper",
     {{ControlId::Edit4, L"0"}, {ControlId::ComboBox2, L"/"}, {ControlId::Edit5, L"0"}},
     ControlId::Button2,
     L"Invalid floating point operation."},
};

class Form1Errors : public Form1Window, public testing::WithParamInterface<ErrorCase> {};

TEST_P(Form1Errors, ShowTheErrorDialogAndGoOnAfterOk) {
    const ErrorCase& c = GetParam();
    for (const auto& [id, text] : c.typed) Type(id, text);
    // A value the helper would not produce from these inputs, so the check after the failure can
    // tell an untouched box from a rewritten one.
    SetWindowTextW(Control(ControlId::Memo2), L"1,000");
    Click(c.button);
    ASSERT_EQ(dialogs_.size(), 1u);
    EXPECT_EQ(dialogs_[0].text, c.firstLine + kErrorDialogTail);
    EXPECT_EQ(dialogs_[0].caption, kTitle);
    EXPECT_EQ(dialogs_[0].dialog, &form::kErrorDialog);
    EXPECT_EQ(dialogs_[0].owner, Window());

    ASSERT_TRUE(IsWindow(Window())) << "OK goes on";
    EXPECT_EQ(Text(ControlId::Memo2), L"1,000") << "a failed helper leaves the result box";
    // The inputs are unchanged, so a second dialog shows that the first failure left the window
    // able to run its handler again.
    Click(c.button);
    EXPECT_EQ(dialogs_.size(), 2u) << "the same click fails the same way again";
}

INSTANTIATE_TEST_SUITE_P(Handlers, Form1Errors, testing::ValuesIn(kErrors),
                         [](const auto& row) { return std::string(row.param.name); });

// The schedule's lines reach Memo1 in one go, but never later than a dialog.
TEST_F(Form1Window, Memo1HoldsTheLinesSoFarWhenTheErrorDialogOpens) {
    // The deposit is chosen to overflow partway: the largest double is about 1.8e308, which some
    // 180 deposits of 1e306 reach even without interest, well before the 300 periods are over.
    Type(ControlId::Edit1, L"1e306");
    Type(ControlId::Edit3, L"300");
    Click(ControlId::Button1);

    CoreSchedule schedule;
    // The core throws the same overflow here. The lines written before it stay in the schedule and
    // are what Memo1 has to show.
    try {
        core::ComputeSavings({"1e306", "1", "polrok", "300"}, kCommaSettings, schedule);
    } catch (const core::EOverflow&) {
    }
    // The two bounds make sure the run failed in the middle. An error before the first line or
    // after the last would make the comparison below say little.
    ASSERT_GT(schedule.lines.size(), 100u);
    ASSERT_LT(schedule.lines.size(), 300u);
    ASSERT_EQ(dialogs_.size(), 1u);
    EXPECT_EQ(dialogs_[0].text, L"Floating point overflow." + std::wstring(kErrorDialogTail));
    EXPECT_EQ(dialogs_[0].memo1, JoinLines(schedule.lines));
    EXPECT_EQ(Text(ControlId::Memo1), JoinLines(schedule.lines));
}

TEST_F(Form1Window, CancelInTheErrorDialogEndsTheProgramWithStatusZero) {
    answer_ = form::Outcome::EndProgram;
    Type(ControlId::Edit4, L"6");
    Type(ControlId::ComboBox2, L"/");
    Type(ControlId::Edit5, L"0");
    // The click runs in a child process, because it ends the program; the test's own process goes
    // on. The answer and the texts must be set before this statement, and the empty pattern
    // accepts any error output.
    EXPECT_EXIT(Click(ControlId::Button2), testing::ExitedWithCode(0), "");
}

// The program's own dialog, found and answered while it is open.
struct RealBoxCase {
    const char* name;
    const wchar_t* count;  // Edit3: "0" gives the warning, "abc" an error
    RealAnswer answer;
    std::vector<Key> keys;  // for RealAnswer::TypedKeys
    std::wstring text;
    bool error;
};

// The table below copies this string and the next one while the program starts, so both have to be
// defined above it.
const std::wstring kWarning = L"Zadali ste zl\u00FD po\u010Det \u00FArokovac\u00EDch obdob\u00ED!";
const std::wstring kErrorText = L"\"abc\" is an invalid integer." + std::wstring(kErrorDialogTail);

// Every way to close the warning, and every way to answer OK to the error; the
// keys are typed with OK focused, as the dialog opens. The focus goes round the
// buttons and then the text box.
const RealBoxCase kRealBoxes[] = {
    {"warning_closed_with_enter", L"0", RealAnswer::EnterKey, {}, kWarning, false},
    {"warning_closed_with_escape", L"0", RealAnswer::EscapeKey, {}, kWarning, false},
    {"warning_closed_by_its_frame", L"0", RealAnswer::CloseFrame, {}, kWarning, false},
    {"warning_closed_with_typed_enter", L"0", RealAnswer::TypedKeys, {{VK_RETURN}}, kWarning, false},
    {"warning_closed_with_typed_space", L"0", RealAnswer::TypedKeys, {{VK_SPACE}}, kWarning, false},
    {"warning_closed_with_typed_escape", L"0", RealAnswer::TypedKeys, {{VK_ESCAPE}}, kWarning, false},
    {"warning_alt_o_presses_ok", L"0", RealAnswer::TypedKeys, {{'O', true}}, kWarning, false},
    {"error_dialog_enter_goes_on", L"abc", RealAnswer::EnterKey, {}, kErrorText, true},
    {"error_dialog_tab_round_to_ok_enter_goes_on", L"abc", RealAnswer::TypedKeys,
     {{VK_TAB}, {VK_TAB}, {VK_TAB}, {VK_RETURN}}, kErrorText, true},
    {"error_dialog_alt_o_presses_ok", L"abc", RealAnswer::TypedKeys, {{'O', true}}, kErrorText, true},
};

// A message font unlike the desktop's: the dialogs take theirs from the same source as the window.
LOGFONTW DialogTestFont() {
    LOGFONTW font = win32::ReadMessageFont();
    // A negative height gives the size of the letters without the leading, and the width of 0 lets
    // the system choose the one that belongs to it.
    font.lfHeight = -17;
    font.lfWidth = 0;
    wcscpy_s(font.lfFaceName, L"Tahoma");
    return font;
}

class Form1RealBoxes : public Form1Window, public testing::WithParamInterface<RealBoxCase> {};

TEST_P(Form1RealBoxes, ShowTheTextUnderTheTitleAndAnswerTheKey) {
    const RealBoxCase& c = GetParam();
    // Filled before the click, so that the fixture opens the real dialog and lets the timer answer
    // it.
    realBox_.emplace();
    realBox_->answer = c.answer;
    realBox_->keys = c.keys;
    // Changed after the window has opened, so the dialog shows this font only if it reads the
    // source again.
    messageFont_ = DialogTestFont();
    Type(ControlId::Edit3, c.count);
    Click(ControlId::Button1);
    // Without this the checks below would be comparing the record's initial values if no dialog
    // had been found.
    ASSERT_TRUE(realBox_->seen);
    EXPECT_EQ(realBox_->caption, kTitle);
    EXPECT_EQ(realBox_->text, c.text);
    EXPECT_EQ(realBox_->hasSymbol, c.error);
    const std::vector<std::wstring> captions =
        c.error ? std::vector<std::wstring>{L"&OK", L"Cancel"} : std::vector<std::wstring>{L"&OK"};
    EXPECT_EQ(realBox_->buttonCaptions, captions);
    EXPECT_TRUE(realBox_->firstFocusedAndDefault);
    EXPECT_STREQ(realBox_->buttonFont.lfFaceName, L"Tahoma");
    EXPECT_EQ(realBox_->buttonFont.lfHeight, -17) << "the message font as the window's source gives it";
    EXPECT_TRUE(realBox_->ownerDisabled) << "modal over the window";
    EXPECT_TRUE(realBox_->insideWorkArea);
    EXPECT_TRUE(realBox_->buttonsInSight);

    // Copy: with the box as the clipboard's owner (a copy without an owner does
    // nothing on Windows), and once for one Ctrl+C typed.
    EXPECT_EQ(realBox_->copied, c.text);
    EXPECT_TRUE(realBox_->copiedByTheBox);
    // Must be more than 0, or the next check would also pass when neither way of copying did
    // anything.
    EXPECT_GT(realBox_->copyRise, 0u);
    EXPECT_EQ(realBox_->typedCopyRise, realBox_->copyRise) << "one Ctrl+C typed, one copy";

    EXPECT_TRUE(IsWindow(Window()));
    EXPECT_TRUE(IsWindowEnabled(Window())) << "the window takes input again";
}

INSTANTIATE_TEST_SUITE_P(MessageBoxes, Form1RealBoxes, testing::ValuesIn(kRealBoxes),
                         [](const auto& row) { return std::string(row.param.name); });

// The keys are used for TypedKeys only; the other answers ignore them.
struct EndCase {
    const char* name;
    RealAnswer answer;
    std::vector<Key> keys;
};

// Every way to answer Cancel to the error: a focused Cancel takes Enter as well.
const EndCase kEnds[] = {
    {"cancel_button", RealAnswer::CancelButton, {}},
    {"escape_key", RealAnswer::EscapeKey, {}},
    {"close_frame", RealAnswer::CloseFrame, {}},
    {"tab_to_cancel_enter", RealAnswer::TypedKeys, {{VK_TAB}, {VK_RETURN}}},
};

class Form1RealErrorEnds : public Form1Window, public testing::WithParamInterface<EndCase> {};

// The record is filled in before the death test starts. What the ticks find stays in the child
// process, so only its exit status is checked here.
TEST_P(Form1RealErrorEnds, TheProgramWithStatusZero) {
    realBox_.emplace();
    realBox_->answer = GetParam().answer;
    realBox_->keys = GetParam().keys;
    Type(ControlId::Edit3, L"abc");
    EXPECT_EXIT(Click(ControlId::Button1), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(MessageBoxes, Form1RealErrorEnds, testing::ValuesIn(kEnds),
                         [](const auto& row) { return std::string(row.param.name); });

// A long text pasted into Edit1 is quoted whole: the dialog still fits the work
// area with its buttons in sight, holds the whole text, scrolls to its end and
// copies it whole.
// The text is letters: Wine's edit control analyses a run of digits in time that
// grows with the square of its length (a megabyte of them would take it many
// minutes to take in and to paint), while the window does the same for either.
constexpr std::size_t kLongDeposit = 100 << 10;
// 1,048,576 characters, against 102,400 in the smaller case.
constexpr std::size_t kMegabyteDeposit = 1 << 20;

// Letters can never convert to a number, so a deposit of any length leads to the error dialog.
std::wstring LongDeposit(std::size_t length) { return std::wstring(length, L'x'); }

void PutOnClipboard(const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // Clipboard memory has to be movable, and a text on the clipboard ends with a nul, hence the
    // one character more than the text's length.
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    ASSERT_NE(memory, nullptr);
    std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

class Form1LongError : public Form1Window {
protected:
    // As Ctrl+V in the field: what it takes in is bounded by its text limit.
    void Paste(ControlId id, const std::wstring& text) {
        PutOnClipboard(text);
        // The old text is selected first, so the paste replaces "113,4" instead of being added to
        // it.
        SendMessageW(Control(id), EM_SETSEL, 0, -1);
        SendMessageW(Control(id), WM_PASTE, 0, 0);
    }

    void FitsTheScreenCopiesWholeAndOkGoesOn(std::size_t length) {
        realBox_.emplace();
        const std::wstring deposit = LongDeposit(length);
        Paste(ControlId::Edit1, deposit);
        Click(ControlId::Button1);
        ASSERT_TRUE(realBox_->seen);
        // The deposit appears whole between the quotation marks; nothing is shortened, whatever
        // its length.
        const std::wstring composed = L"\"" + deposit + L"\" is an invalid float." + kErrorDialogTail;
        // Compared inside EXPECT_TRUE so that a failure prints the length. EXPECT_EQ would print
        // both texts in full, up to a megabyte each.
        EXPECT_TRUE(realBox_->text == composed) << "the text box holds " << realBox_->text.size() << " characters";
        EXPECT_TRUE(realBox_->copied == composed) << "the copy holds " << realBox_->copied.size() << " characters";
        EXPECT_TRUE(realBox_->insideWorkArea);
        EXPECT_TRUE(realBox_->buttonsInSight);
        EXPECT_TRUE(realBox_->scrollsToItsLastLine);
        EXPECT_TRUE(realBox_->firstFocusedAndDefault);
        EXPECT_TRUE(IsWindow(Window()));
        EXPECT_TRUE(IsWindowEnabled(Window()));
        EXPECT_TRUE(Text(ControlId::Edit1) == deposit) << "Edit1 holds the whole paste, as the handler left it";
    }

    void EndsTheProgramWithStatusZeroOnCancel(std::size_t length) {
        realBox_.emplace();
        realBox_->answer = RealAnswer::CancelButton;
        // The paste is done before the death test, so the statement that must end the process is
        // the click alone.
        Paste(ControlId::Edit1, LongDeposit(length));
        EXPECT_EXIT(Click(ControlId::Button1), testing::ExitedWithCode(0), "");
    }
};

TEST_F(Form1LongError, FitsTheScreenCopiesWholeAndOkGoesOn) { FitsTheScreenCopiesWholeAndOkGoesOn(kLongDeposit); }
TEST_F(Form1LongError, EndsTheProgramWithStatusZeroOnCancel) { EndsTheProgramWithStatusZeroOnCancel(kLongDeposit); }
TEST_F(Form1LongError, MegabyteFitsTheScreenCopiesWholeAndOkGoesOn) {
    FitsTheScreenCopiesWholeAndOkGoesOn(kMegabyteDeposit);
}
TEST_F(Form1LongError, MegabyteEndsTheProgramWithStatusZeroOnCancel) {
    EndsTheProgramWithStatusZeroOnCancel(kMegabyteDeposit);
}

}  // namespace
