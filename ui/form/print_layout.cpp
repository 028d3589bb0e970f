#include "form/print_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "form/form1_layout.h"
#include "form/texts.h"

namespace form::print {
namespace {

using chart::Align;
using chart::Rect;

// The table's columns, as shares of the width: the period, then three amounts.
constexpr std::array<double, 4> kColumnShares = {0.16, 0.28, 0.28, 0.28};
// Between a right-aligned cell's text and the next column.
constexpr double kCellGap = 8;
// Room for a measure that is a little off, as a share of the measured width.
constexpr double kMeasureSlack = 0.03;
// Of a column's texts, those reckoned within this share of the widest are
// measured: room for measures that are rounded before they are added up.
constexpr double kReckonedNear = 0.01;
constexpr double kLineSpacing = 1.6;
constexpr double kBelowInputs = 8;
constexpr double kBelowChart = 16;

// Table lines that fit below top, above the footer and under the header; one at least.
std::size_t Capacity(double height, double top) {
    // Takes off the footer and the header row: a height of 1000 with top 0 gives (1000 - 24 - 0 -
    // 17) / 17 = 56.4, so 56 lines. The minimum of one keeps Paginate from dividing by zero on a
    // tiny area.
    const double room = std::floor((height - kFooterHeight - top - kRowHeight) / kRowHeight);
    return room >= 1 ? static_cast<std::size_t>(room) : 1;
}

// The cells of a table line at y: four right-aligned cells, or a total's label
// (left-aligned in the period column) and its amount under the balances.
void AddCells(Page& page, const Document& document, double y, const std::array<std::string, 4>& cells, int used,
              bool bold) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(used); ++i) {
        const double left = document.columns[i];
        const double width = document.columns[i + 1] - left - kCellGap;
        const Align align = (used == 2 && i == 0) ? Align::Start : Align::End;
        page.texts.push_back({cells[i], Rect{left, y, width, kRowHeight}, align, document.tableSize, bold});
    }
}

// A text's width in the table's plain font, reckoned from measures of its
// characters and of every two that stand side by side: what a pair measures
// beyond its two characters is what the font puts between them (its kerning, a
// ligature of two). Each character and each pair is measured once, so a column of
// a hundred thousand texts costs a few hundred measures.
class ReckonedWidths {
public:
    explicit ReckonedWidths(const MeasureText& measure) : measure_(measure) { asciiChars_.fill(kUnknown); }

    double operator()(std::string_view text) {
        double width = 0;
        std::uint32_t before = 0;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t length = CharLength(text, at);
            const std::uint32_t c = Key(text.substr(at, length));
            width += Char(c);
            if (at > 0) width += Between(before, c);
            before = c;
            at += length;
        }
        return width;
    }

private:
    static constexpr double kUnknown = -std::numeric_limits<double>::infinity();

    // A character's bytes: a UTF-8 lead byte and its continuation bytes, four at most.
    static std::size_t CharLength(std::string_view text, std::size_t at) {
        std::size_t length = 1;
        while (length < 4 && at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
            ++length;
        return length;
    }
    // A character's bytes in one number, the first byte lowest: an ASCII one is its code.
    static std::uint32_t Key(std::string_view c) {
        std::uint32_t key = 0;
        for (std::size_t i = 0; i < c.size(); ++i) key |= std::uint32_t{static_cast<unsigned char>(c[i])} << (8 * i);
        return key;
    }
    static std::string Text(std::uint32_t key) {
        std::string text;
        do {
            text += static_cast<char>(key & 0xFF);
            key >>= 8;
        } while (key != 0);
        return text;
    }

    double Measure(const std::string& text) const { return measure_(text, kTableSize, false); }
    double Char(std::uint32_t c) {
        double& width = c < 128 ? asciiChars_[c] : otherChars_.try_emplace(c, kUnknown).first->second;
        if (width == kUnknown) width = Measure(Text(c));
        return width;
    }
    double Between(std::uint32_t a, std::uint32_t b) {
        double& width = a < 128 && b < 128 ? asciiPairs_[a * 128 + b]
                                           : otherPairs_.try_emplace(std::uint64_t{a} << 32 | b, kUnknown).first->second;
        if (width == kUnknown) width = Measure(Text(a) + Text(b)) - Char(a) - Char(b);
        return width;
    }

    const MeasureText& measure_;
    std::array<double, 128> asciiChars_;
    std::vector<double> asciiPairs_ = std::vector<double>(128 * 128, kUnknown);
    std::unordered_map<std::uint32_t, double> otherChars_;
    std::unordered_map<std::uint64_t, double> otherPairs_;
};

// The widest of a column's plain texts, as measured. Texts that reckon alike
// measure alike, so of those reckoned near the widest, one of each reckoned width
// is measured: the widest of them is the widest of all where the font's widths
// add up as ReckonedWidths has it. The printers' fonts do: Qt kerns between two
// characters (its tests check every three of the table's), and GDI's extents add
// the advances alone.
double WidestPlain(const std::vector<std::string_view>& texts, ReckonedWidths& reckon, const MeasureText& measure) {
    std::vector<double> reckoned(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) reckoned[i] = reckon(texts[i]);
    const double top = texts.empty() ? 0 : *std::max_element(reckoned.begin(), reckoned.end());
    std::unordered_set<double> tried;
    double widest = 0;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (reckoned[i] >= top * (1 - kReckonedNear) && tried.insert(reckoned[i]).second)
            widest = std::max(widest, measure(texts[i], kTableSize, false));
    return widest;
}

}  // namespace

std::array<double, 4> WidestCells(const ScheduleTable& table, const MeasureText& measure) {
    std::array<double, 4> widest{};
    const auto take = [&](std::size_t column, std::string_view text, bool bold) {
        widest[column] = std::max(widest[column], measure(text, kTableSize, bold));
    };
    for (std::size_t i = 0; i < widest.size(); ++i) take(i, ScheduleTable::kHeader[i], true);
    ReckonedWidths reckon(measure);
    std::vector<std::string_view> column(table.periods.size());
    for (std::size_t i = 0; i < widest.size(); ++i) {
        for (std::size_t row = 0; row < table.periods.size(); ++row) column[row] = table.periods[row][i];
        widest[i] = std::max(widest[i], WidestPlain(column, reckon, measure));
    }
    for (const auto& [label, amount] : table.totals) {
        take(0, label + ":", false);
        take(1, amount, false);
    }
    return widest;
}

namespace {

// The widest text of each column at kTableSize with room for a measure a little
// off and the gap to the next column.
std::array<double, 4> ColumnsNeeded(const ScheduleTable& table, const MeasureText& measure) {
    std::array<double, 4> widest = WidestCells(table, measure);
    for (double& w : widest) w = w * (1 + kMeasureSlack) + kCellGap;
    return widest;
}

// The columns' edges across width, and the text size they are made for.
void SizeColumns(Document& document, const MeasureText& measure) {
    const std::array<double, 4> widest = ColumnsNeeded(document.table, measure);
    double needed = 0;
    bool fit = true;
    for (std::size_t i = 0; i < widest.size(); ++i) {
        needed += widest[i];
        fit = fit && widest[i] <= document.width * kColumnShares[i];
    }
    std::array<double, 4> widths{};
    if (fit) {
        for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = document.width * kColumnShares[i];
    } else if (needed <= document.width) {
        // Each as wide as its texts, the room to spare shared out evenly.
        for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = widest[i] + (document.width - needed) / 4;
    } else {
        // Widths grow with the text's size, less the gaps: the largest whole size
        // at which they fit, and no smaller than the smallest.
        const double texts = needed - 4 * kCellGap;
        const double room = std::max(document.width - 4 * kCellGap, 0.0);
        document.tableSize = std::max(kSmallestTableSize, std::floor(kTableSize * room / texts));
        const double factor = document.tableSize / kTableSize;
        const double shrunk = texts * factor + 4 * kCellGap;
        const double spare = std::max(document.width - shrunk, 0.0) / 4;
        for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = (widest[i] - kCellGap) * factor + kCellGap + spare;
    }
    document.columns[0] = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) document.columns[i + 1] = document.columns[i] + widths[i];
}

}  // namespace

Rect DocumentArea(double paperWidth, double paperHeight, const Rect& printable, double unitsPerMm) {
    const double margin = kPaperMarginMm * unitsPerMm;
    const double left = std::max(printable.left, margin);
    const double top = std::max(printable.top, margin);
    const double right = std::min(printable.Right(), paperWidth - margin);
    const double bottom = std::min(printable.Bottom(), paperHeight - margin);
    if (right <= left || bottom <= top) return printable;
    return Rect{left, top, right - left, bottom - top};
}

Document Paginate(const ScheduleRows& rows, double width, double height, const MeasureText& measure) {
    Document document;
    document.width = std::max(width, 1.0);
    document.height = std::max(height, 1.0);
    document.caption = std::string(kWindow.caption);
    document.inputs = chart::Title(rows.typed);
    document.table = BuildTable(rows);
    const ScheduleTable& table = document.table;
    document.lines.reserve(table.periods.size() + table.totals.size() + 1);
    for (std::size_t i = 0; i < table.periods.size(); ++i) document.lines.push_back({TableLine::Period, i});
    if (!table.totals.empty()) document.lines.push_back({TableLine::Gap, 0});
    for (std::size_t i = 0; i < table.totals.size(); ++i) document.lines.push_back({TableLine::Total, i});
    SizeColumns(document, measure);

    const double chartTop = kCaptionSize * kLineSpacing + kInputsSize * kLineSpacing + kBelowInputs;
    document.chart = Rect{0, chartTop, document.width, std::min(kChartHeight, document.width * 0.6)};
    document.firstTableTop = document.chart.Bottom() + kBelowChart;
    document.firstPageLines = Capacity(document.height, document.firstTableTop);
    document.laterPageLines = Capacity(document.height, 0);
    const std::size_t rest =
        document.lines.size() > document.firstPageLines ? document.lines.size() - document.firstPageLines : 0;
    document.pages = 1 + static_cast<int>((rest + document.laterPageLines - 1) / document.laterPageLines);
    return document;
}

LineRange LinesOn(const Document& document, int page) {
    const std::size_t count = document.lines.size();
    // Page 0 would make page - 2 negative, which wraps round to a huge size.
    if (page < 1) return {0, 0};
    const std::size_t before =
        page == 1 ? 0 : document.firstPageLines + static_cast<std::size_t>(page - 2) * document.laterPageLines;
    // A page beyond the last clamps to an empty range. With 100 lines and capacities of 30 and 56,
    // page 3 starts at 30 + 56 = 86 and stops at 100.
    const std::size_t first = std::min(before, count);
    const std::size_t last = std::min(first + (page == 1 ? document.firstPageLines : document.laterPageLines), count);
    return {first, last};
}

Page LayoutPage(const Document& document, int number) {
    Page page;
    page.number = number;
    const double width = document.width;
    double y = 0;
    if (number == 1) {
        page.texts.push_back({document.caption, Rect{0, y, width, kCaptionSize * kLineSpacing}, Align::Start, kCaptionSize, true});
        y += kCaptionSize * kLineSpacing;
        page.texts.push_back({document.inputs, Rect{0, y, width, kInputsSize * kLineSpacing}, Align::Start, kInputsSize, false});
        page.hasChart = true;
        page.textsBeforeChart = page.texts.size();
        y = document.firstTableTop;
    }
    if (!document.lines.empty()) {
        std::array<std::string, 4> header;
        for (std::size_t i = 0; i < header.size(); ++i) header[i] = ScheduleTable::kHeader[i];
        AddCells(page, document, y, header, 4, true);
        y += kRowHeight;
        page.rules.push_back({{0, y}, {width, y}});
        const LineRange range = LinesOn(document, number);
        for (std::size_t k = range.first; k < range.last; ++k) {
            const TableLine& line = document.lines[k];
            if (line.kind == TableLine::Period) {
                AddCells(page, document, y, document.table.periods[line.index], 4, false);
            } else if (line.kind == TableLine::Total) {
                const auto& [label, amount] = document.table.totals[line.index];
                AddCells(page, document, y, {label + ":", amount, {}, {}}, 2, false);
            }
            y += kRowHeight;
        }
    }
    page.texts.push_back({PageFooter(number, document.pages),
                          Rect{0, document.height - kRowHeight, width, kRowHeight}, Align::Middle, kTableSize, false});
    return page;
}

std::string PageFooter(int page, int pages) {
    return std::string(text::kPageFooterBefore) + std::to_string(page) + std::string(text::kPageFooterBetween) +
           std::to_string(pages);
}

}  // namespace form::print
