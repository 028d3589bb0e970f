// The printed schedule's pages: every table line once and in order, the header
// and the footer on every page, the totals at the end, nothing under the foot,
// for page sizes from a sheet of A4 down to one too small for anything.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "every_cell_measured.h"
#include "form/print_layout.h"
#include "schedule_click.h"
#include "test_support.h"

namespace {

using form::print::Document;
using form::print::Page;
using testing_support::PrintTo;
using testing_support::Rows;
using testing_support::Typed;

// A4 less 10 mm on every side, in 1/96 inch.
constexpr double kA4Width = 190 / 25.4 * 96;
constexpr double kA4Height = 277 / 25.4 * 96;

// A font whose every byte is 0.55 of its size wide, a bold one's 0.6.
double Measure(std::string_view text, double pixelSize, bool bold) {
    return static_cast<double>(text.size()) * pixelSize * (bold ? 0.6 : 0.55);
}

struct PageCase {
    const char* name;
    Typed typed;
    double width;
    double height;
    int pages;  // 0: not checked
};

const PageCase kCases[] = {
    {"defaults_on_a4", {}, kA4Width, kA4Height, 2},
    {"one_period", {.count = "1"}, kA4Width, kA4Height, 1},
    {"periods_150_on_a4", {.count = "150"}, kA4Width, kA4Height, 4},
    {"landscape_a4", {}, kA4Height, kA4Width, 0},
    {"exponent_amounts", {.deposit = "1e300", .rate = "1", .count = "5"}, kA4Width, kA4Height, 1},
    {"cut_short_by_an_overflow", {.deposit = "1e300", .rate = "1000", .period = "rok", .count = "100"}, kA4Width,
     kA4Height, 0},
    {"no_rows", {.count = "0"}, kA4Width, kA4Height, 1},
    // Less than a row's height: still one line a page, never a negative count.
    {"too_small_for_a_row", {.count = "7"}, 40, 10, 11},
    {"periods_100000", {.count = "100000"}, kA4Width, kA4Height, 0},
    {"periods_100000_on_a5", {.count = "100000"}, kA4Width / 1.4142, kA4Height / 1.4142, 0},
};

class PrintedPages : public testing::TestWithParam<PageCase> {};

// Texts of a page that are table cells: neither the heading, nor the footer.
std::vector<const form::print::Text*> Cells(const Page& page) {
    std::vector<const form::print::Text*> cells;
    for (std::size_t i = page.textsBeforeChart; i + 1 < page.texts.size(); ++i) cells.push_back(&page.texts[i]);
    return cells;
}

TEST_P(PrintedPages, HoldEveryLineOnceInOrderUnderTheHeaderAboveTheFooter) {
    const PageCase& c = GetParam();
    const form::ScheduleRows rows = Rows(c.typed);
    const Document document = form::print::Paginate(rows, c.width, c.height, Measure);
    const form::ScheduleTable& table = document.table;
    if (c.pages != 0) {
        EXPECT_EQ(document.pages, c.pages);
    }

    // What the cells must say, one table line after another.
    std::vector<std::vector<std::string>> expected;
    for (const auto& row : table.periods) expected.push_back({row.begin(), row.end()});
    for (const auto& [label, amount] : table.totals) expected.push_back({label + ":", amount});

    std::vector<std::vector<std::string>> printed;
    for (int number = 1; number <= document.pages; ++number) {
        SCOPED_TRACE(number);
        const Page page = form::print::LayoutPage(document, number);
        ASSERT_EQ(page.number, number);
        EXPECT_EQ(page.hasChart, number == 1);
        EXPECT_EQ(page.textsBeforeChart, number == 1 ? 2u : 0u) << "the heading comes before the chart";
        ASSERT_FALSE(page.texts.empty());
        if (number == 1) {
            ASSERT_GE(page.texts.size(), 3u);
            EXPECT_EQ(page.texts[0].text, "Kalkulačka - sporenie s pravidelným vkladom");
            EXPECT_EQ(page.texts[1].text, form::chart::Title(rows.typed));
            EXPECT_LE(page.texts[1].box.Bottom(), document.chart.top);
        }
        const form::print::Text& footer = page.texts.back();
        EXPECT_EQ(footer.text, "Strana " + std::to_string(number) + " z " + std::to_string(document.pages));
        EXPECT_NEAR(footer.box.Bottom(), document.height, 1e-9);

        const auto cells = Cells(page);
        if (rows.Empty()) {
            EXPECT_TRUE(cells.empty());
            continue;
        }
        ASSERT_GE(cells.size(), 4u);
        const form::print::LineRange range = form::print::LinesOn(document, number);
        EXPECT_LT(range.first, range.last) << "a page without a table line";
        double y = cells[0]->box.top;
        if (number == 1) {
            EXPECT_GE(y, document.chart.Bottom());
        }
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(cells[i]->text, form::ScheduleTable::kHeader[i]);
            EXPECT_TRUE(cells[i]->bold);
        }
        ASSERT_EQ(page.rules.size(), 1u);
        EXPECT_DOUBLE_EQ(page.rules[0].from.y, y + form::print::kRowHeight);

        // The cells after the header, grouped into lines by their top edge; each
        // plain, inside the width, below the line before it and above the footer.
        bool placed = true;
        for (std::size_t i = 4; i < cells.size(); ++i) {
            const form::print::Text& cell = *cells[i];
            placed = placed && !cell.bold && cell.box.left >= 0 && (c.width < 200 || cell.box.Right() <= document.width) &&
                     (c.height < 200 || cell.box.Bottom() <= footer.box.top);
            if (cell.box.top != y || i == 4) {
                placed = placed && cell.box.top > y;
                y = cell.box.top;
                printed.emplace_back();
            }
            printed.back().push_back(cell.text);
        }
        EXPECT_TRUE(placed);
        // Every cell's text fits its box, and the boxes of a line stand apart, left to right.
        if (c.width >= 200) {
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const form::print::Text& cell = *cells[i];
                ASSERT_LE(Measure(cell.text, cell.pixelSize, cell.bold), cell.box.width) << cell.text;
                if (i + 1 < cells.size() && cells[i + 1]->box.top == cell.box.top)
                    ASSERT_LT(cell.box.Right(), cells[i + 1]->box.left) << cell.text;
            }
        }
    }
    EXPECT_EQ(printed, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintedPages, testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Wide amounts widen their columns, then shrink the table's text; short ones keep
// the columns' shares of the width and the full size.
TEST(PrintedPages, ColumnsFitTheirWidestTexts) {
    const Document normal = form::print::Paginate(Rows({}), kA4Width, kA4Height, Measure);
    EXPECT_EQ(normal.tableSize, form::print::kTableSize);
    EXPECT_NEAR(normal.columns[1], kA4Width * 0.16, 1e-9);
    EXPECT_NEAR(normal.columns[4], kA4Width, 1e-9);
    const Document narrow = form::print::Paginate(Rows({.count = "100000"}), 400, kA4Height, Measure);
    EXPECT_LT(narrow.tableSize, form::print::kTableSize);
    EXPECT_LE(narrow.columns[4], 400 + 1e-9);
}

// A font for the columns' widths: a byte's advance is 0.55 of the size unless
// given, and each time a text holds one of the runs it is that much wider or
// narrower (kerning between two characters); bold 10 % wider.
struct Font {
    const char* name;
    std::map<char, double> advances;
    std::map<std::string, double> runs;
    mutable std::size_t measured = 0;

    double operator()(std::string_view text, double pixelSize, bool bold) const {
        ++measured;
        double width = 0;
        for (const char c : text) width += advances.count(c) ? advances.at(c) : 0.55;
        for (const auto& [run, extra] : runs)
            for (auto at = text.find(run); at != std::string_view::npos; at = text.find(run, at + 1)) width += extra;
        return width * pixelSize * (bold ? 1.1 : 1);
    }
};

// The widest cells found from a few measures are those of every cell measured,
// to the last bit, also where a shorter text is the wider one ("999" beside
// "1000" in a font of narrow ones and wide nines) and where a font kerns; a
// hundred thousand periods cost a few hundred measures.
TEST(PrintedPages, ColumnsAreAsWideAsEveryCellMeasured) {
    const Font fonts[] = {
        {"every_byte_alike", {}, {}},
        {"narrow_ones_wide_nines", {{'1', 0.3}, {'9', 0.8}, {',', 0.25}, {'-', 0.35}}, {}},
        {"kerned_ones_and_commas", {}, {{"11", -0.2}, {"1,", -0.1}, {",0", 0.05}}},
    };
    const struct {
        const char* name;
        Typed typed;
        core::FormatSettings settings;
    } schedules[] = {
        {"defaults", {}, testing_support::kComma},
        {"periods_1000", {.count = "1000"}, testing_support::kComma},
        {"negative_amounts_of_36_digits", {.deposit = "-1e35", .rate = "-50"}, testing_support::kComma},
        // "Floating point overflow" under the deposits past 10^308, one of them longer than an amount
        {"overflow_under_amounts", {.deposit = "1e307", .rate = "-50", .period = "rok", .count = "40"},
         testing_support::kComma},
        {"no_break_space_separator", {.deposit = "113", .count = "200"}, {"\u00a0", "."}},
        {"periods_100000", {.count = "100000"}, testing_support::kComma},
    };
    for (const auto& schedule : schedules) {
        SCOPED_TRACE(schedule.name);
        const form::ScheduleTable table = form::BuildTable(Rows(schedule.typed, schedule.settings));
        ASSERT_FALSE(table.periods.empty());
        for (const Font& font : fonts) {
            SCOPED_TRACE(font.name);
            const std::array<double, 4> expected = testing_support::EveryCellMeasured(table, std::cref(font));
            font.measured = 0;
            EXPECT_EQ(form::print::WidestCells(table, std::cref(font)), expected);
            if (table.periods.size() == 100000) {
                EXPECT_LT(font.measured, 1000u);
            }
        }
    }
}

// The printout stands 10 mm from the paper's edges, or further where the printer prints no nearer.
TEST(PrintedPages, StandAtLeastTenMillimetresFromThePapersEdges) {
    const struct {
        double paper;  // its width; 297 high
        form::chart::Rect printable;
        form::chart::Rect area;
    } cases[] = {
        {210, {3.5, 4.6, 203, 288}, {10, 10, 190, 277}},  // a PDF file's margins of a few millimetres
        {210, {0, 0, 210, 297}, {10, 10, 190, 277}},      // a printer that prints to the edges
        {210, {15, 12, 185, 270}, {15, 12, 185, 270}},    // a printer's margins wider than ten millimetres
        {15, {1, 1, 13, 295}, {1, 1, 13, 295}},           // paper too narrow for the margins: all it has
    };
    for (const auto& c : cases) {
        const form::chart::Rect area = form::print::DocumentArea(c.paper, 297, c.printable, 1);
        EXPECT_DOUBLE_EQ(area.left, c.area.left);
        EXPECT_DOUBLE_EQ(area.top, c.area.top);
        EXPECT_DOUBLE_EQ(area.width, c.area.width);
        EXPECT_DOUBLE_EQ(area.height, c.area.height);
    }
}

TEST(PrintedPages, LinesOfAllPagesFollowOneAnother) {
    const Document document = form::print::Paginate(Rows({.count = "1000"}), kA4Width, kA4Height, Measure);
    ASSERT_GT(document.pages, 10);
    std::size_t next = 0;
    for (int page = 1; page <= document.pages; ++page) {
        const form::print::LineRange range = form::print::LinesOn(document, page);
        EXPECT_EQ(range.first, next);
        next = range.last;
    }
    EXPECT_EQ(next, document.lines.size());
    EXPECT_EQ(document.lines.size(), 1000u + 1 + 3) << "the periods, a blank line, the three totals";
}

}  // namespace
