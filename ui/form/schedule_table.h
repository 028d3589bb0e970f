#pragma once
// The last schedule as a table, built once from its rows for every way out of
// the program (the clipboard, a CSV file, a printed page): a header, one row per
// period whose balance cell is the very text its line writes and whose deposited
// and interest cells are computed and written as the schedule writes its totals,
// then the totals the schedule wrote, each a label and an amount.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "form/schedule_rows.h"
#include "form/texts.h"

namespace form {

struct ScheduleTable {
    static constexpr std::array<const char*, 4> kHeader = {text::kPeriodColumn.data(), text::kBalance.data(),
                                                           text::kDeposited.data(), text::kInterest.data()};
    std::vector<std::array<std::string, 4>> periods;
    std::vector<std::pair<std::string, std::string>> totals;  // label and amount
};

ScheduleTable BuildTable(const ScheduleRows& rows);

// Tab-separated, CRLF after every row: what a spreadsheet pastes into columns.
std::string TabSeparated(const ScheduleTable& table);

// CSV (RFC 4180, CRLF) in UTF-8 with a byte-order mark and no "sep=" line; the
// separator is ";" where the decimal separator is a comma, "," otherwise. Every
// amount is quoted, so that an import splitting at both separators keeps it whole.
std::string Csv(const ScheduleTable& table, const core::FormatSettings& settings);

}  // namespace form
