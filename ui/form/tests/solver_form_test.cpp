// The solver window's description and its handler: the fields as the window
// shows them, the opening from the main window, the answers as texts, every
// message and the working.
#include "form/solver_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

using namespace form::solver;

// Decimal mark first, then the thousands mark: U+00A0, the no-break space, written as its two
// UTF-8 bytes. With these settings "113,4" reads as a number, while "113.4" is refused, as the
// not_a_number case below shows.
const core::FormatSettings kSlovak{",", "\xC2\xA0"};

// What one field must look like. The row holds no tab position, because its place in the vector is
// the expected one.
struct FieldRow {
    FieldId id;
    FieldKind kind;
    const char* caption;
    const char* unit;
    const char* text;
    // Views of string literals, which live as long as the program, so the row may keep them
    // without copying. Empty for a field that is not a list.
    std::vector<std::string_view> items;
    // Zero-based position in items of the entry chosen at the start, or -1 where there is no list:
    // Period starts at 2, "polrok".
    int itemIndex;
};

// Captions, units, defaults and lists exactly as the window shows them, in tab order.
TEST(SolverDescription, FieldsInTabOrder) {
    // The order of the rows is part of the test: a row put in or moved shifts the expected
    // tabOrder of those after it. Rate, for example, is the fifth row and so must have tabOrder 4.
    const std::vector<FieldRow> rows = {
        {FieldId::Sought, FieldKind::List, "Hľadám:", "", "",
         {"našetrenú sumu", "pravidelný vklad", "počet období", "úrokovú mieru"}, 0},
        {FieldId::Deposit, FieldKind::Edit, "Pravidelný vklad:", "€", "", {}, -1},
        {FieldId::Opening, FieldKind::Edit, "Počiatočný vklad:", "€", "0", {}, -1},
        {FieldId::Timing, FieldKind::List, "Vklady:", "", "",
         {"na začiatku obdobia", "na konci obdobia", "ako v hlavnom okne"}, 2},
        {FieldId::Rate, FieldKind::Edit, "Ročná úroková miera:", "%", "", {}, -1},
        {FieldId::Tax, FieldKind::Edit, "Daň z úrokov:", "%", "19", {}, -1},
        {FieldId::Period, FieldKind::List, "Úrokovacie obdobie:", "", "", {"mesiac", "štvrťrok", "polrok", "rok"}, 2},
        {FieldId::Count, FieldKind::Edit, "Počet období:", "", "", {}, -1},
        {FieldId::Goal, FieldKind::Edit, "Našetrená suma:", "€", "", {}, -1},
        {FieldId::Compute, FieldKind::Button, "Vypočítaj", "", "", {}, -1},
        {FieldId::Working, FieldKind::Working, "Postup výpočtu:", "", "", {}, -1},
    };
    for (std::size_t tab = 0; tab < rows.size(); ++tab) {
        const FieldRow& row = rows[tab];
        const Field& field = FieldOf(row.id);
        // The checks below are the same for each row, so a failure would not tell which field it
        // is about; the trace adds the caption to it.
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(field.tabOrder, static_cast<int>(tab));
        EXPECT_EQ(field.kind, row.kind);
        EXPECT_EQ(field.caption, row.caption);
        EXPECT_EQ(field.unit, row.unit);
        EXPECT_EQ(field.text, row.text);
        // Both sides become vectors of string_view, so the comparison covers the number of items,
        // their order and their text, not their addresses.
        EXPECT_EQ(std::vector<std::string_view>(field.items.begin(), field.items.end()), row.items);
        EXPECT_EQ(field.itemIndex, row.itemIndex);
        // The accessible name is the caption less its closing colon: "Vklady:" must give "Vklady",
        // while "Vypočítaj" has no colon and stays whole. Calling back() needs a non-empty string,
        // so each row must have a caption.
        std::string name = row.caption;
        if (name.back() == ':') name.pop_back();
        EXPECT_EQ(field.accessibleName, name);
    }
    // Message has no place in the tab order, so it cannot be a row above, where the position is
    // the expected tabOrder; its kNoTabStop is checked apart.
    EXPECT_EQ(FieldOf(FieldId::Message).tabOrder, kNoTabStop);
    EXPECT_EQ(form::text::kSolverCaption, "Úloha o sporení");
}

// Goes through the four sought values and, for each, through the whole of kSolverFields, so it
// also catches a field locked by mistake. With Sought::Rate, Rate and Working must be read-only,
// and Goal must be open for input again.
TEST(SolverDescription, TheSoughtFieldIsReadOnlyAndTakesTheAnswer) {
    const std::vector<std::pair<Sought, FieldId>> answers = {
        {Sought::Amount, FieldId::Goal}, {Sought::Deposit, FieldId::Deposit},
        {Sought::Count, FieldId::Count}, {Sought::Rate, FieldId::Rate}};
    for (const auto& [sought, answerField] : answers) {
        EXPECT_EQ(AnswerField(sought), answerField);
        for (const Field& field : kSolverFields) {
            // Working is read-only whatever is sought; the other locked field moves with the
            // answer. Comparing with a bool checks both directions: locked where it must be, open
            // elsewhere.
            const bool readOnly = field.id == answerField || field.id == FieldId::Working;
            EXPECT_EQ(IsReadOnly(field.id, sought), readOnly) << field.name;
        }
    }
}

// One name of a period as the main window may pass it, with the item of the solver's Period list
// it must select.
struct OpenRow {
    const char* name;
    const char* periodName;
    int period;
};

class OpenFromMainWindowTest : public ::testing::TestWithParam<OpenRow> {};

// The deposit, the rate and the count must arrive as the very texts passed in. The sought value,
// the opening deposit, the timing and the tax are not passed, so the values expected here are the
// ones the solver starts with: amount, "0", the window's own timing and "19".
TEST_P(OpenFromMainWindowTest, TakesTheWindowsInputs) {
    const OpenRow& row = GetParam();
    const Inputs in = OpenFromMainWindow("113,4", "1", row.periodName, "60");
    EXPECT_EQ(in.sought, Sought::Amount);
    EXPECT_EQ(in.deposit, "113,4");
    EXPECT_EQ(in.opening, "0");
    EXPECT_EQ(in.timing, kTimingWindowItem);
    EXPECT_EQ(in.rate, "1");
    EXPECT_EQ(in.tax, "19");
    EXPECT_EQ(in.period, row.period);
    EXPECT_EQ(in.count, "60");
}

// An unknown name falls back to item 2, the half-year. "rok " shows that the match is exact: with
// the blank trimmed it would give 3. "Polrok" gives 2 whether it is matched or falls back, so it
// does not tell the two apart. Case names keep to ASCII letters, digits and underscores, as
// googletest asks of a test-name suffix, hence "stvrtrok" beside "štvrťrok".
INSTANTIATE_TEST_SUITE_P(Periods, OpenFromMainWindowTest,
                         ::testing::Values(OpenRow{"mesiac", "mesiac", 0}, OpenRow{"stvrtrok", "štvrťrok", 1},
                                           OpenRow{"polrok", "polrok", 2}, OpenRow{"rok", "rok", 3},
                                           OpenRow{"capitalised", "Polrok", 2}, OpenRow{"trailing_blank", "rok ", 2},
                                           OpenRow{"empty", "", 2}),
                         testing_support::RowName());

// Opened on the main window's defaults, "Vypočítaj" gives the window's final balance.
TEST(SolverOpen, DefaultsGiveTheWindowsFinalBalance) {
    // By hand: i = 1·0,81/(2·100) = 0,00405, and the window counts 61 deposits, so S =
    // 113,4·(1,00405⁶¹ − 1)/0,00405 = 7828,927, written as 7828,93.
    const Outcome out = Compute(OpenFromMainWindow("113,4", "1", "polrok", "60"), kSlovak);
    EXPECT_TRUE(out.solved);
    EXPECT_EQ(out.answer, "7828,93");
    EXPECT_EQ(out.message, "");
}

// Inputs: sought, a, P, timing item, p, d, period item, n, S.
Inputs Make(Sought sought, const char* a, const char* opening, int timing, const char* rate, const char* tax,
            int period, const char* count, const char* goal) {
    // Six of the parameters are texts and two are plain ints, so the compiler does not notice two
    // of them swapped, such as the deposit and the opening deposit. The order is the window's tab
    // order, which helps when reading the rows below.
    Inputs in;
    in.sought = sought;
    in.deposit = a;
    in.opening = opening;
    in.timing = timing;
    in.rate = rate;
    in.tax = tax;
    in.period = period;
    in.count = count;
    in.goal = goal;
    return in;
}

// Positions in the Timing list as FieldsInTabOrder fixes it; kWindow is "ako v hlavnom okne".
// Reordering that list means changing these too.
constexpr int kStart = 0, kEnd = 1, kWindow = 2;
// Positions in the Period list, not periods per year: kHalfYear is item 2 and also happens to mean
// two periods a year, but kYear is item 3 with m = 1.
constexpr int kMonth = 0, kQuarter = 1, kHalfYear = 2, kYear = 3;

// The expected answer is the exact text for the field: two decimals for money and for the rate, a
// whole number for the count, with the decimal comma of kSlovak.
struct AnswerRow {
    const char* name;
    Inputs inputs;
    const char* answer;
};

// The count cases sit on either side of a boundary. Four deposits of 500 at 3 % at the start of
// the year give 2154,567905: a goal of 2154,56 is reached at n = 4, but 2154,57 is missed by about
// 0,002 and needs 5. In the same way count_window asks for 7828,93, the rounded balance after 60
// periods, and gets 61, since the unrounded balance is 7828,927. A goal copied from a rounded
// answer may thus cost one more period.
class SolverAnswerTest : public ::testing::TestWithParam<AnswerRow> {};

// The message is compared first so that, when a case fails to solve, the report shows the reason
// the solver gave. These are EXPECT checks, so the later ones still run.
TEST_P(SolverAnswerTest, WritesTheAnswer) {
    const AnswerRow& row = GetParam();
    const Outcome out = Compute(row.inputs, kSlovak);
    EXPECT_EQ(out.message, "");
    EXPECT_TRUE(out.solved);
    EXPECT_EQ(out.answer, row.answer);
    EXPECT_FALSE(out.working.empty());
}

// The field of the sought value holds rubbish: it is not read.
INSTANTIATE_TEST_SUITE_P(
    EachUnknown, SolverAnswerTest,
    ::testing::Values(
        AnswerRow{"amount_textbook_start", Make(Sought::Amount, "500", "0", kStart, "3", "0", kYear, "4", "x"), "2154,57"},
        AnswerRow{"amount_textbook_end", Make(Sought::Amount, "500", "0", kEnd, "3", "0", kYear, "4", ""), "2091,81"},
        AnswerRow{"amount_window", Make(Sought::Amount, "113,4", "0", kWindow, "1", "19", kHalfYear, "60", ""), "7828,93"},
        AnswerRow{"amount_tax15_quarterly_opening",
                  Make(Sought::Amount, "200", "500", kEnd, "4", "15", kQuarter, "40", ""), "10182,18"},
        AnswerRow{"amount_rate0_window", Make(Sought::Amount, "113,4", "0", kWindow, "0", "19", kHalfYear, "60", ""),
                  "6917,40"},
        AnswerRow{"amount_tax100", Make(Sought::Amount, "100", "250", kEnd, "5", "100", kYear, "10", ""), "1250,00"},
        AnswerRow{"amount_negative_rate", Make(Sought::Amount, "100", "0", kEnd, "-2", "19", kYear, "10", ""), "930,16"},
        AnswerRow{"amount_count_1", Make(Sought::Amount, "500", "0", kStart, "3", "0", kYear, "1", ""), "515,00"},
        AnswerRow{"amount_count_100000", Make(Sought::Amount, "1", "0", kEnd, "0,01", "19", kMonth, "100000", ""),
                  "142819,04"},
        AnswerRow{"amount_hex_count", Make(Sought::Amount, "500", "0", kStart, "3", "0", kYear, "$4", ""), "2154,57"},
        AnswerRow{"deposit_start", Make(Sought::Deposit, "x", "0", kStart, "3", "0", kYear, "4", "2154,57"), "500,00"},
        AnswerRow{"deposit_end_opening", Make(Sought::Deposit, "", "1000", kEnd, "3", "19", kYear, "5", "10000"), "1690,32"},
        AnswerRow{"deposit_window", Make(Sought::Deposit, "", "0", kWindow, "1", "19", kHalfYear, "60", "7828,93"), "113,40"},
        AnswerRow{"deposit_rate0", Make(Sought::Deposit, "", "200", kEnd, "0", "19", kMonth, "36", "5000"), "133,33"},
        AnswerRow{"count_start", Make(Sought::Count, "500", "0", kStart, "3", "0", kYear, "", "2154,56"), "4"},
        AnswerRow{"count_start_just_short", Make(Sought::Count, "500", "0", kStart, "3", "0", kYear, "", "2154,57"), "5"},
        AnswerRow{"count_window", Make(Sought::Count, "113,4", "0", kWindow, "1", "19", kHalfYear, "", "7828,93"), "61"},
        AnswerRow{"count_rate0", Make(Sought::Count, "100", "250", kEnd, "0", "19", kMonth, "", "3850"), "36"},
        AnswerRow{"count_100000", Make(Sought::Count, "1", "0", kEnd, "0,01", "19", kMonth, "", "142819"), "100000"},
        AnswerRow{"rate_textbook_start", Make(Sought::Rate, "500", "0", kStart, "", "0", kYear, "4", "2154,57"), "3,00"},
        AnswerRow{"rate_window", Make(Sought::Rate, "113,4", "0", kWindow, "", "19", kHalfYear, "60", "7828,93"), "1,00"},
        AnswerRow{"rate_tax15", Make(Sought::Rate, "50", "0", kStart, "", "15", kMonth, "120", "7000"), "3,51"},
        AnswerRow{"rate_negative", Make(Sought::Rate, "100", "0", kEnd, "", "19", kYear, "10", "930,16"), "-2,00"}),
    testing_support::RowName());

// The same problem as amount_window, with point and comma in each other's place. Both the reading
// of "113.4" and the writing of the answer must follow the settings passed in, and so must the
// numbers inside the working. The answer has no thousands mark although the settings supply one.
TEST(SolverAnswer, ReadsAndWritesInTheUsersSeparators) {
    const core::FormatSettings point{".", ","};
    const Outcome out = Compute(Make(Sought::Amount, "113.4", "0", kWindow, "1", "19", kHalfYear, "60", ""), point);
    EXPECT_EQ(out.answer, "7828.93");
    EXPECT_NE(out.working.find("r = 1 + i = 1.00405"), std::string::npos) << out.working;
}

// The message is the whole text, from the caption of the field at fault to the full stop, so
// rewording a caption or a message means changing the rows here.
struct MessageRow {
    const char* name;
    Inputs inputs;
    const char* message;
};

class SolverMessageTest : public ::testing::TestWithParam<MessageRow> {};

// No answer, no working: only the message, naming the field.
TEST_P(SolverMessageTest, SaysWhyInSlovak) {
    // Answer and working must be empty as well as solved being false, so a caller that shows the
    // fields of the Outcome as they are never puts half a result beside a message.
    const MessageRow& row = GetParam();
    const Outcome out = Compute(row.inputs, kSlovak);
    EXPECT_FALSE(out.solved);
    EXPECT_EQ(out.message, row.message);
    EXPECT_EQ(out.answer, "");
    EXPECT_EQ(out.working, "");
}

// Some rows need arithmetic to see why they fail. In deposit_reached_by_opening, 1000·1,03⁵ =
// 1159,27 is already above 1100. In deposit_none_reaches, -200 % makes r = -1, so two deposits at
// the end of the period cancel out and S is 0 for any deposit. In rate_not_reached, even -99 %
// leaves 101,01 of five deposits of 100, above the goal of 100, and S only grows with the rate. In
// count_not_reached, 100000 periods give about 142819, far below 1e9.
INSTANTIATE_TEST_SUITE_P(
    EveryMessage, SolverMessageTest,
    ::testing::Values(
        MessageRow{"not_a_number", Make(Sought::Amount, "113.4", "0", kEnd, "1", "19", kYear, "5", ""),
                   "Pravidelný vklad: „113.4“ nie je číslo."},
        // Shortened to 40 characters, a two-byte letter counting as one.
        MessageRow{"not_a_number_long",
                   Make(Sought::Amount, "ľabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij", "0", kEnd, "1", "19", kYear, "5", ""),
                   "Pravidelný vklad: „ľabcdefghijabcdefghijabcdefghijabcdefghi…“ nie je číslo."},
        // One character more than shown would leave no room for the ellipsis: shown whole.
        MessageRow{"not_a_number_41_characters",
                   Make(Sought::Amount, "ľabcdefghijabcdefghijabcdefghijabcdefghij", "0", kEnd, "1", "19", kYear, "5", ""),
                   "Pravidelný vklad: „ľabcdefghijabcdefghijabcdefghijabcdefghij“ nie je číslo."},
        // A tab stays in sight as a blank, not making "12" of "1<tab>2"; a
        // right-to-left override is left out, so the message reads in order.
        MessageRow{"not_a_number_controls", Make(Sought::Amount, "1\t2\u202Ex", "0", kEnd, "1", "19", kYear, "5", ""),
                   "Pravidelný vklad: „1 2x“ nie je číslo."},
        MessageRow{"empty_deposit", Make(Sought::Amount, "", "0", kEnd, "1", "19", kYear, "5", ""),
                   "Pravidelný vklad: zadajte číslo."},
        MessageRow{"blank_opening", Make(Sought::Amount, "100", " ", kEnd, "1", "19", kYear, "5", ""),
                   "Počiatočný vklad: zadajte číslo."},
        MessageRow{"first_bad_field_in_tab_order", Make(Sought::Amount, "1e", "a", kEnd, "b", "19", kYear, "0", ""),
                   "Pravidelný vklad: „1e“ nie je číslo."},
        MessageRow{"beyond_range_input", Make(Sought::Amount, "1e400", "0", kEnd, "1", "19", kYear, "5", ""),
                   "Pravidelný vklad: číslo je mimo rozsahu čísel."},
        MessageRow{"count_not_whole", Make(Sought::Amount, "100", "0", kEnd, "1", "19", kYear, "1,5", ""),
                   "Počet období: „1,5“ nie je celé číslo."},
        MessageRow{"count_0", Make(Sought::Amount, "100", "0", kEnd, "1", "19", kYear, "0", ""),
                   "Počet období: musí byť od 1 do 100000."},
        MessageRow{"count_100001", Make(Sought::Deposit, "", "0", kEnd, "1", "19", kYear, "100001", "1000"),
                   "Počet období: musí byť od 1 do 100000."},
        MessageRow{"tax_negative", Make(Sought::Amount, "100", "0", kEnd, "1", "-1", kYear, "5", ""),
                   "Daň z úrokov: musí byť od 0 do 100 %."},
        MessageRow{"tax_above_100", Make(Sought::Amount, "100", "0", kEnd, "1", "101", kYear, "5", ""),
                   "Daň z úrokov: musí byť od 0 do 100 %."},
        MessageRow{"goal_empty", Make(Sought::Deposit, "", "0", kEnd, "1", "19", kYear, "5", ""),
                   "Našetrená suma: zadajte číslo."},
        MessageRow{"result_beyond_range", Make(Sought::Amount, "100", "0", kEnd, "1000", "0", kYear, "100000", ""),
                   "Našetrená suma: výsledok je mimo rozsahu čísel."},
        MessageRow{"deposit_reached_by_opening", Make(Sought::Deposit, "", "1000", kEnd, "3", "0", kYear, "5", "1100"),
                   "Našetrená suma: dosiahne ju už samotný počiatočný vklad."},
        MessageRow{"count_reached_by_opening", Make(Sought::Count, "100", "1000", kEnd, "3", "0", kYear, "", "900"),
                   "Našetrená suma: dosiahne ju už samotný počiatočný vklad."},
        MessageRow{"count_no_deposits", Make(Sought::Count, "0", "0", kEnd, "3", "19", kYear, "", "1000"),
                   "Pravidelný vklad: bez vkladov sa našetrená suma nikdy nedosiahne."},
        MessageRow{"count_not_reached", Make(Sought::Count, "1", "0", kEnd, "0,01", "19", kMonth, "", "1e9"),
                   "Počet období: našetrená suma sa nedosiahne do 100000 období."},
        MessageRow{"deposit_none_reaches", Make(Sought::Deposit, "", "0", kEnd, "-200", "0", kYear, "2", "1000"),
                   "Pravidelný vklad: pri tejto úrokovej miere našetrenú sumu nedosiahne žiadny vklad."},
        MessageRow{"rate_not_reached", Make(Sought::Rate, "100", "0", kEnd, "", "0", kYear, "5", "100"),
                   "Ročná úroková miera: našetrenú sumu nedosiahne žiadna miera od -99 % do 1000 %."},
        MessageRow{"rate_tax_100", Make(Sought::Rate, "100", "0", kEnd, "", "100", kYear, "5", "600"),
                   "Daň z úrokov: pri dani 100 % úroková miera nič nemení."},
        MessageRow{"rate_no_deposits", Make(Sought::Rate, "0", "0", kEnd, "", "19", kYear, "5", "600"),
                   "Pravidelný vklad: bez vkladov úroková miera nič nemení."},
        MessageRow{"rate_negative_deposit", Make(Sought::Rate, "-100", "0", kEnd, "", "19", kYear, "5", "600"),
                   "Pravidelný vklad: úrokovú mieru nájdem len pri vkladoch od 0 vyššie."},
        MessageRow{"rate_negative_opening", Make(Sought::Rate, "100", "-5", kEnd, "", "19", kYear, "5", "600"),
                   "Počiatočný vklad: úrokovú mieru nájdem len pri vkladoch od 0 vyššie."}),
    testing_support::RowName());

// The textbook's example, as a textbook writes it out.
TEST(SolverWorking, TextbookExample) {
    const Outcome out = Compute(Make(Sought::Amount, "500", "0", kStart, "3", "0", kYear, "4", ""), kSlovak);
    // The whole text is compared, so the order of the lines, the spacing, the minus signs (U+2212,
    // not the hyphen) and the lack of a newline at the end all count. The power is shown
    // unrounded, 1,03⁴ = 1,12550881, while the amount is rounded to cents.
    EXPECT_EQ(out.working,
              "Vklady na začiatku obdobia (predlehotné): S = a·r·(rⁿ − 1)/(r − 1)\n"
              "a = 500 €, P = 0 €, p = 3 %, d = 0 %, m = 1 (rok), n = 4\n"
              "f = (100 − d)/100 = (100 − 0)/100 = 1\n"
              "i = p·f/(m·100) = 3·1/(1·100) = 0,03\n"
              "r = 1 + i = 1,03\n"
              "rⁿ = 1,03⁴ = 1,12550881\n"
              "S = a·r·(rⁿ − 1)/(r − 1) = 500·1,03·(1,12550881 − 1)/0,03 = 2154,57 €");
}

// The window's convention says in one line what the window counts; r^n and
// r^(n+1) carry at least ten significant digits.
TEST(SolverWorking, WindowConventionSaysWhatTheWindowCounts) {
    const Outcome out = Compute(OpenFromMainWindow("113,4", "1", "polrok", "60"), kSlovak);
    // The newlines at both ends make this a line of its own, standing neither first nor last in
    // the working. The 61 is n + 1 for the 60 periods passed in.
    EXPECT_NE(out.working.find("\nHlavné okno počíta vklad na začiatku aj na konci každého obdobia, spolu n + 1 = 61 "
                               "vkladov; preto sa jeho sumy líšia od učebnicových.\n"),
              std::string::npos)
        << out.working;
    // The closing newline pins the end of the number: without it, a result printed with further
    // digits would still match. The value has 13 significant digits.
    EXPECT_NE(out.working.find("rⁿ = 1,00405⁶⁰ = 1,274443037172\n"), std::string::npos) << out.working;
    // One more factor of r: 1,274443037172·1,00405 = 1,279604531472. The sum under the window's
    // timing uses this power, having one deposit more than there are periods.
    EXPECT_NE(out.working.find("rⁿ⁺¹ = 1,00405⁶¹ = 1,279604531472\n"), std::string::npos) << out.working;
}

// Unlike TextbookExample, these cases name just the lines that matter to them; other lines, and
// the order of the lines, are left open.
struct WorkingRow {
    const char* name;
    Inputs inputs;
    std::vector<const char*> lines;  // lines the working must hold
};

class SolverWorkingTest : public ::testing::TestWithParam<WorkingRow> {};

// ASSERT stops an unsolved case here with its message; otherwise each expected line would be
// reported missing from an empty working.
TEST_P(SolverWorkingTest, HoldsTheLines) {
    const WorkingRow& row = GetParam();
    const Outcome out = Compute(row.inputs, kSlovak);
    ASSERT_TRUE(out.solved) << out.message;
    // Both the working and the wanted line are wrapped in newlines, so a match must be a complete
    // line, and the first and last lines can match too. A mere part of a longer line does not
    // pass.
    for (const char* line : row.lines)
        EXPECT_NE(("\n" + out.working + "\n").find("\n" + std::string(line) + "\n"), std::string::npos)
            << "missing: " << line << "\nin:\n" << out.working;
}

// The deposit is rounded to cents and the sum worked out again from it, which can miss the goal:
// 133,33·36 + 200 = 4999,88 for a goal of 5000. For the count, the logarithm gives 4,0000037,
// which must go up to 5, and the line proves it by showing S₅ at or above the goal and S₄ below
// it. At rate 0, log r is 0 and cannot be a divisor, so the working has to find n another way:
// (3850 − 250)/100 = 36.
INSTANTIATE_TEST_SUITE_P(
    EachUnknown, SolverWorkingTest,
    ::testing::Values(
        WorkingRow{"deposit",
                   Make(Sought::Deposit, "", "0", kStart, "3", "0", kYear, "4", "2154,57"),
                   {"Vklady na začiatku obdobia (predlehotné): S = a·r·(rⁿ − 1)/(r − 1), odtiaľ a = (S − P·rⁿ)·(r − "
                    "1)/(r·(rⁿ − 1))",
                    "a = (S − P·rⁿ)·(r − 1)/(r·(rⁿ − 1)) = (2154,57 − 0·1,12550881)·0,03/(1,03·(1,12550881 − 1)) = "
                    "500,000486176 €",
                    "Vklad zaokrúhlený na centy: a = 500,00 €, s ním S = 2154,57 €"}},
        WorkingRow{"deposit_rate0",
                   Make(Sought::Deposit, "", "200", kEnd, "0", "19", kMonth, "36", "5000"),
                   {"a = (S − P)/n = (5000 − 200)/36 = 133,333333333 €",
                    "Vklad zaokrúhlený na centy: a = 133,33 €, s ním S = 4999,88 €"}},
        WorkingRow{"count",
                   Make(Sought::Count, "500", "0", kStart, "3", "0", kYear, "", "2154,57"),
                   {"rⁿ = (S·i + a·r)/(P·i + a·r) = 1,125508932039",
                    "n = log(rⁿ)/log r = log 1,125508932039/log 1,03 = 4,00000366828",
                    "Najmenší počet období: n = 5: S₅ = 2734,20494215 € ≥ 2154,57 €, S₄ = 2154,567905 € < 2154,57 €"}},
        WorkingRow{"count_rate0",
                   Make(Sought::Count, "100", "250", kEnd, "0", "19", kMonth, "", "3850"),
                   {"Logaritmický tvar tu neexistuje; n som našiel skúšaním po polovičkách.",
                    "Najmenší počet období: n = 36: S₃₆ = 3850 € ≥ 3850 €, S₃₅ = 3750 € < 3850 €"}},
        WorkingRow{"rate",
                   Make(Sought::Rate, "500", "0", kStart, "", "0", kYear, "4", "2154,57"),
                   {"p hľadám polením intervalu od -99 % do 1000 % (S rastie s p): p = 3,00003947761 %",
                    "V poli zaokrúhlené na 2 desatinné miesta."}},
        WorkingRow{"amount_rate0",
                   Make(Sought::Amount, "100", "250", kWindow, "0", "19", kMonth, "36", ""),
                   {"i = 0: úroky nepribúdajú, S = P + a·(n + 1) = 250 + 100·37 = 3950,00 €"}}),
    testing_support::RowName());

// ---------------------------------------------------------------- the working in plain notation

struct PlainRow {
    const char* name;
    // The text as a working writes it, with Unicode superscripts, subscripts and signs.
    const char* working;
    // The same text as it must read in plain notation.
    const char* plain;
};

class PlainNotationTest : public ::testing::TestWithParam<PlainRow> {};

// PlainNotation takes a text and returns a text, so these cases need neither Inputs nor Compute
// and can try runs of scripts that no working above contains.
TEST_P(PlainNotationTest, WritesScriptsAsOnAKeyboard) {
    EXPECT_EQ(PlainNotation(GetParam().working), GetParam().plain);
}

// A superscript run of digits or a single letter follows a bare ^, but n+1 needs brackets: "r^n+1"
// would read as r^n plus 1. Subscripts are bracketed even for one digit. The superscripts ¹, ² and
// ³ lie in Latin-1 and take two UTF-8 bytes, the other digits lie in another block and take three,
// so r¹⁰⁰⁰⁰⁰ checks that a change of block does not split a run. A superscript next to a subscript
// does end the run: r⁶S₆ gives "r^6S(6)". The middle dot and the Slovak letters stay.
INSTANTIATE_TEST_SUITE_P(
    Runs, PlainNotationTest,
    ::testing::Values(
        PlainRow{"letter", "rⁿ", "r^n"},
        PlainRow{"digit", "r⁴", "r^4"},
        PlainRow{"digits", "1,00405⁶⁰", "1,00405^60"},
        PlainRow{"latin1_digits", "1,03¹²³", "1,03^123"},
        PlainRow{"letter_and_sign", "rⁿ⁺¹", "r^(n+1)"},
        PlainRow{"digits_of_both_blocks", "r¹⁰⁰⁰⁰⁰", "r^100000"},
        PlainRow{"subscript", "S₂₈", "S(28)"},
        PlainRow{"one_subscript", "S₅", "S(5)"},
        PlainRow{"signs", "(100 − 19)/100; S₅ ≥ 2154,57 €", "(100 - 19)/100; S(5) >= 2154,57 €"},
        PlainRow{"runs_end_at_other_text", "rⁿ = 1,00405⁶¹·(rⁿ⁺¹ − 1)", "r^n = 1,00405^61·(r^(n+1) - 1)"},
        PlainRow{"superscript_then_subscript", "r⁶S₆", "r^6S(6)"},
        PlainRow{"slovak_text_stays", "Najmenší počet období: n = 5", "Najmenší počet období: n = 5"},
        PlainRow{"empty", "", ""},
        PlainRow{"formula",
                 "Vklady na začiatku obdobia (predlehotné): S = a·r·(rⁿ − 1)/(r − 1)",
                 "Vklady na začiatku obdobia (predlehotné): S = a·r·(r^n - 1)/(r - 1)"}),
    testing_support::RowName());

// A working's characters, each as its UTF-8 bytes.
std::vector<std::string> CharactersOf(std::string_view text) {
    std::vector<std::string> characters;
    // In UTF-8 a byte of the form 10xxxxxx continues a character, and any other byte starts one.
    // "rⁿ" is the bytes 72 E2 81 BF and comes out as two strings, of one and three bytes. A
    // continuation byte at the very start has nothing to join and becomes an entry of its own, so
    // back() is not called on an empty vector.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !characters.empty())
            characters.back() += c;
        else
            characters.emplace_back(1, c);
    return characters;
}

// Every character of every kind of working is plain ASCII, a Slovak letter or
// sign of the Central European code page (which every Windows font for Slovak
// draws), or one of kWorkingSymbols; in plain notation none of those is left.
// A new sign in the working that a font may lack fails here until it is listed.
TEST(SolverWorking, EveryCharacterBeyondTheCodePageIsListedAndHasAPlainForm) {
    // Searched with find for a character's complete UTF-8 bytes; as these begin with a lead byte,
    // a hit cannot start in the middle of another character. The no-break space is written as an
    // escape because it would be invisible here.
    const std::string codePage = "áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ€·„“…\u00A0";
    // Chosen to reach the different forms of the working: each unknown, the three timings, rate 0,
    // an opening deposit, and a six-digit count for long runs of scripts. A new form of working is
    // checked here only once a problem that produces it is added.
    const std::vector<Inputs> problems = {
        Make(Sought::Amount, "500", "0", kStart, "3", "0", kYear, "4", ""),
        Make(Sought::Amount, "200", "500", kEnd, "4", "15", kQuarter, "40", ""),
        Make(Sought::Amount, "113,4", "100", kWindow, "1", "19", kHalfYear, "60", ""),
        Make(Sought::Amount, "113,4", "0", kWindow, "0", "19", kHalfYear, "60", ""),
        Make(Sought::Deposit, "", "1000", kEnd, "3", "19", kYear, "5", "10000"),
        Make(Sought::Deposit, "", "0", kWindow, "1", "19", kHalfYear, "60", "7828,93"),
        Make(Sought::Deposit, "", "200", kEnd, "0", "19", kMonth, "36", "5000"),
        Make(Sought::Count, "500", "0", kStart, "3", "0", kYear, "", "2154,57"),
        Make(Sought::Count, "113,4", "0", kWindow, "1", "19", kHalfYear, "", "7828,93"),
        Make(Sought::Count, "100", "250", kEnd, "0", "19", kMonth, "", "3850"),
        Make(Sought::Count, "1", "0", kEnd, "0,01", "19", kMonth, "", "142819"),
        Make(Sought::Rate, "50", "0", kStart, "", "15", kMonth, "120", "7000"),
        Make(Sought::Rate, "100", "0", kEnd, "", "19", kYear, "10", "930,16"),
    };
    // The glyph must equal the whole character; a sign that merely shares some bytes with a listed
    // one does not pass.
    const auto listed = [](const std::string& character) {
        return std::ranges::any_of(kWorkingSymbols, [&](const WorkingSymbol& s) { return s.glyph == character; });
    };
    for (const Inputs& problem : problems) {
        const Outcome out = Compute(problem, kSlovak);
        // Stops the test at a problem that no longer solves, since its empty working would pass
        // the character checks below without testing anything.
        ASSERT_TRUE(out.solved) << out.message;
        SCOPED_TRACE(out.working);
        // A string of one byte counts as ASCII and passes at once; the longer ones must be in the
        // code page or in kWorkingSymbols.
        for (const std::string& character : CharactersOf(out.working))
            EXPECT_TRUE(character.size() == 1 || codePage.find(character) != std::string::npos || listed(character))
                << "not listed: " << character;
        // The same check without the list of symbols: a sign added to kWorkingSymbols but left
        // unchanged by PlainNotation passes above and fails here. Characters of the code page,
        // such as € and the middle dot, may remain.
        const std::string plain = PlainNotation(out.working);
        for (const std::string& character : CharactersOf(plain))
            EXPECT_TRUE(character.size() == 1 || codePage.find(character) != std::string::npos)
                << "left in plain notation: " << character << "\n" << plain;
    }
}

}  // namespace
