#include "form/schedule_table.h"

#include <string_view>

#include "core/savings.h"

namespace form {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A field as RFC 4180 writes it: quoted, with its quotes doubled, where it holds
// the separator, a quote or a line break, or where always is set.
void AppendField(std::string& out, std::string_view field, char separator, bool always) {
    const char special[] = {separator, '"', '\r', '\n'};
    if (!always && field.find_first_of(std::string_view(special, sizeof special)) == std::string_view::npos) {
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

// A row whose cells from the second on are amounts where amounts is set (a
// period's and a total's rows; the header's are names). Where quote is set
// (CSV), a field is quoted where RFC 4180 needs it and every amount always: a
// spreadsheet's import that splits at commas as well as semicolons (as one
// offers by default) would split an amount at its decimal comma, and a quoted
// amount it still reads as a number.
template <class Row>
void AppendRow(std::string& out, const Row& cells, char separator, bool quote, bool amounts) {
    bool first = true;
    for (const auto& cell : cells) {
        if (!first) out += separator;
        if (quote)
            AppendField(out, cell, separator, amounts && !first);
        else
            out += cell;
        first = false;
    }
    out += kCrLf;
}

std::string Write(const ScheduleTable& table, char separator, bool quote) {
    std::string out;
    out.reserve(table.periods.size() * 56 + 256);
    AppendRow(out, ScheduleTable::kHeader, separator, quote, false);
    for (const auto& row : table.periods) AppendRow(out, row, separator, quote, true);
    for (const auto& [label, amount] : table.totals) AppendRow(out, std::array{label, amount}, separator, quote, true);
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
    // With a decimal comma, 7828,93 would need quotes in a comma-separated file; the semicolon
    // lets it go out bare.
    const char separator = settings.decimalSeparator == "," ? ';' : ',';
    return std::string(kByteOrderMark) + Write(table, separator, true);
}

}  // namespace form
