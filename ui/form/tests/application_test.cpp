// What the window layers take from ui/form beside the window itself: the command
// table and the menus built from it, the chart view's cursor and keys, and the
// runner's notice of what a click changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "form/chart_view.h"
#include "form/commands.h"
#include "form/runner.h"
#include "schedule_click.h"

namespace {

using form::CommandId;
using form::ControlId;
using testing_support::kComma;

// ---------------------------------------------------------------- the commands

// The menus as the desktops have always shown them, item for item.
TEST(Commands, MenusHoldTheirItemsInOrderWithSeparatorsBetweenGroups) {
    // Flattens a menu into strings that compare in one go. A separator belongs to the entry after
    // it, so "-" goes in ahead of that entry's text, and moving a separator to another entry fails
    // the comparison just as a changed caption does.
    const auto described = [](form::Place place) {
        std::vector<std::string> items;
        for (const form::MenuEntry& entry : form::MenuAt(place)) {
            if (entry.separatorBefore) items.emplace_back("-");
            // The flag is false for the system menu alone: its expected texts below have no tab
            // and shortcut, while the same command in the Memo1 menu reads "&Graf…\tCtrl+G".
            items.push_back(form::MenuText(*entry.command, place != form::kSystemMenu));
        }
        return items;
    };
    EXPECT_EQ(described(form::kMemo1Menu),
              (std::vector<std::string>{"&Graf…\tCtrl+G", "-", "Kopírovať ako tabuľku", "Uložiť ako CSV…", "Tlačiť…", "-",
                                        "&Úloha o sporení…\tCtrl+U"}));
    EXPECT_EQ(described(form::kChartMenu), (std::vector<std::string>{"Uložiť ako &obrázok…", "-", "Kopírovať ako tabuľku",
                                                                     "Uložiť ako CSV…", "Tlačiť…"}));
    EXPECT_EQ(described(form::kSystemMenu), (std::vector<std::string>{"&Graf…", "&Úloha o sporení…"}));

    // The page's buttons are compared by buttonCaption, which has no ampersand or shortcut, and
    // their separators are not looked at.
    std::vector<std::string_view> buttons;
    for (const form::MenuEntry& entry : form::MenuAt(form::kPageButtons)) buttons.push_back(entry.command->buttonCaption);
    EXPECT_EQ(buttons, (std::vector<std::string_view>{"Graf", "Kopírovať ako tabuľku", "Uložiť ako CSV…", "Tlačiť…",
                                                      "Zdieľať odkaz", "Úloha o sporení"}));
}

TEST(Commands, TheScheduleOnesWaitForRows) {
    form::ScheduleRows empty;
    const form::ScheduleRows rows = testing_support::Rows({});
    for (const form::Command& command : form::kCommands) {
        // Three commands must be enabled even without rows. A command added to kCommands is
        // expected to wait for rows unless it is excepted here too.
        const bool needsRows =
            command.id != CommandId::OpenChart && command.id != CommandId::ShareLink && command.id != CommandId::OpenSolver;
        EXPECT_EQ(form::Enabled(command, empty), !needsRows) << command.caption;
        EXPECT_TRUE(form::Enabled(command, rows)) << command.caption;
    }
    EXPECT_EQ(form::ShortcutText(form::CommandOf(CommandId::OpenChart).shortcut), "Ctrl+G");
    EXPECT_EQ(form::ShortcutText(form::CommandOf(CommandId::OpenSolver).shortcut), "Ctrl+U");
    // A command without a shortcut gives an empty text.
    EXPECT_EQ(form::ShortcutText(form::CommandOf(CommandId::Print).shortcut), "");
}

// ---------------------------------------------------------------- the chart view

double Measure(std::string_view text, double pixelSize) { return 0.6 * pixelSize * static_cast<double>(text.size()); }

TEST(ChartView, KeysMoveTheCursorAndEscapeCloses) {
    const form::ScheduleRows rows = testing_support::Rows({.count = "60"});
    form::chart::View view(rows);
    // Measure takes every byte as 0.6 of the pixel size wide, so 10 bytes at size 10 measure 60.
    // The layout then needs no real font, but a letter of two UTF-8 bytes counts twice.
    view.Resize(800, 500, Measure);
    using form::chart::Key;
    using form::chart::KeyOutcome;
    EXPECT_EQ(view.Readout(), "");
    EXPECT_EQ(view.Press(Key::Left), KeyOutcome::CursorChanged) << "from no cursor, a key starts at an end";
    EXPECT_EQ(view.Cursor(), 60u);
    EXPECT_EQ(view.Press(Key::Right), KeyOutcome::Unchanged) << "the last period stays";
    EXPECT_EQ(view.Press(Key::Home), KeyOutcome::CursorChanged);
    // Home has put the cursor on period 1, and PageDown moves it six periods on, to 7.
    EXPECT_EQ(view.Press(Key::PageDown), KeyOutcome::CursorChanged);
    EXPECT_EQ(view.Cursor(), 7u);
    EXPECT_EQ(view.Readout(), form::PeriodReadout(rows, 7));
    EXPECT_FALSE(view.Overlay().segments.empty()) << "the cursor's line";
    // Escape only reports that the window should close; the view keeps its cursor, as the next
    // check shows.
    EXPECT_EQ(view.Press(Key::Escape), KeyOutcome::Close);
    EXPECT_EQ(view.Cursor(), 7u);
}

TEST(ChartView, ThePointerChoosesANewRowsChangeClearsIt) {
    const form::ScheduleRows rows = testing_support::Rows({.count = "60"});
    form::chart::View view(rows);
    view.Resize(800, 500, Measure);
    const form::chart::Rect plot = view.Base().plot;
    // PointerAt returns whether the cursor changed, not whether the point lay inside the plot: 50
    // to the left of it still chooses period 1.
    EXPECT_TRUE(view.PointerAt(plot.left - 50));
    EXPECT_EQ(view.Cursor(), 1u) << "left of the plot is the first period";
    EXPECT_TRUE(view.PointerAt(plot.Right()));
    EXPECT_EQ(view.Cursor(), 60u);
    EXPECT_FALSE(view.PointerAt(plot.Right())) << "the same period again changes nothing";

    view.Resize(400, 300, Measure);
    EXPECT_EQ(view.Cursor(), 60u) << "a new size keeps the cursor";
    EXPECT_FALSE(view.Overlay().texts.empty());
    // Unlike Resize, RowsChanged drops the cursor, since the period it stood on may no longer
    // exist. It returns true only if there was a cursor to drop, hence false on the second call.
    EXPECT_TRUE(view.RowsChanged(400, 300, Measure));
    EXPECT_EQ(view.Cursor(), std::nullopt);
    EXPECT_TRUE(view.Overlay().texts.empty() && view.Overlay().segments.empty());
    EXPECT_FALSE(view.RowsChanged(400, 300, Measure)) << "no cursor went";
}

TEST(ChartView, AnEmptyScheduleHasNoPeriodToChoose) {
    const form::ScheduleRows rows;
    form::chart::View view(rows);
    view.Resize(800, 500, Measure);
    EXPECT_EQ(view.Press(form::chart::Key::End), form::chart::KeyOutcome::Unchanged);
    EXPECT_FALSE(view.PointerAt(400));
    EXPECT_EQ(view.Readout(), "");
}

// ---------------------------------------------------------------- change notices

// A window that notes each notice and what its boxes held then.
class NoticedView final : public form::BufferedView {
public:
    // Public, so that a test can alter a box between clicks. The defaults let both buttons
    // succeed; "113,4" has a decimal comma to suit kComma.
    std::map<ControlId, std::string> texts{{ControlId::Edit1, "113,4"}, {ControlId::Edit2, "1"},
                                           {ControlId::ComboBox1, "polrok"}, {ControlId::Edit3, "60"},
                                           {ControlId::Edit4, "2"}, {ControlId::Edit5, "3"},
                                           {ControlId::ComboBox2, "+"}};
    std::vector<form::Changes> notices;
    std::size_t memo1LinesAtNotice = 0;

protected:
    // A control without an entry reads as empty; at() alone would throw for it.
    std::string ControlText(ControlId id) const override { return texts.count(id) ? texts.at(id) : std::string(); }
    void WriteMemo(ControlId memo, const form::MemoChange& change) const override {
        // Keeps a line count, not the text: a replacing change starts again from 0, any other adds
        // to it. With 10 lines held, replacing by 3 gives 3, and appending 2 more gives 5.
        if (memo == ControlId::Memo1) memo1Lines_ = (change.replaces ? 0 : memo1Lines_) + change.lines.size();
    }
    void ShowInformation(std::string_view) override {}
    void Changed(const form::Changes& changes) override {
        notices.push_back(changes);
        // Each notice overwrites this count, so a test has to read it before the next click.
        memo1LinesAtNotice = memo1Lines_;
    }

private:
    // Mutable because WriteMemo is const in the interface yet has to update the count.
    mutable std::size_t memo1Lines_ = 0;
};

TEST(ChangeNotices, SayWhatEachClickChanged) {
    NoticedView view;
    (void)form::RunHandler(form::kCreateHandler, view, kComma);
    (void)form::RunHandler(form::Button1Click, view, kComma);
    EXPECT_EQ(view.memo1LinesAtNotice, 63u) << "told once the boxes show the click's lines";
    (void)form::RunHandler(form::Button2Click, view, kComma);
    // An assertion that stops the test, as the next line indexes three notices.
    ASSERT_EQ(view.notices.size(), 3u);
    // The names are references into the vector, in click order. Another click while they are in
    // use could reallocate it and leave them dangling.
    const auto& [created, schedule, aux] = std::tie(view.notices[0], view.notices[1], view.notices[2]);
    EXPECT_FALSE(created.schedule);
    EXPECT_TRUE(created.Wrote(ControlId::Memo1) && created.Wrote(ControlId::Memo2));
    EXPECT_TRUE(schedule.schedule);
    EXPECT_TRUE(schedule.Wrote(ControlId::Memo1));
    EXPECT_FALSE(schedule.Wrote(ControlId::Memo2));
    EXPECT_FALSE(aux.schedule);
    EXPECT_FALSE(aux.Wrote(ControlId::Memo1));
    EXPECT_TRUE(aux.Wrote(ControlId::Memo2));
    // Read after Button2Click, whose notice reports no schedule change, so these are still the
    // rows Button1Click left.
    EXPECT_EQ(view.Schedule().totals, 3);
}

TEST(ChangeNotices, ComeBeforeTheErrorIsHandedBack) {
    NoticedView view;
    view.texts[ControlId::Edit1] = "x";  // not a number: the box is emptied, then the error
    // A returned value means the click failed. The notice must have arrived all the same, so that
    // a window showing the rows learns they are gone.
    EXPECT_TRUE(form::RunHandler(form::Button1Click, view, kComma).has_value());
    ASSERT_EQ(view.notices.size(), 1u);
    EXPECT_TRUE(view.notices[0].schedule) << "the rows began afresh, empty";
    EXPECT_TRUE(view.Schedule().Empty());

    // 1 / 0 makes the second button fail on its own boxes; Edit1 still holds "x".
    view.texts[ControlId::Edit4] = "1";
    view.texts[ControlId::Edit5] = "0";
    view.texts[ControlId::ComboBox2] = "/";
    EXPECT_TRUE(form::RunHandler(form::Button2Click, view, kComma).has_value());
    EXPECT_FALSE(view.notices[1].schedule);
    EXPECT_FALSE(view.notices[1].Wrote(ControlId::Memo2)) << "a failed result leaves Memo2 unwritten";
}

}  // namespace
