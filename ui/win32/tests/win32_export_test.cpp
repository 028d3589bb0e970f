// The schedule out of the Windows program: the three menu items, the table on
// the clipboard, the CSV file (written whole, or not at all with the reason
// said), and the printed pages drawn into metafiles and read back.

#include <windows.h>

#include <dlgs.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "every_cell_measured.h"
#include "form/print_layout.h"
#include "form/schedule_table.h"
#include "print_probes.h"
#include "schedule_click.h"
#include "win32/printing.h"
#include "win32/schedule_export.h"
#include "win32/schedule_files.h"
#include "win32/utf.h"
#include "window_probes.h"

namespace {

using testing_support::DrawnText;
using testing_support::kComma;
using testing_support::kPoint;
using testing_support::ClipboardText;
using testing_support::MetafilePages;
using testing_support::PrintTo;
using testing_support::Rows;
using testing_support::TextsOf;
using testing_support::Typed;

std::wstring Wide(std::string_view text) { return win32::Utf8ToWide(text); }
std::string Narrow(const std::wstring& text) { return win32::WideToUtf8(text); }

// A hidden window to own the clipboard and the dialogs.
class Owner {
public:
    // STATIC is a window class the system registers itself, so no class has to be set up first.
    // Without WS_VISIBLE the window stays off the screen, yet its handle can still own dialogs and
    // the clipboard.
    Owner() : window_(CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr)) {}
    ~Owner() { DestroyWindow(window_); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    HWND Handle() const { return window_; }

private:
    HWND window_;
};

// A folder of the test's own under the temporary folder, removed with what it holds.
class Folder {
public:
    // GetTempFileNameW, given 0 as its number, picks an unused name and creates an empty file
    // under it. That file has to go before CreateDirectoryW can take the same name for a folder.
    Folder() {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        wchar_t name[MAX_PATH] = {};
        GetTempFileNameW(temp, L"exp", 0, name);
        DeleteFileW(name);
        path_ = name;
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    // RemoveDirectoryW removes only an empty folder, so the files go first. DeleteFileW refuses a
    // read-only file and one held open without delete sharing, so a test must clear that attribute
    // and close its handles before the folder goes out of scope.
    ~Folder() {
        for (const std::wstring& file : Files()) DeleteFileW(Path(file).c_str());
        RemoveDirectoryW(path_.c_str());
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    std::wstring Path(const std::wstring& name) const { return path_ + L"\\" + name; }

    // Gives bare names without the folder, in whatever order the file system lists them. A
    // subfolder would be listed too, so comparing the result with an exact list also catches
    // leftovers of any kind. A folder that cannot be searched gives an empty list.
    std::vector<std::wstring> Files() const {
        std::vector<std::wstring> files;
        WIN32_FIND_DATAW found{};
        const HANDLE search = FindFirstFileW(Path(L"*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) return files;
        do {
            const std::wstring name = found.cFileName;
            if (name != L"." && name != L"..") files.push_back(name);
        } while (FindNextFileW(search, &found));
        FindClose(search);
        return files;
    }

private:
    std::wstring path_;
};

// Nothing is returned when the file cannot be opened, which keeps a missing file apart from an
// empty one. The file is read in pieces of up to 64 KB until a read brings no bytes.
std::optional<std::string> Read(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
    CloseHandle(file);
    return bytes;
}

// CREATE_ALWAYS empties a file that is already there. The ASSERT leaves only this helper when it
// fails: the test is marked as failed, but its next lines still run.
void Write(const std::wstring& path, const std::string& bytes) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// The commands with the save dialog answered by a path and the message dialog noted.
class Commands : public testing::Test {
protected:
    bool Run(UINT command, const form::ScheduleRows& rows) {
        win32::ExportSurroundings surroundings;
        surroundings.caption = L"Sporenie";  // the window's
        surroundings.askCsvPath = [this](HWND over) {
            asked.push_back(over);
            return answer;
        };
        surroundings.showDialog = [this](const win32::DialogRequest& request) {
            shown.push_back(request);
            return form::Outcome::GoOn;
        };
        return win32::RunScheduleCommand(owner.Handle(), command, rows, surroundings);
    }

    Owner owner;
    Folder folder;
    std::optional<std::wstring> answer;  // what the save dialog chooses
    // One entry for each time a path was asked for, holding the window the question was put over.
    // Its size shows whether the dialog came up at all.
    std::vector<HWND> asked;
    std::vector<win32::DialogRequest> shown;
};

// ------------------------------------------------------------------- the menu

struct MenuItem {
    UINT id;
    std::wstring text;
    bool separator;
    bool grayed;
};

// Reads the menu back by position, since a separator has no useful id to look it up by. A
// separator brings no string, so its text stays empty.
std::vector<MenuItem> Items(HMENU menu) {
    std::vector<MenuItem> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[128] = {};
        MENUITEMINFOW item{};
        // The structure is made anew for each item because GetMenuItemInfoW overwrites cch with
        // the length of the text it found. Reusing it would shrink the room offered for the next
        // item's text.
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING;
        item.dwTypeData = text;
        item.cch = 128;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item);
        items.push_back({item.wID, text, (item.fType & MFT_SEPARATOR) != 0, (item.fState & MFS_GRAYED) != 0});
    }
    return items;
}

// A count of 0 gives a schedule without rows, the defaults give one with rows. The items are there
// in both cases, and only their grayed state differs.
TEST(ScheduleMenu, AddsTheThreeItemsAfterASeparatorEnabledOnlyWithRows) {
    const form::ScheduleRows none = Rows({.count = "0"});
    const form::ScheduleRows some = Rows({});
    ASSERT_TRUE(none.Empty());
    for (const form::ScheduleRows* rows : {&none, &some}) {
        SCOPED_TRACE(rows->Periods());
        const HMENU menu = CreatePopupMenu();
        // An item already in the menu gives the separator something to divide: this one, the
        // separator and the three schedule items make the five expected below.
        AppendMenuW(menu, MF_STRING, 1, L"Kop\u00EDrova\u0165");
        win32::AppendScheduleItems(menu, *rows);
        const std::vector<MenuItem> items = Items(menu);
        DestroyMenu(menu);
        ASSERT_EQ(items.size(), 5u);
        EXPECT_TRUE(items[1].separator);
        const bool grayed = rows->Empty();
        EXPECT_EQ(items[2].id, win32::kCopyTableCommand);
        EXPECT_EQ(items[2].text, Wide("Kopírovať ako tabuľku"));
        EXPECT_EQ(items[3].id, win32::kSaveCsvCommand);
        EXPECT_EQ(items[3].text, Wide("Uložiť ako CSV…"));
        EXPECT_EQ(items[4].id, win32::kPrintCommand);
        EXPECT_EQ(items[4].text, Wide("Tlačiť…"));
        for (std::size_t i = 2; i < 5; ++i) EXPECT_EQ(items[i].grayed, grayed) << i;
    }
}

// The first call finds an empty menu and adds three items with no separator before them. The
// second finds a separator already last and adds three items without another one: 3 + 1 + 3 = 7,
// with the single separator at index 3.
TEST(ScheduleMenu, NeitherStartsNorEndsWithTwoSeparators) {
    const HMENU menu = CreatePopupMenu();
    win32::AppendScheduleItems(menu, Rows({}));
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    win32::AppendScheduleItems(menu, Rows({}));
    const std::vector<MenuItem> items = Items(menu);
    DestroyMenu(menu);
    ASSERT_EQ(items.size(), 7u);
    EXPECT_FALSE(items[0].separator) << "nothing to set the items apart from";
    EXPECT_TRUE(items[3].separator);
    EXPECT_FALSE(items[4].separator);
}

// The id just below kCopyTableCommand checks the lower edge of the range. False tells the caller
// that the command is still to be handled elsewhere, and neither dialog may have been opened by
// then.
TEST_F(Commands, AnyOtherCommandIsNotTheirs) {
    EXPECT_FALSE(Run(1, Rows({})));
    EXPECT_FALSE(Run(win32::kCopyTableCommand - 1, Rows({})));
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(shown.empty());
}

// -------------------------------------------------------------- the clipboard

TEST_F(Commands, CopyPutsTheTabSeparatedRowsOnTheClipboard) {
    EXPECT_TRUE(Run(win32::kCopyTableCommand, Rows({.count = "2"})));
    // The columns agree with one another: 340,20 paid in plus 1,38 interest is 341,58 saved, and
    // the second period's deposits are 113,40 above the first's 226,80. The three closing lines
    // repeat the last period's amounts.
    EXPECT_EQ(ClipboardText(), Wide("Obdobie\tNašetrená suma\tVložená suma\tÚroky\r\n"
                                    "1\t227,26\t226,80\t0,46\r\n"
                                    "2\t341,58\t340,20\t1,38\r\n"
                                    "Našetrená suma\t341,58\r\n"
                                    "Vložená suma\t340,20\r\n"
                                    "Úroky\t1,38\r\n"));
    // At 1000 % a year, 1e300 outgrows the number range well before the hundredth year. The
    // expected text is built from the same rows, so this checks that the clipboard gets the
    // shortened table complete, not what its amounts are.
    const form::ScheduleRows rows = Rows({.deposit = "1e300", .rate = "1000", .period = "rok", .count = "100"});
    EXPECT_TRUE(Run(win32::kCopyTableCommand, rows));
    EXPECT_EQ(ClipboardText(), Wide(form::TabSeparated(form::BuildTable(rows)))) << "a schedule cut short";
    EXPECT_TRUE(shown.empty());
}

// ---------------------------------------------------------------- the CSV file

struct SavedCase {
    const char* name;
    Typed typed;
    core::FormatSettings settings;
    std::string head;  // how the file begins
};

// Where the comma is the decimal mark the fields are parted by semicolons, and where it is the
// point, by commas. Both files begin with the three bytes of the UTF-8 byte order mark, and the
// amounts stand in quotes in both.
const SavedCase kSaved[] = {
    {"comma_locale", {}, kComma, "\xEF\xBB\xBFObdobie;Našetrená suma;Vložená suma;Úroky\r\n1;\"227,26\";\"226,80\";\"0,46\"\r\n"},
    {"point_locale", {.deposit = "113.4"}, kPoint, "\xEF\xBB\xBFObdobie,Našetrená suma,Vložená suma,Úroky\r\n1,\"227.26\",\"226.80\",\"0.46\"\r\n"},
};

class SavedCsv : public Commands, public testing::WithParamInterface<SavedCase> {};

// The file is compared twice: whole against form::Csv, which proves that saving changed no byte,
// and at its start against a literal, which pins the format itself without relying on form::Csv.
TEST_P(SavedCsv, IsTheTableReadBackWholeAndNothingElseIsLeft) {
    const form::ScheduleRows rows = Rows(GetParam().typed, GetParam().settings);
    answer = folder.Path(L"rozpis.csv");
    EXPECT_TRUE(Run(win32::kSaveCsvCommand, rows));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], owner.Handle());
    EXPECT_TRUE(shown.empty());
    const std::optional<std::string> bytes = Read(*answer);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, form::Csv(form::BuildTable(rows), GetParam().settings));
    EXPECT_EQ(bytes->substr(0, GetParam().head.size()), GetParam().head);
    EXPECT_EQ(folder.Files(), std::vector<std::wstring>{L"rozpis.csv"}) << "no temporary file left";
}

INSTANTIATE_TEST_SUITE_P(Locales, SavedCsv, testing::ValuesIn(kSaved),
                         [](const auto& row) { return std::string(row.param.name); });

// The old file is 100,000 bytes, far longer than a one-period schedule. Had the save merely
// written over its beginning, the rest of the x's would still follow the new rows and the
// comparison would fail.
TEST_F(Commands, SaveReplacesAnExistingFileWhole) {
    answer = folder.Path(L"sporenie.csv");
    Write(*answer, std::string(100000, 'x'));
    const form::ScheduleRows rows = Rows({.count = "1"});
    Run(win32::kSaveCsvCommand, rows);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Read(*answer), form::Csv(form::BuildTable(rows), kComma));
    EXPECT_EQ(folder.Files(), std::vector<std::wstring>{L"sporenie.csv"});
}

// An empty answer stands for a cancelled dialog. The question must have been put once, but a
// cancel is no failure, so no message may follow it.
TEST_F(Commands, CancelledSaveWritesNothingAndSaysNothing) {
    answer = std::nullopt;
    Run(win32::kSaveCsvCommand, Rows({}));
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(folder.Files().empty());
}

// The system's save dialog itself, answered from inside its own loop: it offers
// sporenie.csv under its title, and gives back the path typed into it.
struct SaveDialogSeen {
    std::wstring title;
    std::wstring offered;
    std::wstring type;  // a full path to choose, or nothing to cancel
    bool seen = false;
};
// A timer callback gets no pointer of the caller's, so the test leaves its record here. It must be
// set before the dialog opens, since AnswerSaveDialog reads it without checking.
SaveDialogSeen* g_saveDialog = nullptr;

// Called for each top-level window of the thread. #32770 is the system's class for dialogs; one
// not yet visible is passed over, so it is answered only once it is on screen. TRUE goes on to the
// next window, FALSE ends the search with the handle stored in found.
BOOL CALLBACK FindVisibleDialog(HWND window, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wstring_view(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// Runs from within the dialog's own message loop, which is what lets one thread both open the
// dialog and answer it. Until a visible dialog is found it returns with the timer still running
// and tries again at the next tick.
void CALLBACK AnswerSaveDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindVisibleDialog, reinterpret_cast<LPARAM>(&dialog));
    if (dialog == nullptr) return;
    // The timer ends at the first dialog found, so the dialog is read and answered once.
    KillTimer(nullptr, timer);
    SaveDialogSeen& seen = *g_saveDialog;
    seen.seen = true;
    wchar_t text[MAX_PATH] = {};
    GetWindowTextW(dialog, text, MAX_PATH);
    seen.title = text;
    // The file name's field: a drop-down list's text (cmb13) or an edit field (edt1).
    const int field = GetDlgItem(dialog, cmb13) != nullptr ? cmb13 : edt1;
    GetDlgItemTextW(dialog, field, text, MAX_PATH);
    seen.offered = text;
    // The button commands are posted, not sent, so this callback returns before the dialog acts on
    // them and closes.
    if (seen.type.empty()) {
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    } else {
        SetDlgItemTextW(dialog, field, seen.type.c_str());
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    }
}

TEST(SaveDialog, OffersSporenieCsvAndGivesBackTheChosenPath) {
    Owner owner;
    Folder folder;
    // The first round cancels, the second types a path. Both look at the title and the offered
    // name, which are read before the dialog is answered.
    for (const bool choose : {false, true}) {
        SCOPED_TRACE(choose);
        SaveDialogSeen seen;
        if (choose) seen.type = folder.Path(L"rozpis.csv");
        g_saveDialog = &seen;
        // With no window given, SetTimer ignores the id passed in and makes up its own, which
        // reaches the callback as its timer argument. AskCsvPath blocks, so the timer has to be
        // started before it.
        SetTimer(nullptr, 0, 50, AnswerSaveDialog);
        const std::optional<std::wstring> path = win32::AskCsvPath(owner.Handle());
        g_saveDialog = nullptr;
        ASSERT_TRUE(seen.seen);
        EXPECT_EQ(seen.title, Wide("Uložiť ako CSV"));
        EXPECT_EQ(seen.offered, L"sporenie.csv");
        if (choose) {
            EXPECT_EQ(path, seen.type);
        } else {
            EXPECT_FALSE(path);
        }
        EXPECT_TRUE(folder.Files().empty()) << "the dialog only asks";
    }
}

struct FailedCase {
    const char* name;
    std::wstring file;  // under the test's folder
    const char* reason;  // the program's own; nullptr: the system's
};

// The three fail for different reasons: a folder that is not there, characters Windows does not
// allow in file names, and an empty name, for which folder.Path gives the folder's own path with a
// backslash at its end.
const FailedCase kFailed[] = {
    {"in_a_missing_folder", L"ch\u00FDba\\sporenie.csv", "Priečinok neexistuje"},
    {"a_name_that_cannot_exist", L"spo<r>enie?.csv", nullptr},
    {"a_name_that_is_a_folder", L"", nullptr},
};

class FailedSave : public Commands, public testing::WithParamInterface<FailedCase> {};

TEST_P(FailedSave, SaysWhyAndLeavesNoFile) {
    answer = folder.Path(GetParam().file);
    EXPECT_TRUE(Run(win32::kSaveCsvCommand, Rows({})));
    ASSERT_EQ(shown.size(), 1u);
    const win32::DialogRequest& told = shown[0];
    EXPECT_EQ(told.owner, owner.Handle());
    EXPECT_EQ(told.dialog, &form::kInformation) << "a message, whose answer never ends the program";
    EXPECT_EQ(told.caption, L"Sporenie") << "the window's caption";
    const std::wstring prefix = Wide("Súbor sa nepodarilo uložiť: ");
    EXPECT_EQ(told.text.substr(0, prefix.size()), prefix);
    EXPECT_GT(told.text.size(), prefix.size() + 3) << "the system's reason follows";
    if (GetParam().reason) {
        EXPECT_EQ(told.text, prefix + Wide(GetParam().reason));
    } else {
        // Where the case names no reason, the text must hold none of the program's own phrases, so
        // a wrong match of an error code to one of them would show here.
        for (const char* own : {"Priečinok neexistuje", "Nemáte oprávnenie", "Súbor je len", "Na disku"})
            EXPECT_EQ(told.text.find(Wide(own)), std::wstring::npos) << Narrow(told.text);
    }
    // Messages fetched from the system usually end with a line break, which must not reach the
    // dialog.
    EXPECT_NE(told.text.back(), L'\n');
    // The chosen path must not exist afterwards, except in the case with the empty name: there it
    // is the test's folder itself, which must still be there.
    EXPECT_EQ(GetFileAttributesW(answer->c_str()) == INVALID_FILE_ATTRIBUTES, !GetParam().file.empty());
    EXPECT_TRUE(folder.Files().empty()) << "no temporary file left";
}

INSTANTIATE_TEST_SUITE_P(Paths, FailedSave, testing::ValuesIn(kFailed),
                         [](const auto& row) { return std::string(row.param.name); });

// A read-only file is not replaced, and a disk that fills up leaves the old file
// as it was: each said in the program's words.
TEST_F(Commands, AReadOnlyFileOrAFullDiskIsSaidInTheProgramsWords) {
    const std::wstring path = folder.Path(L"sporenie.csv");
    Write(path, "old");
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(win32::SaveWhole(path, "new"), Wide("Súbor je len na čítanie"));
    EXPECT_EQ(Read(path), "old");
    // Back to normal for two reasons: the next save must get as far as its writing step, and the
    // Folder destructor could not delete a read-only file.
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL));

    // Takes the place of SaveWhole's usual writer. It writes half of the bytes, 50,000 of 100,000,
    // and then reports failure, so a partly written file really exists and has to be cleaned up.
    // The error is set after WriteAll, because the calls made in there could change it.
    const auto fullDisk = [](HANDLE file, std::string_view bytes) {
        win32::WriteAll(file, bytes.substr(0, bytes.size() / 2));
        SetLastError(ERROR_DISK_FULL);
        return false;
    };
    EXPECT_EQ(win32::SaveWhole(path, std::string(100000, 'x'), fullDisk), Wide("Na disku nie je dosť miesta"));
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(folder.Files(), std::vector<std::wstring>{L"sporenie.csv"});
}

// A file that another program holds open cannot be replaced: it stays as it was.
TEST_F(Commands, AFailedReplaceLeavesTheOldFileAsItWas) {
    answer = folder.Path(L"sporenie.csv");
    Write(*answer, "old");
    // A share mode of 0 makes any other attempt to open the file fail while this handle lives. It
    // is closed again before Read, which would otherwise be refused as well and return nothing.
    const HANDLE held = CreateFileW(answer->c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    Run(win32::kSaveCsvCommand, Rows({}));
    CloseHandle(held);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Read(*answer), "old");
    EXPECT_EQ(folder.Files(), std::vector<std::wstring>{L"sporenie.csv"});
}

// ------------------------------------------------------------- printed pages

struct PrintCase {
    const char* name;
    std::string count;
    int dpi;
    int pages;
};

// The same 60 periods are drawn at 96 and at 600 dpi and must fill two pages both times: the split
// into pages may not depend on the resolution.
const PrintCase kPrinted[] = {
    {"defaults_screen_resolution", "60", 96, 2},
    {"defaults_printer_resolution", "60", 600, 2},
    {"periods_150", "150", 300, 4},
    {"one_period", "1", 96, 1},
};

class PrintedPages : public testing::TestWithParam<PrintCase> {};

TEST_P(PrintedPages, ShowTheInputsEveryAmountInOrderAndTheirNumbers) {
    const PrintCase& c = GetParam();
    const form::ScheduleRows rows = Rows({.count = c.count});
    const win32::PageArea area = testing_support::A4Area(c.dpi);
    MetafilePages sink(area);
    EXPECT_EQ(win32::DrawSchedulePages(sink, area, rows, win32::ReadMessageFont()), c.pages);
    ASSERT_EQ(sink.pages.size(), static_cast<std::size_t>(c.pages));

    // What the table's lines must say, cell after cell.
    const form::ScheduleTable table = form::BuildTable(rows);
    // The table as one flat list: the cells of each period from left to right, then each total as
    // its label with a colon followed by its amount. Page breaks and repeated headers have no
    // place in it.
    std::vector<std::wstring> expected;
    for (const auto& row : table.periods)
        for (const std::string& cell : row) expected.push_back(Wide(cell));
    for (const auto& [label, amount] : table.totals) {
        expected.push_back(Wide(label + ":"));
        expected.push_back(Wide(amount));
    }
    const std::vector<std::wstring> header = {L"Obdobie", Wide("Našetrená suma"), Wide("Vložená suma"), Wide("Úroky")};

    // Gathered over all pages and compared once at the end, so a row lost, repeated or moved at a
    // page break shows up as a difference.
    std::vector<std::wstring> cells;
    for (int page = 1; page <= c.pages; ++page) {
        SCOPED_TRACE(page);
        const std::vector<DrawnText> texts = TextsOf(sink.pages[static_cast<std::size_t>(page - 1)]);
        // Six is the least a page can hold: four header cells, one cell of the table and the
        // footer.
        ASSERT_GE(texts.size(), 6u);
        std::size_t at = 0;
        if (page == 1) {
            EXPECT_EQ(texts[0].text, Wide("Kalkulačka - sporenie s pravidelným vkladom"));
            EXPECT_EQ(texts[1].text, Wide("Sporenie: vklad 113,4 €, 1 % ročne, polrok, " + c.count + " období"));
            // The chart's texts come next (its axis is "obdobie"); the table starts at its header.
            at = 2;
            while (at < texts.size() && texts[at].text != header[0]) ++at;
        }
        ASSERT_LE(at + 4, texts.size());
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(texts[at + i].text, header[i]) << "the header on every page";
        // Starts after the four header cells and stops before the last text, which is the footer.
        // On a later page with 10 texts that takes indexes 4 to 8.
        for (std::size_t i = at + 4; i + 1 < texts.size(); ++i) cells.push_back(texts[i].text);
        EXPECT_EQ(texts.back().text, L"Strana " + std::to_wstring(page) + L" z " + std::to_wstring(c.pages));

        // Everything on the sheet inside the area; the footer at its foot, whatever the resolution.
        for (const DrawnText& text : texts) {
            EXPECT_GE(text.at.x, area.area.left) << text.text;
            EXPECT_LE(text.at.x, area.area.right) << text.text;
            EXPECT_GE(text.at.y, area.area.top) << text.text;
            EXPECT_LT(text.at.y, area.area.bottom) << text.text;
            EXPECT_GE(text.Left(), area.area.left) << text.text;
            EXPECT_LE(text.Left() + text.width, area.area.right) << text.text;
        }
        // kFooterHeight counts in units of 1/96 inch, so it is scaled to the device: at 600 dpi
        // each unit is 6.25 pixels.
        EXPECT_GT(texts.back().at.y, area.area.bottom - form::print::kFooterHeight * c.dpi / 96);
    }
    EXPECT_EQ(cells, expected);
}

INSTANTIATE_TEST_SUITE_P(Sheets, PrintedPages, testing::ValuesIn(kPrinted),
                         [](const auto& row) { return std::string(row.param.name); });

// Long inputs that compute all the same (controls trimmed as blanks, leading
// zeros) are shortened in the heading and in the chart's title.
TEST(PrintedPages, ShowLongInputsShortened) {
    // The deposit still reads as 1 and the count as 60, hence at least two pages. The count is 102
    // characters long, and the heading shows its first 39 zeros and an ellipsis, 40 characters in
    // all.
    const Typed typed{.deposit = "1" + std::string(200'000, '\x01'), .count = std::string(100, '0') + "60"};
    const win32::PageArea area = testing_support::A4Area(300);
    MetafilePages sink(area);
    ASSERT_GE(win32::DrawSchedulePages(sink, area, Rows(typed), win32::ReadMessageFont()), 2);
    const std::vector<DrawnText> texts = TextsOf(sink.pages[0]);
    ASSERT_GE(texts.size(), 2u);
    const std::wstring title = Wide("Sporenie: vklad 1 €, 1 % ročne, polrok, " + std::string(39, '0') + "… období");
    EXPECT_EQ(texts[1].text, title);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == title; }), 2)
        << "the heading and the chart's title";
}

// The table's columns in the printer's font: the widest cells found from a few
// measures are those of every cell measured, also for amounts beside "Floating
// point overflow".
TEST(PrintedPages, SizeTheirColumnsAsEveryCellMeasured) {
    // Measures with the same message font that the other tests here draw their pages with, since
    // column widths hold for one font only.
    const form::print::MeasureText measure = win32::PrintMeasureOf(win32::ReadMessageFont());
    // The last case brings the overflow about: 41 deposits of 1e307 add up to more than a double
    // holds, while losing half each year keeps the savings themselves near 2e307. Amounts and the
    // overflow text thus stand in the same rows.
    for (const Typed& typed : {Typed{}, Typed{.period = "mesiac", .count = "1000"}, Typed{.deposit = "-1e35", .rate = "-50"},
                               Typed{.deposit = "1e307", .rate = "-50", .period = "rok", .count = "40"}}) {
        SCOPED_TRACE(typed.deposit + " " + typed.count);
        const form::ScheduleTable table = form::BuildTable(Rows(typed));
        EXPECT_EQ(form::print::WidestCells(table, measure), testing_support::EveryCellMeasured(table, measure));
    }
}

// Texts drawn on one line stand apart, left to right, even where the amounts are
// 36 characters long.
TEST(PrintedPages, KeepTheCellsOfALineApart) {
    for (const Typed& typed : {Typed{}, Typed{.deposit = "-1e35", .rate = "-50", .period = "rok", .count = "3"}}) {
        const win32::PageArea area = testing_support::A4Area(300);
        MetafilePages sink(area);
        ASSERT_GE(win32::DrawSchedulePages(sink, area, Rows(typed), win32::ReadMessageFont()), 1);
        std::vector<DrawnText> texts = TextsOf(sink.pages[0]);
        const auto header = std::find_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == L"Obdobie"; });
        ASSERT_NE(header, texts.end());
        // Drops the heading and the chart, whose labels may share a height with one another
        // without being cells of a line.
        texts.erase(texts.begin(), header);  // the table's texts, and the footer
        std::size_t cells = 0;
        for (const DrawnText& text : texts) {
            for (const DrawnText& other : texts) {
                // Compares a text with those on the same line that start at or to the right of it.
                // Two that start at the same place are not skipped, so cells drawn on top of each
                // other fail the check below.
                if (&other == &text || other.at.y != text.at.y || other.Left() < text.Left()) continue;
                ++cells;
                EXPECT_LT(text.Left() + text.width, other.Left()) << Narrow(text.text) << " | " << Narrow(other.text);
            }
        }
        // Guards against a loop that compared nothing. A line of four cells gives 3 + 2 + 1 = 6
        // pairs, so more than 12 means that more than two full lines were looked at.
        EXPECT_GT(cells, 12u);
    }
}

// The printout stands 10 mm from the paper's edges: inside a printer's wider
// margins, and on a printer that prints to the edges.
TEST(PrintedPages, StandTenMillimetresFromThePapersEdges) {
    // Millimetres to pixels at 600 dpi, rounded: 10 mm / 25.4 * 600 is 236.2, so 236.
    const auto pixels = [](double mm) { return static_cast<int>(std::lround(mm / 25.4 * 600)); };
    const struct {
        int offset;  // the printer's margins, millimetres
        RECT area;   // in its device context, from the printable area's corner
    } cases[] = {
        {0, {pixels(10), pixels(10), pixels(200), pixels(287)}},
        {4, {pixels(6), pixels(6), pixels(196), pixels(283)}},
        {15, {0, 0, pixels(180), pixels(267)}},
    };
    // Device coordinates start at the printable area's corner, so a 4 mm margin leaves 10 - 4 = 6
    // mm still to keep on the left, and the right edge lies at 200 - 4 = 196. A 15 mm margin
    // already exceeds 10, so the whole printable area is used: 210 - 30 = 180 mm wide.
    for (const auto& c : cases) {
        const int o = pixels(c.offset);
        const win32::PageArea area = win32::DocumentAreaOn(
            {600, 600, pixels(210) - 2 * o, pixels(297) - 2 * o, pixels(210), pixels(297), o, o});
        // One pixel of leeway, because lengths rounded one by one need not add up: 210 mm less
        // twice 15 mm is 4961 - 708 = 4253 pixels, while 180 mm rounds to 4252.
        EXPECT_NEAR(area.area.left, c.area.left, 1) << c.offset;
        EXPECT_NEAR(area.area.top, c.area.top, 1) << c.offset;
        EXPECT_NEAR(area.area.right, c.area.right, 1) << c.offset;
        EXPECT_NEAR(area.area.bottom, c.area.bottom, 1) << c.offset;
    }
}

// A printer that fails on a page: the pages drawn so far are counted, no more.
TEST(PrintedPagesOnAFailingPrinter, StopAtThePageThatFailed) {
    class FailsOnSecondPage final : public win32::PageSink {
    public:
        // A null device context is how a sink reports that a page could not be started. Other
        // pages go to a real metafile sink, so the first page is drawn in full.
        HDC StartPage() override { return ++started == 2 ? nullptr : pages.StartPage(); }
        bool EndPage() override { return pages.EndPage(); }
        int started = 0;
        MetafilePages pages{testing_support::A4Area(96)};
    } sink;
    EXPECT_EQ(win32::DrawSchedulePages(sink, testing_support::A4Area(96), Rows({.count = "150"}), win32::ReadMessageFont()), 1);
    // The second start is the one that failed. A count of 2 shows that no further page was tried
    // after it, although 150 periods need more than two.
    EXPECT_EQ(sink.started, 2);
}

}  // namespace
