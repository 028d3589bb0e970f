// What every window layer takes from ui/form: the error dialog's text, the
// dialogs' caption rule, the runner and the read-only boxes' buffer, the last
// two driven through a view that records what a toolkit would be asked to do.

#include <gtest/gtest.h>

#include <map>
#include <new>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

#include "core/errors.h"
#include "form/dialogs.h"
#include "form/runner.h"
#include "test_support.h"

namespace {

using form::ControlId;

using testing_support::PrintTo;

// ---------------------------------------------------------------- the error dialog's text

struct ErrorTextCase {
    const char* name;
    std::string message;
    // Separates the dialog's own lines; a break already inside the message is left as it is.
    std::string lineBreak;
    std::string text;
};

// A full stop is added unless the message ends with one or is empty: Division by zero gets one, a
// message already ending in a full stop does not get a second. The message is not used as a format
// string, so %s and %d come through unchanged.
const ErrorTextCase kErrorTexts[] = {
    {"full_stop_added", "Division by zero", "\n",
     "Division by zero.\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program."},
    {"no_second_full_stop", "\"1.\" is an invalid integer.", "\n",
     "\"1.\" is an invalid integer.\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program."},
    {"empty_message_starts_with_the_empty_line", "", "\n",
     "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program."},
    {"percent_signs_stay_literal", "\"5%s%d\" is an invalid float", "\n",
     "\"5%s%d\" is an invalid float.\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program."},
    {"the_toolkits_line_break", "Floating point overflow", "\r",
     "Floating point overflow.\r\rPress OK to ignore and risk data corruption.\rPress Cancel to kill the program."},
    {"a_line_break_inside_the_message_stays", "a\nb", "\r",
     "a\nb.\r\rPress OK to ignore and risk data corruption.\rPress Cancel to kill the program."},
};

class ErrorDialogText : public testing::TestWithParam<ErrorTextCase> {};

TEST_P(ErrorDialogText, IsTheMessageLineAnEmptyLineAndTheTwoAnswers) {
    EXPECT_EQ(form::ErrorDialogText(GetParam().message, GetParam().lineBreak), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Messages, ErrorDialogText, testing::ValuesIn(kErrorTexts),
                         testing_support::RowName());

// ---------------------------------------------------------------- the caption rule

struct TitleCase {
    const char* name;
    const char* path;
    const char* title;
};

const TitleCase kTitles[] = {
    {"no_full_stop", "/usr/bin/sporenie", "sporenie"},
    {"last_full_stop_cut", "/opt/tools/my.calc", "my"},
    {"only_the_last_full_stop", "/opt/tools/my.calc.exe", "my.calc"},
    {"full_stop_only_in_a_directory", "/opt/v1.2/sporenie", "sporenie"},
    {"no_directory", "calc.exe", "calc"},
#ifdef _WIN32
    {"backslashes", "C:\\Program Files\\Sporenie\\sporenie.exe", "sporenie"},
    {"forward_slashes", "C:/apps/calc.exe", "calc"},
    {"dot_inside_the_name", "D:\\nastroje\\my.calc.exe", "my.calc"},
    {"dot_only_in_a_windows_directory", "C:\\v1.2\\sporenie", "sporenie"},
    {"extended_length_prefix", "\\\\?\\C:\\x\\sporenie.exe", "sporenie"},
#endif
};

class ApplicationTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitle, DropsDirectoryAndExtension) {
    EXPECT_EQ(form::ApplicationTitle(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Paths, ApplicationTitle, testing::ValuesIn(kTitles),
                         testing_support::RowName());

// ---------------------------------------------------------------- appending lines to a box

struct AppendCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
    std::string lineBreak;
    std::string appended;
};

// Whether the box was empty is settled before the first line, not anew for each: in an empty box
// the lines "", "" and c give two breaks, which a fresh test of the still empty text would lose.
const AppendCase kAppends[] = {
    {"to_an_empty_box_no_break_first", "", {"a", "b"}, "\r\n", "a\r\nb"},
    {"after_the_text_a_break_first", "x", {"a", "b"}, "\r\n", "x\r\na\r\nb"},
    {"the_page_breaks_with_lf", "x", {"a", "b"}, "\n", "x\na\nb"},
    {"no_lines_leave_the_text", "x\r\ny", {}, "\r\n", "x\r\ny"},
    {"no_lines_leave_an_empty_box_empty", "", {}, "\r\n", ""},
    // An empty line is a line: it still takes its break.
    {"an_empty_line_after_the_text", "x", {""}, "\r\n", "x\r\n"},
    {"empty_lines_in_an_empty_box", "", {"", "", "c"}, "\r\n", "\r\n\r\nc"},
};

class AppendLines : public testing::TestWithParam<AppendCase> {};

TEST_P(AppendLines, PutsOneBreakBeforeEachLineButAFirstInAnEmptyBox) {
    const AppendCase& c = GetParam();
    EXPECT_EQ(form::AppendLines(c.text, c.lines, c.lineBreak), c.appended);
}

INSTANTIATE_TEST_SUITE_P(Boxes, AppendLines, testing::ValuesIn(kAppends), testing_support::RowName());

// ---------------------------------------------------------------- the runner and the buffer

// Records, in order, what the view asks of its toolkit: "read <control>",
// "replace <box>: <lines>", "append <box>: <lines>", "information: <text>".
class RecordingView final : public form::BufferedView {
public:
    // Starts the controls with their layout's texts, so a test changes just the inputs it is
    // about; the others form a click that succeeds.
    RecordingView() {
        for (const form::ControlLayout& c : form::kControls) texts_[c.id] = std::string(c.text);
    }

    // A direct reference: a test that reads or sets a text through it adds nothing to the recorded
    // calls, unlike Text().
    std::map<ControlId, std::string>& Texts() { return texts_; }
    std::vector<std::string>& Calls() { return calls_; }

protected:
    std::string ControlText(ControlId id) const override {
        calls_.push_back("read " + std::string(form::LayoutOf(id).name));
        return texts_.at(id);
    }
    void WriteMemo(ControlId memo, const form::MemoChange& change) const override {
        // A long change is recorded by its number of lines, which keeps the 63 lines of a default
        // click out of the expected lists; up to three lines are recorded in full.
        calls_.push_back((change.replaces ? "replace " : "append ") + std::string(form::LayoutOf(memo).name) + ": " +
                         (change.lines.size() > 3 ? std::to_string(change.lines.size()) + " lines"
                                                  : form::JoinLines(change.lines)));
        std::string& shown = texts_.at(memo);
        // A replacement starts from nothing, any other change from the text already shown.
        shown = form::AppendLines(change.replaces ? std::string() : shown, change.lines, "\n");
    }
    void ShowInformation(std::string_view text) override { calls_.push_back("information: " + std::string(text)); }

private:
    // Mutable because the view's reading and writing operations are const, yet this class records
    // them and updates the text.
    mutable std::map<ControlId, std::string> texts_;
    mutable std::vector<std::string> calls_;
};

const core::FormatSettings kComma{",", "\u00A0"};

TEST(RunHandler, FormCreateEmptiesBothBoxesAtItsEnd) {
    RecordingView view;
    EXPECT_EQ(form::RunHandler(form::kCreateHandler, view, kComma), std::nullopt);
    // Emptying a box leaves no lines, yet it counts as a change because replaces is set; otherwise
    // the old text would stay on screen.
    EXPECT_EQ(view.Calls(), (std::vector<std::string>{"replace Memo1: ", "replace Memo2: "}));
    EXPECT_EQ(view.Texts()[ControlId::Memo1], "");
    EXPECT_EQ(view.Texts()[ControlId::Memo2], "");
}

// The box is emptied and the schedule's lines reach it in one go, when the handler ends.
TEST(RunHandler, ShowsTheLinesOfOneClickTogether) {
    RecordingView view;
    view.Texts()[ControlId::Memo1] = "an earlier click";
    EXPECT_EQ(form::RunHandler(form::Button1Click, view, kComma), std::nullopt);
    // 60 period lines and 3 summary lines make the 63. The reads come before the box is cleared: a
    // read after it would show the empty box first, as a replace ahead of that read.
    EXPECT_EQ(view.Calls(), (std::vector<std::string>{"read Edit1", "read Edit2", "read ComboBox1", "read Edit3",
                                                      "replace Memo1: 63 lines"}));
    EXPECT_TRUE(view.Texts()[ControlId::Memo1].starts_with("Našetrená suma po 1. úrokovacom období: 227,26 €\n"));
}

TEST(RunHandler, ShowsTheLinesSoFarBeforeTheInformationMessage) {
    RecordingView view;
    view.Texts()[ControlId::Edit3] = "0";
    view.Texts()[ControlId::Memo1] = "an earlier click";
    EXPECT_EQ(form::RunHandler(form::Button1Click, view, kComma), std::nullopt);
    // The emptied box is written before the dialog opens, so the earlier click's lines are not
    // left standing behind the message.
    EXPECT_EQ(view.Calls(), (std::vector<std::string>{"read Edit1", "read Edit2", "read ComboBox1", "read Edit3",
                                                      "replace Memo1: ",
                                                      "information: Zadali ste zlý počet úrokovacích období!"}));
}

TEST(RunHandler, HandsBackTheErrorAfterShowingTheLinesSoFar) {
    RecordingView view;
    // Deposits of 1e306 add up to about 3e308 over 300 periods, beyond the largest double of about
    // 1.8e308, so the error comes part-way, after lines have been written.
    view.Texts()[ControlId::Edit1] = "1e306";
    view.Texts()[ControlId::Edit3] = "300";
    EXPECT_EQ(form::RunHandler(form::Button1Click, view, kComma), "Floating point overflow");
    // Four reads and one write: the lines gathered before the error reach the box together.
    ASSERT_EQ(view.Calls().size(), 5u);
    EXPECT_TRUE(view.Calls().back().starts_with("replace Memo1: ")) << view.Calls().back();
    EXPECT_TRUE(view.Texts()[ControlId::Memo1].starts_with("Našetrená suma po 1. úrokovacom období: "));
}

TEST(RunHandler, ReplacesTheResultOrLeavesIt) {
    RecordingView view;
    view.Texts()[ControlId::Edit4] = "6";
    view.Texts()[ControlId::Edit5] = "7";
    EXPECT_EQ(form::RunHandler(form::Button2Click, view, kComma), std::nullopt);
    EXPECT_EQ(view.Texts()[ControlId::Memo2], "13,000");
    EXPECT_EQ(view.Calls().back(), "replace Memo2: 13,000");

    // The division fails before the handler writes its result, so nothing is held back for Memo2
    // and the earlier 13,000 stays.
    view.Texts()[ControlId::Edit5] = "0";
    view.Texts()[ControlId::ComboBox2] = "/";
    view.Calls().clear();
    EXPECT_EQ(form::RunHandler(form::Button2Click, view, kComma), "Division by zero");
    EXPECT_EQ(view.Texts()[ControlId::Memo2], "13,000");
    EXPECT_EQ(view.Calls().size(), 4u) << "four reads, no write";
}

// Errors that are not the core's are handed back by their message as well: none
// may cross a toolkit's event loop. Running out of memory reads the same in
// every window, never as the library's name for it.
TEST(RunHandler, HandsBackAStandardExceptionsMessage) {
    RecordingView view;
    // Writes first and throws afterwards, to show that a held-back line is shown even when the
    // error is not the core's.
    const form::Handler failing = [](form::FormView& v, const core::FormatSettings&) {
        v.AddLine(ControlId::Memo1, "before");
        throw std::bad_alloc();
    };
    EXPECT_EQ(form::RunHandler(failing, view, kComma), "Out of memory");
    // Append and not replace, since the handler did not clear the box first.
    EXPECT_EQ(view.Calls(), (std::vector<std::string>{"append Memo1: before"}));

    const form::Handler outOfRange = [](form::FormView&, const core::FormatSettings&) {
        throw std::out_of_range("index out of range");
    };
    EXPECT_EQ(form::RunHandler(outOfRange, view, kComma), "index out of range");
}

TEST(MemoBuffer, ReadingAnyControlShowsTheChangesFirst) {
    RecordingView view;
    view.ClearLines(ControlId::Memo1);
    view.AddLine(ControlId::Memo1, "a");
    view.SetText(ControlId::Memo2, "1,000");
    EXPECT_TRUE(view.Calls().empty()) << "held back";
    // Edit4 has nothing to do with either box, yet reading it writes both, Memo1 before Memo2.
    EXPECT_EQ(view.Text(ControlId::Edit4), "");
    EXPECT_EQ(view.Calls(), (std::vector<std::string>{"replace Memo1: a", "replace Memo2: 1,000", "read Edit4"}));

    view.Calls().clear();
    // The earlier change is used up by the write above, so these lines follow the text a; the
    // empty line counts and leaves the break at the end.
    view.AddLine(ControlId::Memo1, "b");
    view.AddLine(ControlId::Memo1, "");
    EXPECT_EQ(view.Text(ControlId::Memo1), "a\nb\n");
    EXPECT_EQ(view.Calls(), (std::vector<std::string>{"append Memo1: b\n", "read Memo1"}));
}

TEST(MemoBuffer, TheLastChangeBeforeShowingWins) {
    RecordingView view;
    // SetText and ClearLines replace the box, so lines added earlier and not yet shown are
    // discarded and never reach the toolkit.
    view.AddLine(ControlId::Memo2, "dropped");
    view.SetText(ControlId::Memo2, "kept");
    view.AddLine(ControlId::Memo1, "dropped");
    view.ClearLines(ControlId::Memo1);
    // An empty text is still a replacement and does not cancel the pending one.
    view.SetText(ControlId::Memo1, "");
    view.ShowMemoChanges();
    view.ShowMemoChanges();  // nothing left to show
    EXPECT_EQ(view.Calls(), (std::vector<std::string>{"replace Memo1: ", "replace Memo2: kept"}));
}

}  // namespace
