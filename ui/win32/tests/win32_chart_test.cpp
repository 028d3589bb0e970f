// The window "Graf sporenia" on Windows: opened from Memo1's context menu, with
// Ctrl+G and from the system menu; Memo1's menu with the read-only edit's items
// and their states; the chart showing the last click's schedule and following the
// next, leaving the main window as it was; its keyboard readout, what a screen
// reader learns of it, Escape, and the PNG it saves.

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "form/chart.h"
#include "form/schedule_rows.h"
#include "win32/chart_painter.h"
#include "win32/chart_window.h"
#include "win32/context_menus.h"
#include "win32/tform1_win32.h"
#include "win32/utf.h"
#include "owned_window_probes.h"
#include "window_probes.h"

namespace {

using form::ControlId;
using testing_support::ClassOf;
using testing_support::Entry;
using testing_support::EntryCase;
using testing_support::EventLog;
using testing_support::ItemsOf;
using testing_support::kCommaSettings;
using testing_support::MenuItem;
using testing_support::PlaceOf;
using testing_support::PopupVisit;
using testing_support::PrintTo;
using testing_support::VisitPopup;
using testing_support::WindowText;

// Where an item stands in a menu's items, by its text; -1 if nowhere.
int PositionOf(const std::vector<MenuItem>& items, const std::wstring& text) {
    // The first match wins. Separators come back with empty text, so an empty text would give the
    // first separator.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].text == text) return static_cast<int>(i);
    return -1;
}

// ---------------------------------------------------------------- the save dialog, answered from inside it

struct SaveVisit {
    // Must be set before the timer starts, since TickSave types it in on the first tick that finds
    // the dialog.
    std::wstring path;  // typed as the file name
    // Stays false if the file name field was never found, which tells a dialog that did not open
    // from one with an empty title.
    bool seen = false;
    std::wstring title;
    std::wstring offeredName;
};
// A timer callback gets no pointer of the caller's, so the visit is reached through this global.
// It must be set before SetTimer and stay valid until TickSave has answered the dialog.
SaveVisit* g_save = nullptr;

// EnumThreadWindows goes on while this returns TRUE, so the first visible window of the system's
// dialog class ends the search. Hidden ones are passed over; if none fits, the caller's handle
// stays null.
BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
    if (ClassOf(window) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

constexpr int kFileNameBox = 0x047C;  // the save dialog's file name field (cmb13)
constexpr int kOldFileNameBox = 0x0480;  // its field in the older layout (edt1)

// The dialog runs its own message loop inside the call that opened it, so the test can't go on
// meanwhile; this timer's ticks, dispatched by that loop, answer it from inside. A tick that finds
// no dialog, or one whose name field is not there yet, returns with the timer still running, and
// the next tick tries again.
void CALLBACK TickSave(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
    if (dialog == nullptr) return;
    HWND name = GetDlgItem(dialog, kFileNameBox);
    if (name == nullptr) name = GetDlgItem(dialog, kOldFileNameBox);
    if (name == nullptr) return;
    // Stopped before the dialog is answered, so that no later tick types into another dialog or
    // reads g_save after the test has cleared it.
    KillTimer(nullptr, timer);
    SaveVisit& visit = *g_save;
    visit.seen = true;
    visit.title = WindowText(dialog);
    visit.offeredName = WindowText(name);
    SetWindowTextW(name, visit.path.c_str());
    // Posted rather than sent: the callback returns first, and the dialog handles the OK button
    // from its own loop instead of closing while its window is still in use here.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
}

// ---------------------------------------------------------------- the imaging library for reading PNG files

class Imaging {
public:
    // GDI+ must be started before the first of its objects is made and shut down after the last is
    // gone. Declare an Imaging ahead of the images in the same scope, as locals are destroyed in
    // reverse order.
    Imaging() {
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&token_, &input, nullptr);
    }
    ~Imaging() { Gdiplus::GdiplusShutdown(token_); }

private:
    // Filled by the startup call and handed back at shutdown.
    ULONG_PTR token_ = 0;
};

// Whether a pixel within one pixel of (x, y) has about the colour c.
template <class PixelAt>
bool ColourNear(PixelAt pixel, int width, int height, double x, double y, form::chart::Rgba c) {
    // Looks at the 3 by 3 pixels around the rounded point, since smoothing and rounding may put a
    // thin line's full colour one pixel aside.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const int px = static_cast<int>(std::lround(x)) + dx;
            const int py = static_cast<int>(std::lround(y)) + dy;
            // Points at or past the edge are skipped, so a position wholly outside the picture
            // gives false rather than a read out of bounds.
            if (px < 0 || py < 0 || px >= width || py >= height) continue;
            const COLORREF seen = pixel(px, py);
            // The differences of the three channels are added up: 10 in each makes 30 and passes,
            // while 11, 10 and 10 make 31 and fail.
            if (std::abs(GetRValue(seen) - c.r) + std::abs(GetGValue(seen) - c.g) + std::abs(GetBValue(seen) - c.b) <= 30)
                return true;
        }
    return false;
}

const form::chart::Polyline& Series(const form::chart::Picture& p, form::chart::Ink ink) {
    for (const auto& line : p.polylines)
        if (line.ink == ink) return line;
    // ADD_FAILURE records the failure but does not leave the function, so there must be something
    // to return. It is static because a reference to a local would dangle.
    static const form::chart::Polyline none{};
    ADD_FAILURE() << "no such series";
    return none;
}

// The whole text must match, not a part of it.
bool HasText(const form::chart::Picture& p, const std::string& text) {
    for (const auto& t : p.texts)
        if (t.text == text) return true;
    return false;
}

// Of the points a quarter, half and three quarters along each piece of a series,
// how many show the series' colour, and how many were looked at.
template <class PixelAt>
std::pair<int, int> SeriesSeen(PixelAt pixel, int width, int height, const form::chart::Picture& picture,
                               form::chart::Ink ink) {
    const auto& points = Series(picture, ink).points;
    int samples = 0;
    int found = 0;
    // Starts at 1 because a piece joins a point to the one before it: five points make four pieces
    // and 12 samples. No points, or a single one, give {0, 0}.
    for (std::size_t i = 1; i < points.size(); ++i)
        for (const double t : {0.25, 0.5, 0.75}) {
            ++samples;
            // The sample lies at the fraction t of the piece: from (10, 40) to (30, 20), t = 0.25
            // gives (15, 35).
            found += ColourNear(pixel, width, height, points[i - 1].x + t * (points[i].x - points[i - 1].x),
                                points[i - 1].y + t * (points[i].y - points[i - 1].y), form::chart::Colour(ink))
                         ? 1
                         : 0;
        }
    return {found, samples};
}

// A bitmap of 32-bit pixels, top row first, selected into a memory DC to draw on.
class Canvas {
public:
    Canvas(int width, int height) : width_(width), dc_(CreateCompatibleDC(nullptr)) {
        BITMAPINFO info{};
        // The negative height asks for rows from the top down. With 32 bits a pixel the rows have
        // no padding either, so Pixel can index with y * width + x.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        // On success bits_ points at the bitmap's own memory, which GDI draws into and Pixel reads
        // directly.
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        // The DC's first bitmap is kept, because it has to be put back before ours can be deleted.
        if (bitmap_ != nullptr) old_ = SelectObject(dc_, bitmap_);
    }
    // A copy would delete the same bitmap and DC a second time.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() {
        // The order matters: a bitmap can't be deleted while it is selected into a DC, so the old
        // one goes back first and the DC goes last.
        if (bitmap_ != nullptr) {
            SelectObject(dc_, old_);
            DeleteObject(bitmap_);
        }
        DeleteDC(dc_);
    }

    // To be asserted before drawing or calling Pixel, which reads through bits_ without a check.
    bool Made() const { return bitmap_ != nullptr; }
    HDC Dc() const { return dc_; }
    // What was drawn at (x, y), once GdiFlush has run.
    COLORREF Pixel(int x, int y) const {
        // A pixel is stored as 0x00RRGGBB, while a COLORREF is 0x00BBGGRR, so the channels are
        // taken apart and put together anew: 0x00112233 becomes RGB(0x11, 0x22, 0x33). Neither x
        // nor y is checked against the bitmap's size.
        const std::uint32_t bgra = static_cast<const std::uint32_t*>(bits_)[y * width_ + x];
        return RGB((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF);
    }

private:
    int width_;
    HDC dc_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    // Belongs to bitmap_ and is gone once that is deleted.
    void* bits_ = nullptr;
};

// A folder of this test's own, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        wchar_t base[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, base);
        // The process id keeps test processes running at the same time apart, and the tick count
        // does so for runs that happen to get the same id.
        path_ = std::filesystem::path(base) / (L"sporenie-chart-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                                               std::to_wstring(GetTickCount64()));
        std::filesystem::create_directories(path_);
    }
    ~TemporaryFolder() {
        // The overload with an error code is used so that a file which can't be removed does not
        // throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }
    // Lists the folder's top level, subfolders included, in no promised order; the tests therefore
    // compare it where a single name is expected.
    std::vector<std::wstring> Names() const {
        std::vector<std::wstring> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
        return names;
    }

private:
    std::filesystem::path path_;
};

// ---------------------------------------------------------------- the fixture

class ChartTest : public testing_support::OwnedWindowFixture {
protected:
    // Null until the chart is first opened. After Escape the tests go on using the same object,
    // whose window is then hidden.
    win32::ChartWindow* Chart() const { return form_->Chart(); }

    // BM_CLICK is sent, not posted, so the button has handled the click before Pump runs.
    void Click(ControlId button) {
        SendMessageW(Control(button), BM_CLICK, 0, 0);
        Pump();
    }

    // Replaces the control's whole text at once; no keystrokes are sent.
    void Type(ControlId id, const wchar_t* text) { SetWindowTextW(Control(id), text); }

    std::size_t Memo1LineCount() const {
        const std::wstring text = WindowText(Control(ControlId::Memo1));
        if (text.empty()) return 0;
        std::size_t lines = 1;
        // Counts the line breaks and adds one: "a\r\nb" has one break and gives 2. The step of 2
        // moves past the break just found; without it the search would find the same one for ever.
        for (std::size_t at = 0; (at = text.find(L"\r\n", at)) != std::wstring::npos; at += 2) ++lines;
        return lines;
    }

    // Opens the chart by a direct call, so the tests of its contents don't depend on the menus and
    // keys that ChartEntries covers.
    win32::ChartWindow& OpenedChart() {
        form_->OpenChart();
        Pump();
        return *Chart();
    }

    void Keys(win32::ChartWindow& chart, std::initializer_list<WPARAM> keys) {
        // The keys go to the view inside the frame, which is the window that has the focus once
        // the chart is open.
        for (const WPARAM key : keys) PressOn(chart.View(), key);
    }
};

// ---------------------------------------------------------------- where it opens

class ChartEntries : public ChartTest, public testing::WithParamInterface<EntryCase> {
public:
    // One value for each way in: the letter underlined in Memo1's menu item, the key pressed with
    // Ctrl, and the system menu's command.
    void Open() { OpenThrough(GetParam().entry, {L'g', 'G', win32::kOpenChartCommand}); }
};

// The names become the ends of the test names, so they must differ and hold just letters, digits
// and underscores.
const EntryCase kEntries[] = {
    {"memo1_context_menu_item", Entry::Memo1MenuItem},
    {"ctrl_g_in_memo1", Entry::CtrlKeyInMemo1},
    {"system_menu_item", Entry::SystemMenuItem},
};

TEST_P(ChartEntries, OpenTheChartBesideTheMainWindowNotModal) {
    Click(ControlId::Button1);
    // Shows that the click alone opens no chart, so what is found below is the work of Open.
    ASSERT_EQ(Chart(), nullptr);
    Open();
    ASSERT_NE(Chart(), nullptr);
    const HWND frame = Chart()->Handle();
    EXPECT_TRUE(IsWindowVisible(frame));
    EXPECT_EQ(WindowText(frame), L"Graf sporenia");
    EXPECT_EQ(GetParent(frame), nullptr) << "a window of its own";
    // A modal window would have disabled the main one.
    EXPECT_TRUE(IsWindowEnabled(Window())) << "not modal";
    EXPECT_EQ(GetFocus(), Chart()->View());
    // The click came before the chart existed, so the chart must take up the schedule already
    // computed and not wait for the next click.
    EXPECT_EQ(Chart()->Picture().periods, 60u);

    ExpectBesideTheMainWindow(frame);
    ExpectTheMainWindowsIcons(frame);

    // Once more: the same window, raised.
    Open();
    // An equal handle proves that the window was used again and no second one made.
    EXPECT_EQ(Chart()->Handle(), frame);
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, ChartEntries, testing::ValuesIn(kEntries),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ChartTest, CtrlGOpensNothingOutsideMemo1) {
    // The focus is moved as well as the key sent, so both the focused window and the key's target
    // are a control other than Memo1.
    for (const ControlId id : {ControlId::Edit1, ControlId::Memo2, ControlId::Button1}) {
        SetFocus(Control(id));
        PressOn(Control(id), 'G', {VK_CONTROL});
    }
    EXPECT_EQ(Chart(), nullptr);
    // Nor with another modifier held as well.
    SetFocus(Control(ControlId::Memo1));
    // The same box in which Ctrl+G alone does open the chart, so Shift is the one thing that can
    // make the difference.
    PressOn(Control(ControlId::Memo1), 'G', {VK_CONTROL, VK_SHIFT});
    EXPECT_EQ(Chart(), nullptr);
}

TEST_F(ChartTest, SystemMenuHasGrafAndTheSolverBeforeClosing) {
    // FALSE asks for the window's present menu; TRUE would reset it to the system's default and
    // drop the added commands. The menu belongs to the window and is not destroyed here.
    const std::vector<MenuItem> items = ItemsOf(GetSystemMenu(Window(), FALSE));
    int chart = -1;
    int solver = -1;
    int close = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].command == win32::kOpenChartCommand) chart = static_cast<int>(i);
        if (items[i].command == win32::kOpenSolverCommand) solver = static_cast<int>(i);
        if (items[i].command == SC_CLOSE) close = static_cast<int>(i);
    }
    // At least 1, because the item before it is read below. It is an ASSERT because a chart left
    // at -1 would index outside the items.
    ASSERT_GE(chart, 1);
    EXPECT_EQ(items[static_cast<std::size_t>(chart)].text, L"&Graf\u2026");
    EXPECT_TRUE(items[static_cast<std::size_t>(chart)].enabled);
    EXPECT_TRUE(items[static_cast<std::size_t>(chart) - 1].text.empty()) << "a separator above it";
    ASSERT_EQ(solver, chart + 1);
    EXPECT_EQ(items[static_cast<std::size_t>(solver)].text, L"&\u00DAloha o sporen\u00ED\u2026");
    EXPECT_TRUE(items[static_cast<std::size_t>(solver)].enabled);
    // With the chart at 7, say, the solver is at 8, a separator at 9 and the close command at 10.
    EXPECT_EQ(close, solver + 2) << "then a separator and the close command";
}

// ---------------------------------------------------------------- Memo1's context menu

const std::vector<std::wstring> kStandardTexts = {
    L"&Sp\u00E4\u0165",      L"",  L"Vys&trihn\u00FA\u0165", L"&Kop\u00EDrova\u0165",
    L"&Prilepi\u0165",       L"O&dstr\u00E1ni\u0165",         L"",
    L"&Vybra\u0165 v\u0161etko", L"", L"&Graf\u2026\tCtrl+G"};

// Memo1's text and selection before the menu is made, and which of the two changing items must
// then be enabled.
struct MenuStateCase {
    const char* name;
    const wchar_t* text;  // Memo1's
    // Positions count characters, with a line break as two. In the sample text 2 to 9 covers "adok
    // je"; 0 to -1 is the edit control's way of saying everything.
    int selectionStart;
    int selectionEnd;
    bool copy;       // "Kopírovať" enabled
    bool selectAll;  // "Vybrať všetko" enabled
};

// As the system's menu of a read-only edit: copying needs a selection, selecting
// all needs something not yet selected; undo, cut, paste and delete never apply.
const MenuStateCase kMenuStates[] = {
    {"empty_box", L"", 0, 0, false, false},
    {"text_nothing_selected", L"riadok jeden\r\nriadok dva", 3, 3, false, true},
    {"text_partly_selected", L"riadok jeden\r\nriadok dva", 2, 9, true, true},
    {"text_all_selected", L"riadok jeden\r\nriadok dva", 0, -1, true, false},
};

class Memo1MenuStates : public ChartTest, public testing::WithParamInterface<MenuStateCase> {};

TEST_P(Memo1MenuStates, MirrorTheReadOnlyEditsMenu) {
    const MenuStateCase& c = GetParam();
    const HWND memo1 = Control(ControlId::Memo1);
    SetWindowTextW(memo1, c.text);
    SendMessageW(memo1, EM_SETSEL, static_cast<WPARAM>(c.selectionStart), c.selectionEnd);
    // Something to paste: still nothing to paste into a read-only box.
    if (OpenClipboard(Window())) {
        // Emptying the clipboard makes the main window its owner, which setting data needs.
        EmptyClipboard();
        // Room for "abc" and its terminating zero. The clipboard requires movable memory, hence
        // the lock around the copy.
        const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, 4 * sizeof(wchar_t));
        wcscpy_s(static_cast<wchar_t*>(GlobalLock(data)), 4, L"abc");
        GlobalUnlock(data);
        // From here on the memory is the system's, so it must not be freed by the test.
        SetClipboardData(CF_UNICODETEXT, data);
        CloseClipboard();
    }

    // The menu is built but not shown, so its states can be read without a menu loop to get out
    // of.
    const HMENU menu = win32::CreateMemo1Menu(memo1, form_->Schedule());
    const std::vector<MenuItem> items = ItemsOf(menu);
    // The menu is attached to no window, so nothing else would destroy it; items already holds
    // copies of what is checked below.
    DestroyMenu(menu);
    // At least as many, not exactly: items may follow the chart's. It is asserted because the loop
    // below indexes items by the position in the expected list.
    ASSERT_GE(items.size(), kStandardTexts.size());
    for (std::size_t i = 0; i < kStandardTexts.size(); ++i) EXPECT_EQ(items[i].text, kStandardTexts[i]) << i;
    const auto enabled = [&](const wchar_t* text) { return items[static_cast<std::size_t>(PositionOf(items, text))].enabled; };
    EXPECT_FALSE(enabled(L"&Sp\u00E4\u0165"));
    EXPECT_FALSE(enabled(L"Vys&trihn\u00FA\u0165"));
    EXPECT_EQ(enabled(L"&Kop\u00EDrova\u0165"), c.copy);
    EXPECT_FALSE(enabled(L"&Prilepi\u0165"));
    EXPECT_FALSE(enabled(L"O&dstr\u00E1ni\u0165"));
    EXPECT_EQ(enabled(L"&Vybra\u0165 v\u0161etko"), c.selectAll);
    EXPECT_TRUE(enabled(L"&Graf\u2026\tCtrl+G"));
    EXPECT_FALSE(items.back().text.empty()) << "no separator at the end";
}

INSTANTIATE_TEST_SUITE_P(Selections, Memo1MenuStates, testing::ValuesIn(kMenuStates),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ChartTest, Memo1MenuCopiesAndSelectsAllAsTheEditWould) {
    Click(ControlId::Button1);
    const HWND memo1 = Control(ControlId::Memo1);
    // An empty selection at the start, so that the first menu must show copying disabled and
    // selecting all has something to do.
    SendMessageW(memo1, EM_SETSEL, 0, 0);

    // The real menu, shown at the pointer: "Vybrať všetko" chosen by its key.
    PopupVisit visit = RightClickMemo1(L'v');
    ASSERT_TRUE(visit.seen);
    // The items were recorded while the menu was open, so this is the state from before everything
    // was selected.
    EXPECT_FALSE(visit.items[static_cast<std::size_t>(PositionOf(visit.items, L"&Kop\u00EDrova\u0165"))].enabled);
    // Start values that differ from the expected ones, so a message that filled in nothing could
    // not pass.
    DWORD start = 1, end = 0;
    SendMessageW(memo1, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, static_cast<DWORD>(GetWindowTextLengthW(memo1)));
    EXPECT_EQ(GetFocus(), memo1) << "a right click focuses the box, as the edit's own menu does";

    // Then "Kopírovať" is enabled, and copies the selection.
    visit = RightClickMemo1(std::nullopt);
    ASSERT_TRUE(visit.seen);
    EXPECT_TRUE(visit.items[static_cast<std::size_t>(PositionOf(visit.items, L"&Kop\u00EDrova\u0165"))].enabled);
    // No key was given to the second menu, so the copy is run through the form's own command
    // handler instead.
    form_->RunMemo1Command(win32::kCopyCommand);
    std::wstring copied;
    ASSERT_TRUE(OpenClipboard(nullptr));
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        // The handle stays the clipboard's; the text has to be copied out before the unlock and
        // before the clipboard is closed.
        copied = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    EXPECT_EQ(copied, WindowText(memo1));
    EXPECT_EQ(Chart(), nullptr);
}

TEST_F(ChartTest, Memo1MenuFromTheKeyboardOpensAtTheCaret) {
    Click(ControlId::Button1);
    const HWND memo1 = Control(ControlId::Memo1);
    SetFocus(memo1);
    // The caret at the start of the third line in sight.
    const auto third = static_cast<int>(SendMessageW(memo1, EM_LINEINDEX, SendMessageW(memo1, EM_GETFIRSTVISIBLELINE, 0, 0) + 2, 0));
    // Start and end are equal, so nothing is selected and the caret stands at the line's first
    // character.
    SendMessageW(memo1, EM_SETSEL, static_cast<WPARAM>(third), third);
    const auto at = static_cast<DWORD>(SendMessageW(memo1, EM_POSFROMCHAR, static_cast<WPARAM>(third), 0));
    // The message packs x and y, relative to the box, into two 16-bit halves. They are read as
    // signed, since a character scrolled out of sight has negative ones.
    POINT caret{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    ClientToScreen(memo1, &caret);
    RECT box{};
    GetWindowRect(memo1, &box);
    // Keeps the test honest: with the caret near the top, a menu opened at the box's corner could
    // pass for one opened at the caret.
    ASSERT_GT(caret.y, box.top + 20) << "the third line stands well below the box's top";
    for (const bool shiftF10 : {true, false}) {
        SCOPED_TRACE(shiftF10 ? "Shift+F10" : "the menu key");
        PopupVisit visit{};
        VisitPopup(visit, [&] {
            if (shiftF10)
                PressOn(memo1, VK_F10, {VK_SHIFT}, true);
            else
                PressOn(memo1, VK_APPS);
        });
        // Asserted because the first item is read next, and a menu never seen would have none.
        ASSERT_TRUE(visit.seen);
        EXPECT_EQ(visit.items.front().text, L"&Sp\u00E4\u0165");
        // Just below the caret's line, leaving the line in sight.
        EXPECT_NEAR(visit.place.left, caret.x, 4);
        // Together with the next line this leaves 6 to 29 pixels below the top of the caret's
        // line, enough to clear the line without losing touch with it.
        EXPECT_GT(visit.place.top, caret.y + 5);
        EXPECT_LT(visit.place.top, caret.y + 30);
    }
}

// ---------------------------------------------------------------- what it shows

TEST_F(ChartTest, ShowsTheLastBalanceAtTheEndOfTheTopSeries) {
    Click(ControlId::Button1);
    win32::ChartWindow& chart = OpenedChart();
    const form::chart::Picture& p = chart.Picture();
    EXPECT_TRUE(HasText(p, "Sporenie: vklad 113,4 €, 1 % ročne, polrok, 60 období"));
    const auto& balance = Series(p, form::chart::Ink::Balance).points;
    ASSERT_FALSE(balance.empty());
    // The last period lies on the plot's right edge, whatever the number of periods.
    EXPECT_DOUBLE_EQ(balance.back().x, p.plot.Right());
    // Here y grows downwards, so the highest point is the one with the smallest y.
    for (const auto& point : balance) EXPECT_GE(point.y, balance.back().y) << "the last point is the highest";
    // Strictly below the final balance at every period, as the balance also holds the interest.
    for (const auto& point : Series(p, form::chart::Ink::Deposited).points) EXPECT_GT(point.y, balance.back().y);
    Keys(chart, {VK_END});
    EXPECT_NE(chart.Readout().find("našetrená suma 7828,93 €"), std::string::npos) << chart.Readout();

    // Drawn into a bitmap as the printed page gets it: the balance's colour where
    // the geometry puts the last point, nothing of it in the plot's far corner.
    constexpr int kWidth = 800;
    constexpr int kHeight = 500;
    const Canvas canvas(kWidth, kHeight);
    ASSERT_TRUE(canvas.Made());
    // DrawChart works out its own layout. The Layout call below gets the same schedule, size and
    // default font measure, so its coordinates can be used to look for what was drawn.
    win32::DrawChart(canvas.Dc(), RECT{0, 0, kWidth, kHeight}, form_->Schedule());
    // GDI may hold drawing back in a batch, and Pixel reads the memory directly, so the batch must
    // be finished first.
    GdiFlush();
    const auto pixel = [&](int x, int y) { return canvas.Pixel(x, y); };
    const form::chart::Picture drawn = form::chart::Layout(form_->Schedule(), kWidth, kHeight, win32::ChartMeasure());
    const form::chart::Point last = Series(drawn, form::chart::Ink::Balance).points.back();
    // Two pixels left of the end, to look at the line itself and not at the plot's very edge.
    EXPECT_TRUE(ColourNear(pixel, kWidth, kHeight, last.x - 2, last.y, form::chart::Colour(form::chart::Ink::Balance)));
    const auto [found, samples] = SeriesSeen(pixel, kWidth, kHeight, drawn, form::chart::Ink::Balance);
    // Nine tenths are enough, in whole numbers: of 180 samples 162 must show the colour. This
    // leaves room for places where something else is drawn over the line.
    EXPECT_GE(found, samples * 9 / 10) << found << " of " << samples;
    // The bottom right corner, 10 pixels in: the balance ends at its highest there, so its colour
    // must be missing.
    EXPECT_FALSE(ColourNear(pixel, kWidth, kHeight, drawn.plot.Right() - 10, drawn.plot.Bottom() - 10,
                            form::chart::Colour(form::chart::Ink::Balance)));
}

// ---------------------------------------------------------------- the texts' font

struct FontCase {
    const char* name;
    // May be a name that no installed font has, or empty; the chart must find a family to draw
    // with all the same.
    std::wstring family;  // asked for, as the message font names it
};

// A fresh Wine prefix's message font is not installed: the imaging library makes
// no font of it and, before the texts fell back to another family, drew none.
const FontCase kFontCases[] = {
    {"the_message_font", win32::MessageFamily()},
    {"a_face_no_font_has", L"Písmo, ktoré nie je"},
    {"no_name", L""},
};

class ChartFonts : public ChartTest, public testing::WithParamInterface<FontCase> {};

TEST_P(ChartFonts, DrawEveryTextInSomeInstalledFamily) {
    EXPECT_NE(win32::ChartFontFamily(GetParam().family), L"");
    Click(ControlId::Button1);
    constexpr int kWidth = 800;
    constexpr int kHeight = 500;
    const Canvas canvas(kWidth, kHeight);
    ASSERT_TRUE(canvas.Made());
    // The same family goes to the drawing and to the measuring below. With different ones the
    // boxes would not fit the texts drawn.
    win32::DrawChart(canvas.Dc(), RECT{0, 0, kWidth, kHeight}, form_->Schedule(), GetParam().family);
    GdiFlush();
    const form::chart::Picture drawn =
        form::chart::Layout(form_->Schedule(), kWidth, kHeight, win32::ChartMeasure(GetParam().family));
    // Every text clear of the axes' lines (all but the period labels) has ink in its box.
    int checked = 0;
    for (const form::chart::Text& t : drawn.texts) {
        // Centred texts that are not bold are the period labels; a line of the axis in their box
        // could be taken for ink.
        if (t.align == form::chart::Align::Middle && !t.bold) continue;
        SCOPED_TRACE(t.text);
        EXPECT_GT(t.box.width, 0) << "measured";
        int dark = 0;
        // The box is cut to the canvas, because Pixel has no check of its own and a text's box may
        // reach past the edge.
        for (int y = std::max(0, static_cast<int>(t.box.top)); y < std::min<double>(kHeight, t.box.Bottom()); ++y)
            for (int x = std::max(0, static_cast<int>(t.box.left)); x < std::min<double>(kWidth, t.box.Right()); ++x) {
                const COLORREF c = canvas.Pixel(x, y);
                // Dark in all three channels: (100, 100, 100) counts, (100, 100, 120) does not, so
                // light backgrounds and clear colours are left out.
                dark += GetRValue(c) < 110 && GetGValue(c) < 110 && GetBValue(c) < 110 ? 1 : 0;
            }
        // A low bar, since small smoothed letters have few fully dark pixels, yet a text that was
        // not drawn has none.
        EXPECT_GE(dark, 3);
        ++checked;
    }
    // Without this the test would pass if the layout gave no texts, or if all were skipped.
    EXPECT_GE(checked, 8);
}

INSTANTIATE_TEST_SUITE_P(Families, ChartFonts, testing::ValuesIn(kFontCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ChartTest, FollowsTheNextClick) {
    Click(ControlId::Button1);
    win32::ChartWindow& chart = OpenedChart();
    // Chooses the last period, so that there is a choice for the next click to drop.
    Keys(chart, {VK_END});
    Type(ControlId::Edit3, L"24");
    Click(ControlId::Button1);
    EXPECT_EQ(chart.Picture().periods, 24u);
    // Period 60 does not exist among 24 rows, so a choice kept from the old schedule would point
    // past its end.
    EXPECT_FALSE(chart.Cursor());
    EXPECT_TRUE(HasText(chart.Picture(), "Sporenie: vklad 113,4 €, 1 % ročne, polrok, 24 období"));

    // A click that writes no period: the chart says so.
    Type(ControlId::Edit3, L"0");
    Click(ControlId::Button1);
    // One dialog for the click with 0 periods; the clicks before it raised none.
    EXPECT_EQ(dialogs_.size(), 1u);
    EXPECT_EQ(chart.Picture().periods, 0u);
    EXPECT_TRUE(HasText(chart.Picture(), "Zatiaľ nie je čo zobraziť: najprv stlačte Prepočítaj."));

    // Rows written before an error stay, as in Memo1.
    Type(ControlId::Edit1, L"1e300");
    // At 1000 % a year a sum grows elevenfold, and 1e300 passes the largest double, about 1.8e308,
    // after some eight years. The run thus fails long before period 100, but with rows already
    // written.
    Type(ControlId::Edit2, L"1000");
    Type(ControlId::ComboBox1, L"rok");
    Type(ControlId::Edit3, L"100");
    Click(ControlId::Button1);
    EXPECT_EQ(dialogs_.size(), 2u);
    EXPECT_GT(chart.Picture().periods, 0u);
    // Memo1 has a line for each row written, so the two counts agree even when the calculation
    // stopped halfway.
    EXPECT_EQ(chart.Picture().periods, Memo1LineCount());
}

TEST_F(ChartTest, LeavesTheMainWindowAsItWas) {
    Click(ControlId::Button1);
    // Places and styles in one flat list, six numbers for the window and five for each control, so
    // that two states compare with a single ==.
    const auto snapshot = [&] {
        std::vector<LONG> state;
        RECT frame{};
        GetWindowRect(Window(), &frame);
        state.insert(state.end(), {frame.left, frame.top, frame.right, frame.bottom,
                                   static_cast<LONG>(GetWindowLongPtrW(Window(), GWL_STYLE)),
                                   static_cast<LONG>(GetWindowLongPtrW(Window(), GWL_EXSTYLE))});
        for (const form::ControlLayout& entry : form::kControls) {
            const RECT place = PlaceOf(Control(entry.id));
            state.insert(state.end(), {place.left, place.top, place.right, place.bottom,
                                       static_cast<LONG>(GetWindowLongPtrW(Control(entry.id), GWL_STYLE))});
        }
        return state;
    };
    const auto tabWalk = [&] {
        std::vector<HWND> visited;
        // Each walk starts from the same control, otherwise two walks could differ though the
        // order is the same.
        SetFocus(Control(ControlId::Edit1));
        for (int i = 0; i < 11; ++i) {
            PressOn(GetFocus(), VK_TAB);
            HWND focus = GetFocus();
            while (focus != nullptr && GetParent(focus) != Window()) focus = GetParent(focus);
            // The focus can land on a window inside a control, such as a combo box's edit field.
            // The climb above ends at the main window's direct child, so the control itself is
            // recorded.
            visited.push_back(focus);
        }
        return visited;
    };
    const auto before = snapshot();
    const auto tabOrder = tabWalk();
    const std::wstring lines = WindowText(Control(ControlId::Memo1));

    win32::ChartWindow& chart = OpenedChart();
    // Home first, so that a chosen period is also shown not to touch the main window.
    Keys(chart, {VK_HOME, VK_ESCAPE});
    EXPECT_FALSE(IsWindowVisible(chart.Handle())) << "Escape closes it";
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(tabWalk(), tabOrder);
    EXPECT_EQ(WindowText(Control(ControlId::Memo1)), lines);
    EXPECT_FALSE(IsChild(Window(), chart.Handle()));

    // Opened again, it shows itself once more.
    PostMessageW(Window(), WM_SYSCOMMAND, win32::kOpenChartCommand, 0);
    Pump();
    // The reference from before the closing is still used: Escape hides the window and the command
    // shows that same one.
    EXPECT_TRUE(IsWindowVisible(chart.Handle()));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ChartTest, IsResizableMaximisableAndItsTextGrows) {
    Click(ControlId::Button1);
    win32::ChartWindow& chart = OpenedChart();
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(chart.Handle(), GWL_STYLE));
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX),
              static_cast<DWORD>(WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX));
    // Taken at the window's first size, to compare with the text after maximising.
    const double small = chart.Picture().textSize;

    ShowWindow(chart.Handle(), SW_MAXIMIZE);
    Pump();
    EXPECT_TRUE(IsZoomed(chart.Handle()));
    RECT frameClient{};
    GetClientRect(chart.Handle(), &frameClient);
    RECT view{};
    GetClientRect(chart.View(), &view);
    // The view must follow the frame's client area; otherwise the picture would keep its old size
    // in a larger window.
    EXPECT_EQ(view.right, frameClient.right) << "the chart fills the window";
    EXPECT_EQ(view.bottom, frameClient.bottom);
    EXPECT_GT(chart.Picture().textSize, small);
    ShowWindow(chart.Handle(), SW_RESTORE);
    Pump();

    // The client area of a window maximised on a 1920 × 1080 screen, below its title
    // bar and above a task bar, at most.
    SetWindowPos(chart.View(), nullptr, 0, 0, 1920, 1010, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    // The view is resized directly, so this result does not depend on the size of the screen the
    // test runs on.
    EXPECT_GE(chart.Picture().textSize, 24);
}

// ---------------------------------------------------------------- the readout

struct CursorCase {
    const char* name;
    std::vector<WPARAM> keys;
    const char* readout;
};

// The sums fit together: 2977,16 less 2835,00 is 142,16, and 2835,00 is 25 deposits of 113,4, one
// more than the periods, just as period 1 has two.
const char kAt24[] = "Po 24. období: našetrená suma 2977,16 €, vložená suma 2835,00 €, úroky 142,16 €";

// Puts key in times over after start, then end: {VK_HOME}, VK_RIGHT, 2 and {VK_LEFT} give Home,
// Right, Right, Left.
std::vector<WPARAM> Repeated(std::vector<WPARAM> start, WPARAM key, int times, std::vector<WPARAM> end = {}) {
    for (int i = 0; i < times; ++i) start.push_back(key);
    start.insert(start.end(), end.begin(), end.end());
    return start;
}

// The first four rows reach period 24 in different ways: 1 + 23, 60 - 36, 1 + 4 * 6 - 1 and 60 - 6
// * 6, a page key moving by six periods. With nothing chosen yet, Right starts at period 1.
const CursorCase kCursorCases[] = {
    {"home_then_right_23_times", Repeated({VK_HOME}, VK_RIGHT, 23), kAt24},
    {"end_then_left_36_times", Repeated({VK_END}, VK_LEFT, 36), kAt24},
    {"home_then_4_pages_down_and_left", Repeated({VK_HOME}, VK_NEXT, 4, {VK_LEFT}), kAt24},
    {"end_then_6_pages_up", Repeated({VK_END}, VK_PRIOR, 6), kAt24},
    {"first_right_is_period_1", {VK_RIGHT},
     "Po 1. období: našetrená suma 227,26 €, vložená suma 226,80 €, úroky 0,46 €"},
    {"end", {VK_END}, "Po 60. období: našetrená suma 7828,93 €, vložená suma 6917,40 €, úroky 911,53 €"},
};

class ChartCursor : public ChartTest, public testing::WithParamInterface<CursorCase> {};

TEST_P(ChartCursor, AnswersTheKeysWithTheReadout) {
    Click(ControlId::Button1);
    win32::ChartWindow& chart = OpenedChart();
    EXPECT_EQ(chart.Readout(), "");
    // Started after the chart is open, so that what it records comes from the keys. The same event
    // as both ends of the range leaves out all others.
    EventLog log(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE);
    for (const WPARAM key : GetParam().keys) PressOn(chart.View(), key);
    Pump();
    const auto& events = log.Stop();
    EXPECT_EQ(chart.Readout(), GetParam().readout);
    // Asserted because the cursor is dereferenced just below.
    ASSERT_TRUE(chart.Cursor());

    // Drawn in the readout line and across the plot, and announced as the chart's value.
    const form::chart::Picture overlay = form::chart::CursorOverlay(chart.Picture(), chart.Rows(), *chart.Cursor());
    EXPECT_TRUE(HasText(overlay, GetParam().readout));
    // Not an exact number, since the cases press from one to 37 keys.
    EXPECT_FALSE(events.empty()) << "a change of value announced";
    for (const auto& [event, window] : events) EXPECT_EQ(window, chart.View());
}

INSTANTIATE_TEST_SUITE_P(Keys, ChartCursor, testing::ValuesIn(kCursorCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ChartTest, PointerChoosesThePeriodUnderIt) {
    Click(ControlId::Button1);
    win32::ChartWindow& chart = OpenedChart();
    const auto& plot = chart.Picture().plot;
    // Period 0 is at the plot's left edge and period 60 at its right, so period 24 lies 0.4 of the
    // way across: with left 60 and width 500, at x = 260.
    const int x = static_cast<int>(std::lround(plot.left + 24.0 / 60 * plot.width));
    const int y = static_cast<int>(plot.top + plot.height / 2);
    // The message carries the position in the view's own coordinates, so the real pointer need not
    // be moved.
    PostMessageW(chart.View(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    Pump();
    EXPECT_EQ(chart.Cursor(), std::optional<std::size_t>(24));
    EXPECT_EQ(chart.Readout(), kAt24);
}

// ---------------------------------------------------------------- for screen readers

TEST_F(ChartTest, CarriesItsAccessibleNameDescriptionAndReadout) {
    Click(ControlId::Button1);
    win32::ChartWindow& chart = OpenedChart();
    IAccessible* accessible = nullptr;
    // Asks the view itself for its client object, the way a screen reader does. The interface
    // comes with a reference that is given back at the end.
    ASSERT_EQ(AccessibleObjectFromWindow(chart.View(), static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&accessible)),
              S_OK);
    ASSERT_NE(accessible, nullptr);
    // The name, description and value getters share one signature, so a pointer to the member
    // chooses among them.
    const auto text = [&](HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
        return testing_support::AccessibleText(accessible, get);
    };
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    EXPECT_EQ(text(&IAccessible::get_accName), "Graf sporenia");
    EXPECT_EQ(text(&IAccessible::get_accDescription),
              "Našetrená a vložená suma po každom z 60 období. "
              "Po 60. období: našetrená suma 7828,93 €, vložená suma 6917,40 €, úroky 911,53 €.");
    EXPECT_EQ(text(&IAccessible::get_accValue), "<none>") << "no period chosen yet";
    VARIANT role{};
    ASSERT_EQ(accessible->get_accRole(self, &role), S_OK);
    EXPECT_EQ(role.vt, VT_I4);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_CHART);
    VARIANT state{};
    ASSERT_EQ(accessible->get_accState(self, &state), S_OK);
    // The state is a set of bits, so just the one of interest is tested.
    EXPECT_NE(state.lVal & STATE_SYSTEM_FOCUSABLE, 0);

    Keys(chart, {VK_HOME});
    EXPECT_EQ(text(&IAccessible::get_accValue),
              "Po 1. období: našetrená suma 227,26 €, vložená suma 226,80 €, úroky 0,46 €");

    // The next click's rows: the description follows.
    Type(ControlId::Edit3, L"24");
    Click(ControlId::Button1);
    // The description ends with the last period's readout, which for 24 periods is the text the
    // cursor tests expect at period 24.
    EXPECT_NE(text(&IAccessible::get_accDescription).find(kAt24), std::string::npos);
    accessible->Release();
}

// ---------------------------------------------------------------- the picture saved

TEST_F(ChartTest, ContextMenuOffersTheImageOnlyWithRows) {
    // Opened before any click on purpose: the chart has no rows yet.
    win32::ChartWindow& chart = OpenedChart();
    const auto itemsNow = [&] {
        // A new menu each time, as the item's state is looked at when the menu is made.
        const HMENU menu = chart.CreateContextMenu();
        const std::vector<MenuItem> items = ItemsOf(menu);
        DestroyMenu(menu);
        return items;
    };
    std::vector<MenuItem> items = itemsNow();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front().text, L"Ulo\u017Ei\u0165 ako &obr\u00E1zok\u2026");
    EXPECT_FALSE(items.front().enabled) << "nothing to save before Prepočítaj";
    Click(ControlId::Button1);
    items = itemsNow();
    EXPECT_TRUE(items.front().enabled);

    // The real menu on the chart, from the keyboard.
    PopupVisit visit{};
    VisitPopup(visit, [&] { PressOn(chart.View(), VK_F10, {VK_SHIFT}, true); });
    ASSERT_TRUE(visit.seen);
    EXPECT_EQ(visit.items.front().text, L"Ulo\u017Ei\u0165 ako &obr\u00E1zok\u2026");
}

TEST_F(ChartTest, SavedPngHasBothSeriesWhereTheGeometryPutsThem) {
    Click(ControlId::Button1);
    win32::ChartWindow& chart = OpenedChart();
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / L"graf.png";

    // Through the menu's item and the save dialog, as the user saves it.
    SaveVisit save{path.wstring()};
    g_save = &save;
    // Without a window the given id is ignored and a new one made; the callback receives that one
    // and uses it to stop the timer.
    SetTimer(nullptr, 0, 100, TickSave);
    // The letter underlined in the menu's item for saving the picture.
    PopupVisit visit{L'o'};
    VisitPopup(visit, [&] {
        RECT view{};
        GetWindowRect(chart.View(), &view);
        // WM_CONTEXTMENU takes screen coordinates, hence the window's rectangle and not the client
        // area; 20 pixels in is well inside the view.
        SendMessageW(chart.View(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(chart.View()),
                     MAKELPARAM(view.left + 20, view.top + 20));
    });
    // The visit is a local of this test, so the global must not outlive it.
    g_save = nullptr;
    ASSERT_TRUE(visit.seen);
    ASSERT_TRUE(save.seen);
    EXPECT_EQ(save.title, L"Ulo\u017Ei\u0165 ako obr\u00E1zok");
    EXPECT_EQ(save.offeredName, L"graf-sporenia.png");
    EXPECT_TRUE(dialogs_.empty());
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"graf.png"}) << "nothing left beside it";

    // Declared before the image, so that the library is shut down after the image is gone.
    const Imaging imaging;
    // The image keeps its file open while it lives. Being declared after the folder it is
    // destroyed first, and the file can then be removed.
    Gdiplus::Bitmap image(path.c_str());
    ASSERT_EQ(image.GetLastStatus(), Gdiplus::Ok);
    RECT client{};
    GetClientRect(chart.View(), &client);
    const int width = static_cast<int>(image.GetWidth());
    const int height = static_cast<int>(image.GetHeight());
    // The file has the view's size in pixels, so the positions in the chart's Picture apply to it
    // without scaling.
    EXPECT_EQ(width, client.right);
    EXPECT_EQ(height, client.bottom);
    const auto pixel = [&](int x, int y) {
        Gdiplus::Color c;
        image.GetPixel(x, y, &c);
        return RGB(c.GetR(), c.GetG(), c.GetB());
    };
    struct Expect {
        form::chart::Ink ink;
        int percent;  // of the sampled points that must show the colour: the deposits are dashed
    };
    for (const Expect e : {Expect{form::chart::Ink::Balance, 90}, Expect{form::chart::Ink::Deposited, 40}}) {
        const auto [found, samples] = SeriesSeen(pixel, width, height, chart.Picture(), e.ink);
        // Multiplied out to avoid rounding in a division: of 180 samples the balance needs 162 and
        // the deposits 72.
        EXPECT_GE(found * 100, e.percent * samples) << found << " of " << samples;
    }
    // Away from the lines (the plot's top left corner) neither colour is there.
    for (const auto ink : {form::chart::Ink::Balance, form::chart::Ink::Deposited})
        EXPECT_FALSE(ColourNear(pixel, width, height, chart.Picture().plot.left + 10, chart.Picture().plot.top + 10,
                                form::chart::Colour(ink)));
}

struct FailedSaveCase {
    const char* name;
    const wchar_t* relative;  // the name chosen, inside the test's folder
};

// A name under a folder that is not there, and a name that is a folder: no file
// under it, nothing left behind, and the system's reason given.
const FailedSaveCase kFailedSaves[] = {
    {"folder_missing", L"nie-je\\graf.png"},
    {"name_is_a_folder", L"priecinok"},
};

class ChartFailedSaves : public ChartTest, public testing::WithParamInterface<FailedSaveCase> {};

TEST_P(ChartFailedSaves, LeaveNoFileAndSayWhy) {
    Click(ControlId::Button1);
    win32::ChartWindow& chart = OpenedChart();
    const TemporaryFolder folder;
    // Made in both cases, so that the same single name is expected afterwards whichever name was
    // chosen.
    std::filesystem::create_directory(folder.Path() / L"priecinok");
    const std::filesystem::path path = folder.Path() / GetParam().relative;
    // The result is empty on success and holds the reason for the failure otherwise.
    const auto reason = chart.SaveImage(path.wstring());
    ASSERT_TRUE(reason);
    EXPECT_FALSE(reason->empty());
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"priecinok"});
    // The folder whose name was chosen must not have been replaced by a file.
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / L"priecinok"));
}

INSTANTIATE_TEST_SUITE_P(Names, ChartFailedSaves, testing::ValuesIn(kFailedSaves),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ChartTest, ReplacesAnExistingFileWhole) {
    Click(ControlId::Button1);
    win32::ChartWindow& chart = OpenedChart();
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / L"graf.png";
    {
        // Opened without sharing, so it has to be closed before SaveImage can replace it.
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        DWORD written = 0;
        WriteFile(file, "stary", 5, &written, nullptr);
        CloseHandle(file);
    }
    EXPECT_EQ(chart.SaveImage(path.wstring()), std::nullopt);
    EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"graf.png"});
    // The old file had five bytes, so this size shows that the picture took its place.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

}  // namespace
