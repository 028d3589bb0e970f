#include "form/print_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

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
constexpr double kLineSpacing = 1.6;
constexpr double kBelowInputs = 8;
constexpr double kBelowChart = 16;

// Table lines that fit below top, above the footer and under the header; one at least.
std::size_t Capacity(double height, double top) {
    const double room = std::floor((height - kFooterHeight - top - kRowHeight) / kRowHeight);
    return room >= 1 ? static_cast<std::size_t>(room) : 1;
}

// The cells of a table line at y: four right-aligned cells, or a total's label
// (left-aligned, running over the period column) and its amount under the balances.
void AddCells(Page& page, double width, double y, const std::array<std::string, 4>& cells, int used, bool bold) {
    double x = 0;
    for (int i = 0; i < used; ++i) {
        const double w = width * kColumnShares[static_cast<std::size_t>(i)];
        const Align align = (used == 2 && i == 0) ? Align::Start : Align::End;
        page.texts.push_back({cells[static_cast<std::size_t>(i)], Rect{x, y, w - kCellGap, kRowHeight}, align, kTableSize, bold});
        x += w;
    }
}

}  // namespace

Document Paginate(const ScheduleRows& rows, double width, double height) {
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
    if (page < 1) return {0, 0};
    const std::size_t before =
        page == 1 ? 0 : document.firstPageLines + static_cast<std::size_t>(page - 2) * document.laterPageLines;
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
        AddCells(page, width, y, header, 4, true);
        y += kRowHeight;
        page.rules.push_back({{0, y}, {width, y}});
        const LineRange range = LinesOn(document, number);
        for (std::size_t k = range.first; k < range.last; ++k) {
            const TableLine& line = document.lines[k];
            if (line.kind == TableLine::Period) {
                AddCells(page, width, y, document.table.periods[line.index], 4, false);
            } else if (line.kind == TableLine::Total) {
                const auto& [label, amount] = document.table.totals[line.index];
                AddCells(page, width, y, {label + ":", amount, {}, {}}, 2, false);
            }
            y += kRowHeight;
        }
    }
    page.texts.push_back({PageFooter(number, document.pages),
                          Rect{0, document.height - kRowHeight, width, kRowHeight}, Align::Middle, kTableSize, false});
    return page;
}

std::string PageFooter(int page, int pages) {
    return std::string(text::kPage) + std::to_string(page) + std::string(text::kPageOf) + std::to_string(pages);
}

}  // namespace form::print
