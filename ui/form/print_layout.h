#pragma once
// The printed schedule as data before ink, the same for every toolkit: where on
// the paper it stands, which table lines stand on which page, and where every
// text goes. Lengths are in units of 1/96 inch from the top-left corner of the
// document's area (DocumentArea), y growing downwards; a layer scales them to its
// printer's resolution.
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

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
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
// The table's text shrinks down to this where its widest amounts would not fit
// the width at kTableSize.
inline constexpr double kSmallestTableSize = 5;
// The document stands at least this far from the paper's edges: most printers
// cannot print nearer.
inline constexpr double kPaperMarginMm = 10;

// Where the document stands on paper of paperWidth × paperHeight whose printer
// prints only inside printable (all in one unit, from the paper's top-left
// corner, unitsPerMm of them to a millimetre): inside printable and at least
// kPaperMarginMm from every edge; all of printable where that leaves nothing.
chart::Rect DocumentArea(double paperWidth, double paperHeight, const chart::Rect& printable, double unitsPerMm);

// The width of a text in the printout's font at a pixel size, in the layout's units.
using MeasureText = std::function<double(std::string_view text, double pixelSize, bool bold)>;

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
// centred. A table's cell fits its box as measured; the heading may run past the
// page's edge, where a layer clips it.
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
    // The table's columns, sized to their widest texts: the left edge of each and
    // the end of the last, and the text size at which they fit the width.
    std::array<double, 5> columns{};
    double tableSize = kTableSize;
    chart::Rect chart;            // on the first page
    double firstTableTop = 0;
    std::size_t firstPageLines = 0;  // table lines on the first page, and on each later one
    std::size_t laterPageLines = 0;
    int pages = 1;
};

// The widest text of each of the table's columns at kTableSize, as measure gives
// it: the header (bold), the periods and amounts, the totals' labels in the first
// column and their amounts in the second.
std::array<double, 4> WidestCells(const ScheduleTable& table, const MeasureText& measure);

// Paginates the schedule of rows for an area of width × height units. Every page
// holds at least one table line, however small the area. The table's columns
// keep their shares of the width where their texts fit them, otherwise each is
// as wide as its widest text and the text shrinks where even that is too wide.
Document Paginate(const ScheduleRows& rows, double width, double height, const MeasureText& measure);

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
