// The schedule as a table: the tab-separated text for the clipboard and the CSV
// text, each read back (the CSV by a small RFC 4180 reader written here) and
// compared with Memo1's lines, cell by cell.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/savings.h"
#include "form/schedule_table.h"
#include "schedule_click.h"
#include "test_support.h"

namespace {

using testing_support::Click;
using testing_support::InputsView;
using testing_support::kComma;
using testing_support::kPoint;
using testing_support::PrintTo;
using testing_support::Typed;

using Records = std::vector<std::vector<std::string>>;

// RFC 4180: records end in CRLF; a field is plain or quoted, a quote inside a
// quoted field doubled. Anything else is a fault of the text: the test fails.
Records ReadCsv(const std::string& text, char separator) {
    Records records;
    std::vector<std::string> record;
    std::string field;
    std::size_t i = 0;
    // Each turn reads one field. A separator leads straight to the next turn with the record still
    // open, and only CRLF closes it, so an empty text gives no records.
    while (i < text.size()) {
        if (text[i] == '"') {
            ++i;
            // The loop's own ++i steps over each character taken. A doubled quote needs one step
            // more, so "say ""hi""" in quotes reads back as say "hi", and the first quote with no
            // second behind it closes the field.
            for (;; ++i) {
                if (i >= text.size()) {
                    ADD_FAILURE() << "unterminated quoted field";
                    return records;
                }
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i];
            }
        } else {
            // A plain field also stops at a quote. A quote in its middle therefore reaches the
            // CRLF check below and fails there, instead of being read as text. Between two
            // separators nothing is taken and an empty field is recorded.
            while (i < text.size() && text[i] != separator && text[i] != '\r' && text[i] != '\n' && text[i] != '"')
                field += text[i++];
        }
        record.push_back(std::move(field));
        // A string that was moved from holds an unspecified value, so it is emptied before the
        // next field is added to it. The record below is cleared for the same reason.
        field.clear();
        if (i < text.size() && text[i] == separator) {
            ++i;
            continue;
        }
        // At the end of the text i equals the size, which compare() allows: it compares an empty
        // piece, finds it unequal and reports the missing CRLF. The last record is thus held to
        // the same rule as the others.
        if (text.compare(i, 2, "\r\n") != 0) {
            ADD_FAILURE() << "a record does not end in CRLF at byte " << i;
            return records;
        }
        i += 2;
        records.push_back(std::move(record));
        record.clear();
    }
    return records;
}

// The text after ": " and before " €" in one of Memo1's lines.
std::string AmountOf(const std::string& line) {
    // The last ": " counts, so a colon earlier in the line does no harm, and the sign's length is
    // taken in bytes, more than one for €. A line ending in ": 227,26 €" gives "227,26". The line
    // must hold ": ".
    const std::size_t from = line.rfind(": ") + 2;
    return line.substr(from, line.size() - from - std::string(" €").size());
}

// An extended amount stored and written as the schedule's totals are, or the
// error the schedule raises where it cannot be stored.
std::string Written(core::Extended amount, const core::FormatSettings& settings) {
    try {
        // Both calls stand inside the try, so an overflow in either becomes the text expected in
        // the cell.
        return core::ScheduleAmount(core::StoreNumber(amount), settings);
    } catch (const core::EOverflow& e) {
        return e.Message();
    }
}

struct TableCase {
    const char* name;
    Typed typed;
    core::FormatSettings settings;
    char separator;
    // How many totals follow the periods, both in the table and in Memo1: none where an overflow
    // cut the schedule short, one where the total deposited is what overflows.
    std::size_t totals;
};

// After n periods n + 1 deposits have been made, as 226,80 after one period of 113,4 shows. One
// period of 1e308 thus deposits 2e308, past the largest double of about 1.8e308, while the balance
// line can still be written.
const TableCase kTables[] = {
    {"defaults_comma_locale", {}, kComma, ';', 3},
    {"defaults_point_locale", {.deposit = "113.4"}, kPoint, ',', 3},
    {"one_period", {.count = "1"}, kComma, ';', 3},
    {"exponent_form", {.deposit = "1e40", .rate = "30", .period = "rok", .count = "300"}, kComma, ';', 3},
    {"negative_rate_and_deposit", {.deposit = "-50", .rate = "-1", .period = "rok", .count = "12"}, kComma, ';', 3},
    {"cut_short_by_an_overflow", {.deposit = "1e300", .rate = "1000", .period = "rok", .count = "100"}, kComma, ';', 0},
    {"total_deposited_overflows", {.deposit = "1e308", .rate = "-100", .period = "rok", .count = "1"}, kComma, ';', 1},
    {"hundred_thousand_periods", {.count = "100000"}, kComma, ';', 3},
};

class Tables : public testing::TestWithParam<TableCase> {};

// One click gives both the rows, from which the table is built, and Memo1's lines, which were
// written on their own path. Comparing the two catches a table that rounds or formats otherwise
// than the window.
TEST_P(Tables, ReadBackAsMemo1WritesEveryAmount) {
    const TableCase& c = GetParam();
    InputsView view;
    const form::ScheduleRows rows = Click(view, c.typed, c.settings);
    ASSERT_FALSE(rows.Empty());
    const form::ScheduleTable table = form::BuildTable(rows);
    const std::string csv = form::Csv(table, c.settings);
    // rfind with position 0 looks only at the start of the text. The mark's three bytes are cut
    // off before reading, or they would become part of the first header cell.
    ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u) << "no byte-order mark";
    EXPECT_EQ(csv.find("sep="), std::string::npos);
    const Records records = ReadCsv(csv.substr(3), c.separator);
    const std::string tsv = form::TabSeparated(table);
    const Records pasted = ReadCsv(tsv, '\t');
    // Tab-separated rows end in CRLF too, so the same reader serves both. Once the two are equal,
    // checking the CSV's records below checks the pasted ones as well.
    EXPECT_EQ(pasted, records);

    const std::vector<std::string>& lines = view.memo1;
    // The header is record 0 and Memo1 has none, so period n is record n but line n - 1. Both
    // sizes are asserted first because the loops below index by them.
    ASSERT_EQ(records.size(), 1 + rows.Periods() + c.totals);
    ASSERT_EQ(lines.size(), rows.Periods() + c.totals);
    EXPECT_EQ(records[0], (std::vector<std::string>{"Obdobie", "Našetrená suma", "Vložená suma", "Úroky"}));
    const core::Number deposit = rows.deposit;
    for (std::size_t n = 1; n <= rows.Periods(); ++n) {
        const std::vector<std::string>& r = records[n];
        ASSERT_EQ(r.size(), 4u) << n;
        EXPECT_EQ(r[0], std::to_string(n));
        EXPECT_EQ(r[1], AmountOf(lines[n - 1])) << n;
        // As the total deposited and the interest would be written after this period.
        const core::Extended deposited = core::DepositedBy(static_cast<core::Count>(n), deposit);
        EXPECT_EQ(r[2], Written(deposited, c.settings)) << n;
        // The interest is the balance less the deposits, subtracted in extended precision and
        // stored only afterwards. Subtracting the two amounts as written could differ in the last
        // digit.
        EXPECT_EQ(r[3], Written(core::Sub(rows.balances[n - 1], deposited), c.settings)) << n;
        // With the loop's ++n the step is 998: rows 1 to 201 are each compared, then 1199, 2197
        // and so on.
        if (n > 200 && n < rows.Periods() - 5) n += 997;  // a long table: every thousandth row
    }
    const char* labels[] = {"Našetrená suma", "Vložená suma", "Úroky"};
    // Totals have two fields, a name and an amount, and come in the order of the header's amount
    // columns, so a shorter list is a leading part of the labels.
    for (std::size_t t = 0; t < c.totals; ++t) {
        const std::size_t line = rows.Periods() + t;
        EXPECT_EQ(records[1 + line], (std::vector<std::string>{labels[t], AmountOf(lines[line])}));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Tables, testing::ValuesIn(kTables), testing_support::RowName());

TEST(Table, ADepositedAmountBeyondTheDoubleRangeIsTheOverflowError) {
    InputsView view;
    const form::ScheduleTable table =
        form::BuildTable(Click(view, {.deposit = "1e308", .rate = "-100", .period = "rok", .count = "1"}));
    ASSERT_EQ(table.periods.size(), 1u);
    EXPECT_EQ(table.periods[0][2], "Floating point overflow");
}

// The table is filled by hand to put a separator, a quote and a line break into cells. The
// expected row starts with the header's CRLF, which also shows that a plain "1" stays unquoted.
TEST(Table, FieldsHoldingTheSeparatorOrAQuoteAreQuoted) {
    form::ScheduleTable table;
    table.periods.push_back({"1", "2;5", "say \"hi\"", "a\r\nb"});
    const std::string csv = form::Csv(table, kComma);
    EXPECT_NE(csv.find("\r\n1;\"2;5\";\"say \"\"hi\"\"\";\"a\r\nb\"\r\n"), std::string::npos) << csv;
    const Records back = ReadCsv(csv.substr(3), ';');
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1], (std::vector<std::string>{"1", "2;5", "say \"hi\"", "a\r\nb"}));
}

// Every amount quoted, whichever the separator: a spreadsheet that splits at both
// keeps "227,26" whole. The names and the periods stay as they are.
TEST(Table, CsvQuotesEveryAmount) {
    // The amounts can be checked by hand: two deposits of 113,4 make 226,80 and 227,26 less that
    // is 0,46; after the second period three make 340,20 and 341,58 leaves 1,38. The totals repeat
    // the last period's amounts.
    const struct {
        Typed typed;
        core::FormatSettings settings;
        std::string csv;
    } cases[] = {
        {{.count = "2"}, kComma,
         "\xEF\xBB\xBFObdobie;Našetrená suma;Vložená suma;Úroky\r\n"
         "1;\"227,26\";\"226,80\";\"0,46\"\r\n"
         "2;\"341,58\";\"340,20\";\"1,38\"\r\n"
         "Našetrená suma;\"341,58\"\r\n"
         "Vložená suma;\"340,20\"\r\n"
         "Úroky;\"1,38\"\r\n"},
        {{.deposit = "113.4", .count = "1"}, kPoint,
         "\xEF\xBB\xBFObdobie,Našetrená suma,Vložená suma,Úroky\r\n"
         "1,\"227.26\",\"226.80\",\"0.46\"\r\n"
         "Našetrená suma,\"227.26\"\r\n"
         "Vložená suma,\"226.80\"\r\n"
         "Úroky,\"0.46\"\r\n"},
    };
    for (const auto& c : cases) {
        InputsView view;
        EXPECT_EQ(form::Csv(form::BuildTable(Click(view, c.typed, c.settings)), c.settings), c.csv);
    }
}

// The amounts are those of the CSV test, here with neither quotes nor a byte-order mark.
TEST(Table, PastedTextEndsEveryRowInCrLf) {
    InputsView view;
    const std::string tsv = form::TabSeparated(form::BuildTable(Click(view, {.count = "2"})));
    EXPECT_EQ(tsv,
              "Obdobie\tNašetrená suma\tVložená suma\tÚroky\r\n"
              "1\t227,26\t226,80\t0,46\r\n"
              "2\t341,58\t340,20\t1,38\r\n"
              "Našetrená suma\t341,58\r\n"
              "Vložená suma\t340,20\r\n"
              "Úroky\t1,38\r\n");
}

}  // namespace
