// The window "Úloha o sporení" on Windows: opened from Memo1's context menu,
// with Ctrl+U and from the system menu, filled from the main window; the keys
// (Enter computes anywhere, Escape closes, Tab goes down the fields); the sought
// value's field read-only and filled; messages under the button, never a
// dialog; what a screen reader learns; the layout in fonts of several sizes.

#include <windows.h>

#include <gtest/gtest.h>
#include <oleacc.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "form/solver_form.h"
#include "win32/commands.h"
#include "win32/solver_window.h"
#include "win32/tform1_win32.h"
#include "win32/utf.h"
#include "owned_window_probes.h"
#include "window_probes.h"

namespace {

using form::ControlId;
using form::solver::FieldId;
using form::solver::FieldKind;
using form::solver::kSolverFields;
using testing_support::AccessibleText;
using testing_support::ClassOf;
using testing_support::Entry;
using testing_support::EntryCase;
using testing_support::EventLog;
using testing_support::kCommaSettings;
using testing_support::PlaceOf;
using testing_support::PrintTo;
using testing_support::WindowText;

std::wstring W(std::string_view text) { return win32::Utf8ToWide(text); }

// ---------------------------------------------------------------- accessibility

// What a screen reader asks of a window's accessible object: its name and value.
struct Spoken {
    std::string name;
    std::string value;
};

// Both texts come from the window's OBJID_CLIENT object, and COM must already be started on the
// calling thread. When no object can be had, both members hold "<no object>", so a comparison
// fails with a readable value instead of a null pointer being used.
Spoken AccessibleTexts(HWND window) {
    IAccessible* accessible = nullptr;
    if (AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&accessible)) != S_OK ||
        accessible == nullptr)
        return {"<no object>", "<no object>"};
    Spoken spoken{AccessibleText(accessible, &IAccessible::get_accName),
                  AccessibleText(accessible, &IAccessible::get_accValue)};
    // Releases the reference that AccessibleObjectFromWindow handed over; both strings have been
    // read by then.
    accessible->Release();
    return spoken;
}

// ---------------------------------------------------------------- the fixture

class SolverTest : public testing_support::OwnedWindowFixture {
protected:
    void SetUp() override {
        // COM starts before the base fixture builds its windows. SUCCEEDED also takes S_FALSE, the
        // answer when COM already runs on this thread, and that call too has to be balanced by
        // CoUninitialize.
        comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        OwnedWindowFixture::SetUp();
    }
    void TearDown() override {
        // The reverse of SetUp: the base fixture is taken down while COM still runs, and COM is
        // ended only if it was started here.
        OwnedWindowFixture::TearDown();
        if (comStarted_) CoUninitialize();
    }

    // Null until the solver is first opened, which the entry tests check. SolverField and the
    // helpers built on it dereference this pointer, so a test has to open the window before it
    // calls them.
    win32::SolverWindow* Solver() const { return form_->Solver(); }
    HWND SolverField(FieldId id) const { return Solver()->Field(id); }

    win32::SolverWindow& OpenedSolver() {
        form_->OpenSolver();
        Pump();
        return *Solver();
    }

    // Replaces the whole text without going through the keyboard. It therefore works on a
    // read-only field too, which the sought-value test needs to put nonsense where the answer will
    // stand.
    void Type(FieldId id, const wchar_t* text) { SetWindowTextW(SolverField(id), text); }
    std::wstring TextOf(FieldId id) const { return WindowText(SolverField(id)); }
    // The text of the selected list item, which must exist: with nothing selected CB_GETCURSEL
    // gives -1. CB_GETLBTEXTLEN does not count the terminating null, and CB_GETLBTEXT writes that
    // null into the place a std::wstring keeps for it behind its last character.
    std::wstring Chosen(FieldId id) const {
        const HWND list = SolverField(id);
        const auto item = SendMessageW(list, CB_GETCURSEL, 0, 0);
        std::wstring text(static_cast<std::size_t>(SendMessageW(list, CB_GETLBTEXTLEN, item, 0)), L'\0');
        SendMessageW(list, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text.data()));
        return text;
    }
    // Read from the live style, because EM_SETREADONLY sets and clears ES_READONLY on an existing
    // edit control.
    bool ReadOnly(FieldId id) const { return (GetWindowLongPtrW(SolverField(id), GWL_STYLE) & ES_READONLY) != 0; }

    // "Hľadám" chosen with the keyboard, as a user does: Home, then Down.
    void Seek(form::solver::Sought sought) {
        const HWND list = SolverField(FieldId::Sought);
        SetFocus(list);
        // Home comes first because the list may stand on an earlier choice; the sought-value test
        // seeks twice in the same window.
        PressOn(list, VK_HOME);
        // The enumerator's value is the number of steps down from the first item, so the values of
        // Sought have to follow the order of the list and start at 0.
        for (int k = 0; k < static_cast<int>(sought); ++k) PressOn(list, VK_DOWN);
    }

    bool comStarted_ = false;
};

// ---------------------------------------------------------------- where it opens, and with what

class SolverEntries : public SolverTest, public testing::WithParamInterface<EntryCase> {
public:
    void Open() { OpenThrough(GetParam().entry, {L'\u00FA', 'U', win32::kOpenSolverCommand}); }  // ú, the item's access key
};

// Each name becomes the last part of a test's name, so it must be unique here and made of letters,
// digits and underscores only.
const EntryCase kEntries[] = {
    {"memo1_context_menu_item", Entry::Memo1MenuItem},
    {"ctrl_u_in_memo1", Entry::CtrlKeyInMemo1},
    {"system_menu_item", Entry::SystemMenuItem},
};

// Runs once for each entry. The null check before Open shows that the window found afterwards came
// from the entry under test and not from the fixture.
TEST_P(SolverEntries, OpenTheSolverBesideTheMainWindowWithItsInputs) {
    ASSERT_EQ(Solver(), nullptr);
    Open();
    ASSERT_NE(Solver(), nullptr);
    const HWND frame = Solver()->Handle();
    EXPECT_TRUE(IsWindowVisible(frame));
    EXPECT_EQ(WindowText(frame), L"\u00DAloha o sporen\u00ED");
    // GetParent gives the parent of a child window and the owner of a WS_POPUP window, so null
    // rules out both.
    EXPECT_EQ(GetParent(frame), nullptr) << "a window of its own";
    EXPECT_NE(GetWindowLongPtrW(frame, GWL_STYLE) & WS_THICKFRAME, 0) << "resizable";
    // A modal window would have disabled the main one.
    EXPECT_TRUE(IsWindowEnabled(Window())) << "not modal";
    EXPECT_EQ(GetFocus(), SolverField(FieldId::Sought));

    // The main window's inputs as typed, its period, the window's convention, tax 19 %.
    EXPECT_EQ(Chosen(FieldId::Sought), L"na\u0161etren\u00FA sumu");
    // The deposit keeps the form in which it was typed. A computed deposit is written with two
    // decimals, 113,40, so this text also shows that nothing was reformatted on the way.
    EXPECT_EQ(TextOf(FieldId::Deposit), L"113,4");
    EXPECT_EQ(TextOf(FieldId::Opening), L"0");
    EXPECT_EQ(Chosen(FieldId::Timing), L"ako v hlavnom okne");
    EXPECT_EQ(TextOf(FieldId::Rate), L"1");
    EXPECT_EQ(TextOf(FieldId::Tax), L"19");
    EXPECT_EQ(Chosen(FieldId::Period), L"polrok");
    EXPECT_EQ(TextOf(FieldId::Count), L"60");
    EXPECT_EQ(TextOf(FieldId::Goal), L"");

    ExpectBesideTheMainWindow(frame);
    ExpectTheMainWindowsIcons(frame);

    // Once more while shown: the same window, raised, what was typed in it kept.
    Type(FieldId::Deposit, L"50");
    // The window is still visible here, so the 50 typed above has to survive. After Escape the
    // opposite holds: opening again takes the inputs afresh.
    Open();
    EXPECT_EQ(Solver()->Handle(), frame);
    EXPECT_EQ(TextOf(FieldId::Deposit), L"50");
    EXPECT_TRUE(dialogs_.empty());
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, SolverEntries, testing::ValuesIn(kEntries),
                         [](const auto& row) { return std::string(row.param.name); });

// Tries an edit field, a second memo and a button. In an edit control Ctrl+U would arrive as the
// character U+0015, which is why the text of Edit1 is compared afterwards.
TEST_F(SolverTest, CtrlUOpensNothingOutsideMemo1) {
    for (const ControlId id : {ControlId::Edit1, ControlId::Memo2, ControlId::Button1}) {
        SetFocus(Control(id));
        PressOn(Control(id), 'U', {VK_CONTROL});
    }
    EXPECT_EQ(Solver(), nullptr);
    EXPECT_EQ(WindowText(Control(ControlId::Edit1)), L"113,4") << "no control character typed";
}

// Escape hides the window and keeps the object: the second opening must return the same
// SolverWindow, but with new contents. The deposit and the period change in the main window, while
// the tax typed as 0 has to go back to 19.
TEST_F(SolverTest, OpenedAgainAfterClosingTakesTheMainWindowsInputsAfresh) {
    win32::SolverWindow& solver = OpenedSolver();
    Type(FieldId::Tax, L"0");
    PressOn(SolverField(FieldId::Tax), VK_ESCAPE);
    ASSERT_FALSE(IsWindowVisible(solver.Handle()));
    SetWindowTextW(Control(ControlId::Edit1), L"200");
    // The index counts from 0, so 3 is the fourth period. CB_SETCURSEL sends no CBN_SELCHANGE, so
    // the main window is not told of the change by a notification.
    SendMessageW(Control(ControlId::ComboBox1), CB_SETCURSEL, 3, 0);  // rok
    form_->OpenSolver();
    Pump();
    EXPECT_EQ(Solver(), &solver);
    EXPECT_EQ(TextOf(FieldId::Deposit), L"200");
    EXPECT_EQ(Chosen(FieldId::Period), L"rok");
    EXPECT_EQ(TextOf(FieldId::Tax), L"19");
}

// ---------------------------------------------------------------- the keys

// Enter in any field, as the button, computes: the defaults give the main window's final balance.
struct EnterCase {
    const char* name;
    FieldId where;
    bool click;  // a click on the button instead of Enter
};

// The rows take in lists, edit fields, the multi-line working and the button, since each of these
// kinds of control treats Enter in its own way unless the window handles the key first.
const EnterCase kEnterCases[] = {
    {"enter_in_sought_list", FieldId::Sought, false}, {"enter_in_deposit", FieldId::Deposit, false},
    {"enter_in_period_list", FieldId::Period, false}, {"enter_in_goal", FieldId::Goal, false},
    {"enter_in_working", FieldId::Working, false},    {"enter_on_button", FieldId::Compute, false},
    {"click_on_button", FieldId::Compute, true},
};

class SolverEnter : public SolverTest, public testing::WithParamInterface<EnterCase> {};

TEST_P(SolverEnter, ComputesTheDefaultsToTheWindowsFinalBalance) {
    OpenedSolver();
    const HWND field = SolverField(GetParam().where);
    SetFocus(field);
    if (GetParam().click)
        SendMessageW(field, BM_CLICK, 0, 0);
    else
        PressOn(field, VK_RETURN);
    Pump();
    // Half a year at 1 % less 19 % tax multiplies the balance by 1 + 0,005 · 0,81 = 1,00405. The
    // main window's convention counts 61 deposits for 60 periods: 113,4 · (1,00405^61 - 1) /
    // 0,00405 gives 7828,93 when rounded.
    EXPECT_EQ(TextOf(FieldId::Goal), L"7828,93");
    EXPECT_EQ(TextOf(FieldId::Message), L"");
    const std::wstring working = TextOf(FieldId::Working);
    EXPECT_NE(working.find(L"7828,93"), std::wstring::npos) << win32::WideToUtf8(working);
    // A multi-line edit control breaks a line at CR LF; a line feed alone would not start a new
    // line in the box.
    EXPECT_NE(working.find(L"\r\n"), std::wstring::npos) << "lines broken as the box shows them";
    EXPECT_TRUE(IsWindowVisible(Solver()->Handle()));
    EXPECT_TRUE(dialogs_.empty());
    EXPECT_EQ(WindowText(Control(ControlId::Memo1)), L"") << "the main window untouched";
}

INSTANTIATE_TEST_SUITE_P(Keys, SolverEnter, testing::ValuesIn(kEnterCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SolverTest, EscapeClosesFromAnyField) {
    // The reference stays good through the loop because closing only hides the window. Each round
    // opens it again, so each field starts from a visible window.
    win32::SolverWindow& solver = OpenedSolver();
    for (const FieldId id : {FieldId::Sought, FieldId::Deposit, FieldId::Compute, FieldId::Working}) {
        SCOPED_TRACE(std::string(form::solver::FieldOf(id).name));
        form_->OpenSolver();
        Pump();
        ASSERT_TRUE(IsWindowVisible(solver.Handle()));
        SetFocus(SolverField(id));
        PressOn(SolverField(id), VK_ESCAPE);
        EXPECT_FALSE(IsWindowVisible(solver.Handle()));
    }
    EXPECT_TRUE(IsWindowVisible(Window())) << "the main window stays";
}

TEST_F(SolverTest, TabGoesDownTheFieldsThenTheButtonThenTheWorkingAndRound) {
    OpenedSolver();
    std::vector<HWND> expected;
    // The expected order is the order of the table itself with the fields that take no Tab left
    // out, so the rows of kSolverFields have to stand in tab order.
    for (const auto& field : kSolverFields)
        if (field.tabOrder != form::solver::kNoTabStop) expected.push_back(SolverField(field.id));
    SetFocus(expected.front());
    std::vector<HWND> forward{GetFocus()};
    // As many Tabs as there are stops, which leads back to the first. With three stops a, b, c the
    // list becomes a, b, c, a, the same as the expected stops with the first one added again.
    for (std::size_t k = 1; k <= expected.size(); ++k) {
        // The focus is asked for anew at every step, as the key must go to the control that the
        // previous Tab reached.
        PressOn(GetFocus(), VK_TAB);
        forward.push_back(GetFocus());
    }
    std::vector<HWND> round = expected;
    round.push_back(expected.front());
    EXPECT_EQ(forward, round);

    // Shift+Tab goes back up.
    PressOn(GetFocus(), VK_TAB, {VK_SHIFT});
    // The round ended on the first stop, so one step back wraps to the last, and the next step
    // back must land on the button.
    EXPECT_EQ(GetFocus(), expected.back());
    PressOn(GetFocus(), VK_TAB, {VK_SHIFT});
    EXPECT_EQ(GetFocus(), SolverField(FieldId::Compute));
}

// ---------------------------------------------------------------- each sought value

struct SoughtCase {
    const char* name;
    form::solver::Sought sought;
    // Typed into the goal before the sought value is chosen; empty where the goal is itself the
    // answer.
    const wchar_t* goal;
    FieldId answerField;
    // The exact text expected, with its decimals: money and rate with two, the count as a whole
    // number.
    const wchar_t* answer;
};

// The main window's defaults with their final balance as the goal: each unknown
// comes back. The balance itself lies a little under 7828,93, which the 61st
// period first reaches.
const SoughtCase kSoughtCases[] = {
    {"amount", form::solver::Sought::Amount, L"", FieldId::Goal, L"7828,93"},
    {"deposit", form::solver::Sought::Deposit, L"7828,93", FieldId::Deposit, L"113,40"},
    {"count", form::solver::Sought::Count, L"7828,92", FieldId::Count, L"60"},
    {"count_rounded_balance", form::solver::Sought::Count, L"7828,93", FieldId::Count, L"61"},
    {"rate", form::solver::Sought::Rate, L"7828,93", FieldId::Rate, L"1,00"},
};

class SolverSought : public SolverTest, public testing::WithParamInterface<SoughtCase> {};

TEST_P(SolverSought, MakesItsFieldReadOnlyAndFillsIt) {
    const SoughtCase& c = GetParam();
    OpenedSolver();
    Type(FieldId::Goal, c.goal);
    Seek(c.sought);
    // Exactly one of these six fields may be read-only, the one that takes the answer; the others
    // must stay open to typing.
    for (const FieldId id : {FieldId::Deposit, FieldId::Opening, FieldId::Rate, FieldId::Tax, FieldId::Count,
                             FieldId::Goal})
        EXPECT_EQ(ReadOnly(id), id == c.answerField) << form::solver::FieldOf(id).name;
    EXPECT_TRUE(ReadOnly(FieldId::Working));

    // What stood in the answer's field is not read; the answer takes its place.
    Type(c.answerField, L"nezmysel");
    PressOn(SolverField(FieldId::Sought), VK_RETURN);
    // Had the nonsense in this field been parsed, there would be a message that it is not a
    // number. An answer here and an empty message together show that it was skipped.
    EXPECT_EQ(TextOf(c.answerField), c.answer);
    EXPECT_EQ(TextOf(FieldId::Message), L"");
    EXPECT_FALSE(TextOf(FieldId::Working).empty());
    EXPECT_TRUE(dialogs_.empty());

    // Sought no more, the field takes typing again.
    Seek(c.sought == form::solver::Sought::Amount ? form::solver::Sought::Rate : form::solver::Sought::Amount);
    // The second choice is the rate for the amount's row and the amount for the others, so the
    // answer has moved to a different field in every case.
    EXPECT_FALSE(ReadOnly(c.answerField));
}

INSTANTIATE_TEST_SUITE_P(Unknowns, SolverSought, testing::ValuesIn(kSoughtCases),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------- messages

struct BadCase {
    const char* name;
    FieldId field;
    const wchar_t* typed;
    const char* message;
};

// Each message opens with the field's caption and then gives the reason. The long text has 43
// characters, of which the message quotes the first 40 and an ellipsis. 1e5000 is well formed but
// larger than a double can hold, so it gets a message of its own.
const BadCase kBadCases[] = {
    {"deposit_not_a_number", FieldId::Deposit, L"abc", "Pravidelný vklad: „abc“ nie je číslo."},
    {"deposit_empty", FieldId::Deposit, L"", "Pravidelný vklad: zadajte číslo."},
    {"count_zero", FieldId::Count, L"0", "Počet období: musí byť od 1 do 100000."},
    {"tax_above_100", FieldId::Tax, L"101", "Daň z úrokov: musí byť od 0 do 100 %."},
    {"rate_beyond_range", FieldId::Rate, L"1e5000", "Ročná úroková miera: číslo je mimo rozsahu čísel."},
    {"long_text_shortened", FieldId::Opening, L"0123456789012345678901234567890123456789xyz",
     "Počiatočný vklad: „0123456789012345678901234567890123456789…“ nie je číslo."},
};

class SolverBadInput : public SolverTest, public testing::WithParamInterface<BadCase> {};

TEST_P(SolverBadInput, ShowsItsMessageUnderTheButtonAndNoDialog) {
    const BadCase& c = GetParam();
    OpenedSolver();
    // A good computation first, so that the goal and the working hold text. Without it the checks
    // below that they are empty would pass even if a failed computation cleared nothing.
    PressOn(SolverField(FieldId::Deposit), VK_RETURN);
    ASSERT_EQ(TextOf(FieldId::Goal), L"7828,93");
    Type(c.field, c.typed);
    // Started after the good computation and the typing, so the log holds only what the failing
    // Enter causes.
    EventLog log(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_VALUECHANGE);
    PressOn(SolverField(c.field), VK_RETURN);
    Pump();
    const auto& events = log.Stop();
    EXPECT_EQ(win32::WideToUtf8(TextOf(FieldId::Message)), c.message);
    EXPECT_EQ(TextOf(FieldId::Goal), L"") << "no answer stands where there is none";
    EXPECT_EQ(TextOf(FieldId::Working), L"");
    EXPECT_TRUE(dialogs_.empty());
    EXPECT_TRUE(IsWindowVisible(Solver()->Handle()));
    bool messageAnnounced = false;
    // The text of a static control is its accessible name, so a new message shows up as a change
    // of name, not of value. The event's window is compared too, as other controls may raise
    // events in the same range.
    for (const auto& e : events)
        messageAnnounced |= e.event == EVENT_OBJECT_NAMECHANGE && e.window == SolverField(FieldId::Message);
    EXPECT_TRUE(messageAnnounced);
    EXPECT_EQ(AccessibleTexts(SolverField(FieldId::Message)).name, c.message) << "a screen reader reads it as typed";
}

INSTANTIATE_TEST_SUITE_P(Inputs, SolverBadInput, testing::ValuesIn(kBadCases),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------- for screen readers

TEST_F(SolverTest, EveryFieldFollowsItsCaptionsLabel) {
    OpenedSolver();
    for (const auto& field : kSolverFields) {
        // These two kinds have no label in front of them to check.
        if (field.kind == FieldKind::Button || field.kind == FieldKind::Message) continue;
        SCOPED_TRACE(std::string(field.name));
        // A screen reader takes the name of an edit field or a list from the static control just
        // before it among its siblings. The order of the child windows therefore matters, not only
        // where the labels are drawn.
        const HWND label = GetWindow(SolverField(field.id), GW_HWNDPREV);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label, Solver()->Label(field.id));
        EXPECT_EQ(ClassOf(label), L"Static");
        EXPECT_EQ(WindowText(label), W(field.caption));
        EXPECT_TRUE(IsWindowVisible(label));
        EXPECT_EQ(AccessibleTexts(SolverField(field.id)).name, field.accessibleName) << "the caption without its colon";
    }
    EXPECT_EQ(AccessibleTexts(SolverField(FieldId::Compute)).name, "Vypočítaj");
    EXPECT_EQ(WindowText(SolverField(FieldId::Compute)), L"Vypo\u010D\u00EDtaj");
    // CBS_DROPDOWNLIST is 3, the bits of CBS_SIMPLE and CBS_DROPDOWN together. The masked style
    // has to equal the whole value; a test for non-zero would also accept an editable list.
    for (const FieldId id : {FieldId::Sought, FieldId::Timing, FieldId::Period})
        EXPECT_EQ(GetWindowLongPtrW(SolverField(id), GWL_STYLE) & CBS_DROPDOWNLIST, CBS_DROPDOWNLIST) << "not editable";
}

TEST_F(SolverTest, AnnouncesTheAnswerAndTheWorkingAsChangesOfValue) {
    OpenedSolver();
    // Opened after the window was filled, so events from the filling cannot pass for the
    // announcement of the answer.
    EventLog log(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_VALUECHANGE);
    PressOn(SolverField(FieldId::Deposit), VK_RETURN);
    Pump();
    const auto& events = log.Stop();
    const auto announced = [&](DWORD event, FieldId id) {
        for (const auto& e : events)
            if (e.event == event && e.window == SolverField(id)) return true;
        return false;
    };
    EXPECT_TRUE(announced(EVENT_OBJECT_VALUECHANGE, FieldId::Goal));
    EXPECT_TRUE(announced(EVENT_OBJECT_VALUECHANGE, FieldId::Working));

    // What a screen reader, asking on the event, reads: the field's name and its new value.
    const Spoken answer = AccessibleTexts(SolverField(FieldId::Goal));
    EXPECT_EQ(answer.name, "Našetrená suma");
    EXPECT_EQ(answer.value, "7828,93");
    const Spoken working = AccessibleTexts(SolverField(FieldId::Working));
    EXPECT_EQ(working.name, "Postup výpočtu");
    EXPECT_NE(working.value.find("= 7828,93"), std::string::npos) << working.value;
}

// ---------------------------------------------------------------- the layout from the font

struct FontCase {
    const char* name;
    const wchar_t* face;
    int height;  // pixels of character height
};

const FontCase kFonts[] = {
    {"tahoma_11", L"Tahoma", 11},
    {"tahoma_16", L"Tahoma", 16},
    {"tahoma_24", L"Tahoma", 24},
};

class SolverLayout : public testing::TestWithParam<FontCase> {};

// Every control inside the client area and clear of every other; each label as
// wide as its text; so at the first size, the smallest and a large one.
TEST_P(SolverLayout, HoldsAtEverySize) {
    LOGFONTW font{};
    // A negative lfHeight asks for the height of the characters, a positive one for the height of
    // the whole cell with its internal leading. So 11 becomes -11.
    font.lfHeight = -GetParam().height;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    wcscpy_s(font.lfFaceName, GetParam().face);
    // Built directly, with no main window behind it: the settings come from the callable and the
    // font from the row, so the layout depends on nothing else in the program.
    win32::SolverWindow solver([] { return kCommaSettings; }, font);
    ShowWindow(solver.Handle(), SW_SHOWNOACTIVATE);
    // Runs the same checks at whatever size the window has now and returns the place of the
    // working box, so that two sizes can be compared.
    const auto check = [&](const char* size) {
        SCOPED_TRACE(size);
        RECT client{};
        GetClientRect(solver.Handle(), &client);
        std::vector<std::pair<HWND, RECT>> places;
        for (HWND child = GetWindow(solver.Handle(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            const RECT place = PlaceOf(child);  // a list: its closed field
            RECT inside{};
            IntersectRect(&inside, &place, &client);
            // The part shared with the client area equals the control's own rectangle only if the
            // control lies wholly inside.
            EXPECT_TRUE(EqualRect(&inside, &place)) << win32::WideToUtf8(WindowText(child)) << " inside the window";
            // Each control is compared with those met before it, so every pair is tested once.
            // Controls that merely touch pass: IntersectRect finds nothing shared when one ends at
            // 100 and the next begins there.
            for (const auto& [other, otherPlace] : places) {
                RECT overlap{};
                EXPECT_FALSE(IntersectRect(&overlap, &place, &otherPlace))
                    << win32::WideToUtf8(WindowText(child)) << " clear of " << win32::WideToUtf8(WindowText(other));
            }
            places.push_back({child, place});
        }
        for (const auto& field : kSolverFields) {
            const HWND label = solver.Label(field.id);
            if (label == nullptr) continue;
            const HFONT labelFont = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
            // Measured in the font the label really uses, so a caption cut off by too narrow a
            // label fails at each font size.
            EXPECT_GE(PlaceOf(label).right - PlaceOf(label).left, win32::LabelSize(labelFont, W(field.caption)).cx);
        }
        const RECT working = PlaceOf(solver.Field(FieldId::Working));
        // For the 11 px font the box has to be more than 33 px high.
        EXPECT_GT(working.bottom - working.top, 3 * GetParam().height) << "a few lines of the working in sight";
        return working;
    };
    check("first size");
    // Asks for 1 × 1 pixel, so the window itself has to hold its smallest size. The checks that
    // follow fail if that size lets controls overlap or leave the client area.
    SetWindowPos(solver.Handle(), nullptr, 0, 0, 1, 1, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT smallest = check("smallest size");
    RECT frame{};
    // The real frame is read back, since the window did not take the size asked for; the large
    // size is counted from it.
    GetWindowRect(solver.Handle(), &frame);
    SetWindowPos(solver.Handle(), nullptr, 0, 0, frame.right - frame.left + 300, frame.bottom - frame.top + 200,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT large = check("large size");
    EXPECT_GT(large.right - large.left, smallest.right - smallest.left) << "the working widens with the window";
    EXPECT_GT(large.bottom - large.top, smallest.bottom - smallest.top) << "and grows taller";
}

INSTANTIATE_TEST_SUITE_P(Fonts, SolverLayout, testing::ValuesIn(kFonts),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------- the working's symbols in the font

struct GlyphCase {
    const char* name;
    const wchar_t* face;
    bool hasScripts;  // whether the face draws superscripts and subscripts
};

// Wine's Tahoma has no superscript n and no subscripts; DejaVu Sans has them all.
const GlyphCase kGlyphFonts[] = {
    {"tahoma", L"Tahoma", false},
    {"dejavu_sans", L"DejaVu Sans", true},
};

class SolverGlyphs : public testing::TestWithParam<GlyphCase> {};

// The characters of text that font has no glyph for.
std::wstring Undrawable(HFONT font, const std::wstring& text) {
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    std::vector<WORD> glyphs(text.size());
    // The flag marks a character without a glyph as 0xFFFF; otherwise the font's default glyph
    // would be returned and nothing could be told apart. There is one index for each wchar_t, so
    // glyphs and text share the position k.
    GetGlyphIndicesW(screen, text.c_str(), static_cast<int>(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    // The earlier font goes back into the device context before it is released, so the caller's
    // font is not left selected in it.
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    std::wstring missing;
    // Line breaks are left out because the edit control acts on them and does not draw them.
    for (std::size_t k = 0; k < text.size(); ++k)
        if (glyphs[k] == 0xFFFF && text[k] != L'\r' && text[k] != L'\n') missing += text[k];
    return missing;
}

// Whatever the font, the working box holds no character that it draws as a box;
// a font with the scripts keeps the textbook's notation.
TEST_P(SolverGlyphs, TheWorkingHoldsOnlyCharactersTheFontDraws) {
    LOGFONTW font{};
    font.lfHeight = -13;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    wcscpy_s(font.lfFaceName, GetParam().face);
    win32::SolverWindow solver([] { return kCommaSettings; }, font);
    const HWND working = solver.Field(FieldId::Working);
    // The font is taken from the box itself, so the glyphs are looked up in what is really drawn
    // with.
    const HFONT shown = reinterpret_cast<HFONT>(SendMessageW(working, WM_GETFONT, 0, 0));
    {
        const HDC screen = GetDC(nullptr);
        const HGDIOBJ previous = SelectObject(screen, shown);
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(screen, LF_FACESIZE, face);
        SelectObject(screen, previous);
        ReleaseDC(nullptr, screen);
        // Windows puts another face in place of one that is not installed, without an error. The
        // name of the selected face reveals this, and the test is skipped, since hasScripts would
        // then describe the wrong font.
        if (std::wstring_view(face) != GetParam().face) GTEST_SKIP() << "no font " << win32::WideToUtf8(face);
    }
    // The window's convention (rⁿ⁺¹, digits beyond ¹²³), then the count (S₅₉ ≥ …).
    form::solver::Inputs amount = form::solver::OpenFromMainWindow("113,4", "1", "polrok", "60");
    // The same inputs with the count sought. The goal of 7800 lies below the balance of 60
    // periods, so a count exists and a working is written for it.
    form::solver::Inputs count = amount;
    count.sought = form::solver::Sought::Count;
    count.goal = "7800";
    for (const form::solver::Inputs& inputs : {amount, count}) {
        solver.Fill(inputs);
        solver.Compute();
        const std::wstring text = WindowText(working);
        SCOPED_TRACE(win32::WideToUtf8(text));
        // The factor for one period, 1 + 0,005 · 0,81, appears in both workings. Finding it first
        // keeps the glyph check from passing on an empty box or on a message.
        ASSERT_NE(text.find(L"1,00405"), std::wstring::npos) << "a working is shown";
        EXPECT_EQ(Undrawable(shown, text), L"");
        // Compared as equal, so both directions are tested: a font with the scripts must show the
        // superscript, and one without them must not. The next line asks the reverse of r^n, so
        // exactly one of the two notations stands in the text.
        EXPECT_EQ(text.find(L'\u207F') != std::wstring::npos, GetParam().hasScripts) << "rⁿ";
        EXPECT_EQ(text.find(L"r^n") != std::wstring::npos, !GetParam().hasScripts) << "r^n";
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, SolverGlyphs, testing::ValuesIn(kGlyphFonts),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
