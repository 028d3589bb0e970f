#include "form/schedule_table.h"

#include <string_view>

#include "core/savings.h"

namespace form {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A field as RFC 4180 writes it: quoted, with its quotes doubled, where it holds
// the separator, a quote or a line break.
void AppendField(std::string& out, std::string_view field, char separator) {
    const char special[] = {separator, '"', '\r', '\n'};
    if (field.find_first_of(std::string_view(special, sizeof special)) == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

template <class Row>
void AppendRow(std::string& out, const Row& cells, char separator, bool quote) {
    bool first = true;
    for (const auto& cell : cells) {
        if (!first) out += separator;
        first = false;
        if (quote)
            AppendField(out, cell, separator);
        else
            out += cell;
    }
    out += kCrLf;
}

std::string Write(const ScheduleTable& table, char separator, bool quote) {
    std::string out;
    out.reserve(table.periods.size() * 48 + 256);
    AppendRow(out, ScheduleTable::kHeader, separator, quote);
    for (const auto& row : table.periods) AppendRow(out, row, separator, quote);
    for (const auto& [label, amount] : table.totals) AppendRow(out, std::array{label, amount}, separator, quote);
    return out;
}

}  // namespace

ScheduleTable BuildTable(const ScheduleRows& rows) {
    ScheduleTable table;
    table.periods.reserve(rows.Periods());
    for (std::size_t n = 1; n <= rows.Periods(); ++n) {
        const PeriodAmounts a = AmountsAfter(rows, n);
        table.periods.push_back({core::IntToStr(static_cast<core::Count>(n)), core::ScheduleAmount(a.balance, rows.settings),
                                 WrittenAmount(a.deposited, rows.settings), WrittenAmount(a.interest, rows.settings)});
    }
    // The totals are the last period's amounts, as far as the schedule wrote them.
    if (rows.totals > 0 && !rows.Empty()) {
        const std::array<std::string, 4>& last = table.periods.back();
        const std::string_view labels[] = {text::kBalance, text::kDeposited, text::kInterest};
        for (int i = 0; i < rows.totals && i < 3; ++i) table.totals.emplace_back(labels[i], last[i + 1]);
    }
    return table;
}

std::string TabSeparated(const ScheduleTable& table) { return Write(table, '\t', false); }

std::string Csv(const ScheduleTable& table, const core::FormatSettings& settings) {
    const char separator = settings.decimalSeparator == "," ? ';' : ',';
    return std::string(kByteOrderMark) + Write(table, separator, true);
}

}  // namespace form
