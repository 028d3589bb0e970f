#pragma once
// The printed schedule as data before ink, the same for every toolkit: which
// table lines stand on which page, and where every text goes. Lengths are in
// units of 1/96 inch from the top-left corner of the page's printable area, y
// growing downwards; a layer scales them to its printer's resolution.
//
//   page 1   the window's caption
//            "Sporenie: vklad 113,4 €, 1 % ročne, polrok, 60 období"
//            the chart
//            Obdobie   Našetrená suma   Vložená suma   Úroky      (every page)
//            ───────────────────────────────────────────────────
//            1         227,26           226,80         0,46
//            ...
//   last     the totals after a blank line: "Našetrená suma:  7828,93"
//   each     "Strana 1 z 3" centred at the foot

#include <cstddef>
#include <string>
#include <vector>

#include "form/chart.h"
#include "form/schedule_rows.h"
#include "form/schedule_table.h"

namespace form::print {

inline constexpr double kUnitsPerInch = 96;
inline constexpr double kCaptionSize = 18;
inline constexpr double kInputsSize = 13;
inline constexpr double kTableSize = 11;
inline constexpr double kRowHeight = 17;
inline constexpr double kFooterHeight = 24;
inline constexpr double kChartHeight = 380;

// The page's printout, on A4 as the browser lays it out: the paper's margins in
// millimetres, and the chart across the width inside them, in CSS pixels
// (1/96 inch, as the units above), kChartHeight high.
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kPaperWidthMm = 210;
inline constexpr double kPageMarginTopMm = 15;
inline constexpr double kPageMarginSideMm = 15;
inline constexpr double kPageMarginBottomMm = 18;
inline constexpr int kPageChartWidth =
    static_cast<int>((kPaperWidthMm - 2 * kPageMarginSideMm) / kMillimetresPerInch * kUnitsPerInch);

// One line of the table below its header: a period, the blank line before the
// totals, or a total.
struct TableLine {
    enum Kind { Period, Gap, Total } kind;
    std::size_t index;  // into ScheduleTable::periods or ::totals
};

// A single line of text placed in its box: horizontally as aligned, vertically
// centred. It may run past its box (a total's label does) but not off the page.
struct Text {
    std::string text;
    chart::Rect box;
    chart::Align align;
    double pixelSize;
    bool bold;
};

// A thin rule (under each page's table header).
struct Rule {
    chart::Point from;
    chart::Point to;
};

struct Page {
    int number = 0;
    bool hasChart = false;  // the first page's chart, in Document::chart
    std::vector<Text> texts;  // in reading order
    std::size_t textsBeforeChart = 0;  // the heading's; the chart is drawn between them and the rest
    std::vector<Rule> rules;
};

struct Document {
    double width = 0;
    double height = 0;
    std::string caption;  // the window's caption
    std::string inputs;   // the four inputs as typed (chart::Title)
    ScheduleTable table;
    std::vector<TableLine> lines;
    chart::Rect chart;            // on the first page
    double firstTableTop = 0;
    std::size_t firstPageLines = 0;  // table lines on the first page, and on each later one
    std::size_t laterPageLines = 0;
    int pages = 1;
};

// Paginates the schedule of rows for a printable area of width × height units.
// Every page holds at least one table line, however small the area.
Document Paginate(const ScheduleRows& rows, double width, double height);

// The table lines on a page (1 to document.pages): [first, last) of document.lines.
struct LineRange {
    std::size_t first = 0;
    std::size_t last = 0;
};
LineRange LinesOn(const Document& document, int page);

// Everything a page shows but the chart; laid out one page at a time, so that a
// long schedule never holds every page's texts at once.
Page LayoutPage(const Document& document, int page);

// "Strana 1 z 3"
std::string PageFooter(int page, int pages);

}  // namespace form::print
