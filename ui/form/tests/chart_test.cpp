// The schedule's rows as the handler keeps them, and the chart's geometry drawn
// from them: ticks, the two series reduced to pixel columns against a
// brute-force minimum and maximum, the readout, the title and the cursor.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/savings.h"
#include "form/chart.h"
#include "form/runner.h"
#include "schedule_click.h"
#include "test_support.h"

namespace {

using form::ControlId;
using form::chart::Picture;
using form::chart::Point;
using testing_support::PrintTo;

using testing_support::Click;
using testing_support::InputsView;
using testing_support::kComma;
using testing_support::kPoint;
using testing_support::Rows;
using testing_support::Typed;

// A font whose every character is 0.6 of its pixel size wide.
double Measure(std::string_view text, double pixelSize) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so leaving them out counts
    // characters, not bytes: "€" is three bytes long but adds one.
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return 0.6 * pixelSize * static_cast<double>(characters);
}

// Pixel y grows downwards while values grow upwards, so the low end sits at the plot's bottom.
// With low 0, high 8000 and a plot 400 px high, 2000 lies 100 px above the bottom. High must
// exceed low, or this divides by zero.
double ValueY(const Picture& p, double value) {
    return p.plot.Bottom() - (value - p.low) / (p.high - p.low) * p.plot.height;
}
// Period 0 would fall on the left edge and the last period falls exactly on the right one; of 60
// periods the 24th lies at 0.4 of the width. The casts come before the division, which would
// otherwise drop the fraction.
double PeriodX(const Picture& p, std::size_t n) {
    return p.plot.left + static_cast<double>(n) / static_cast<double>(p.periods) * p.plot.width;
}

// The result refers into the picture, so the picture must outlive it.
const form::chart::Polyline& Series(const Picture& p, form::chart::Ink ink) {
    for (const auto& line : p.polylines)
        if (line.ink == ink) return line;
    // Throwing fails the calling test with a reason, where falling off the end would hand back an
    // invalid reference.
    throw std::runtime_error("no such series");
}

// The whole text must match, not a part of it, so a short label such as "60" is not found inside a
// longer sentence.
bool HasText(const Picture& p, const std::string& text) {
    return std::any_of(p.texts.begin(), p.texts.end(), [&](const auto& t) { return t.text == text; });
}

// ---------------------------------------------------------------- the rows

TEST(ScheduleRows, HoldTheLastClicksBalancesAndTypedInputs) {
    InputsView view;
    const form::ScheduleRows rows = Click(view, {});
    ASSERT_EQ(rows.Periods(), 60u);
    EXPECT_EQ(rows.deposit, 113.4);
    EXPECT_EQ(rows.totals, 3);
    EXPECT_EQ(rows.typed.deposit, "113,4");
    EXPECT_EQ(rows.typed.period, "polrok");
    EXPECT_EQ(core::ScheduleAmount(rows.balances.back(), kComma), "7828,93");
    // The first deposit is in place before period 1, so n periods carry n + 1 deposits: 61 times
    // 113,40 is 6917,40, and the interest is what remains of 7828,93.
    EXPECT_EQ(form::PeriodReadout(rows, 60), "Po 60. období: našetrená suma 7828,93 €, vložená suma 6917,40 €, úroky 911,53 €");

    // A click on "=" leaves them; the next click on "Prepočítaj" replaces them.
    (void)form::RunHandler(&form::Button2Click, view, kComma);
    EXPECT_EQ(view.Schedule().Periods(), 60u);
    EXPECT_EQ(Click(view, {.count = "2"}).Periods(), 2u);
}

// Each failing click follows a good one on the same view, so empty rows show that the failure
// cleared the earlier ones and not that none were ever kept.
TEST(ScheduleRows, AfterAWarningOrAnEarlyErrorAreEmpty) {
    InputsView view;
    Click(view, {});
    EXPECT_TRUE(Click(view, {.count = "0"}).Empty());
    Click(view, {});
    EXPECT_TRUE(Click(view, {.rate = "0"}).Empty());  // 0/0 before the first line
    Click(view, {});
    // The comma is the decimal sign here, so a deposit typed with a point cannot be read as a
    // number.
    EXPECT_TRUE(Click(view, {.deposit = "113.4"}).Empty());
}

TEST(ScheduleRows, RowsWrittenBeforeAnErrorStay) {
    InputsView view;
    // At 1000 % a year the balance is multiplied by 9.1 each period before the next deposit is
    // added, so from 1e300 it passes the largest double, about 1.8e308, in the ninth period, long
    // before the hundredth.
    const form::ScheduleRows rows = Click(view, {.deposit = "1e300", .rate = "1000", .period = "rok", .count = "100"});
    ASSERT_FALSE(rows.Empty());
    EXPECT_LT(rows.Periods(), 100u);
    // The error came among the period lines, so not one of the three summary lines was reached.
    EXPECT_EQ(rows.totals, 0);
    // The total deposited overflows on its own: the balance's total line was written, the other two not.
    EXPECT_EQ(Click(view, {.deposit = "1e308", .rate = "-100", .period = "rok", .count = "1"}).totals, 1);
}

TEST(ScheduleRows, KeepAtMostSixteenBytesPerPeriod) {
    const form::ScheduleRows rows = Rows({.count = "100000"});
    ASSERT_EQ(rows.Periods(), 100000u);
    // Capacity is measured instead of size, so the slack a growing vector leaves behind counts
    // too. For 100000 periods the limit is 1,600,000 bytes.
    EXPECT_LE(rows.balances.capacity() * sizeof(rows.balances[0]), 16u * rows.Periods());
}

struct ReadoutCase {
    const char* name;
    Typed typed;
    // These settings rule both how the typed deposit is read and how the amounts are written, so a
    // row with kPoint must type its deposit with a point.
    core::FormatSettings settings;
    // Counted from 1, and no larger than the number of periods the typed count yields.
    std::size_t period;
    std::string readout;
};

// The deposited sum is easy to check by hand: after period 24 there are 25 deposits, 25 × 113,40 =
// 2835,00, and 2977,16 less that leaves 142,16 of interest.
const ReadoutCase kReadouts[] = {
    {"defaults_period_24", {}, kComma, 24,
     "Po 24. období: našetrená suma 2977,16 €, vložená suma 2835,00 €, úroky 142,16 €"},
    {"one_period", {.count = "1"}, kComma, 1, "Po 1. období: našetrená suma 227,26 €, vložená suma 226,80 €, úroky 0,46 €"},
    {"point_locale", {.deposit = "113.4"}, kPoint, 60,
     "Po 60. období: našetrená suma 7828.93 €, vložená suma 6917.40 €, úroky 911.53 €"},
    {"negative_deposit", {.deposit = "-50", .period = "rok", .count = "2"}, kComma, 2,
     "Po 2. období: našetrená suma -151,22 €, vložená suma -150,00 €, úroky -1,22 €"},
    {"exponent_form", {.deposit = "1e40", .period = "rok", .count = "1"}, kComma, 1,
     "Po 1. období: našetrená suma 2,00810000000000E+040 €, vložená suma 2,00000000000000E+040 €, "
     "úroky 8,10000000000009E+037 €"},
};

class Readouts : public testing::TestWithParam<ReadoutCase> {};

TEST_P(Readouts, WriteTheAmountsAsTheScheduleDoes) {
    const ReadoutCase& c = GetParam();
    const form::ScheduleRows rows = Rows(c.typed, c.settings);
    // Stops the test before it asks for the readout of a period that has no row.
    ASSERT_GE(rows.Periods(), c.period);
    EXPECT_EQ(form::PeriodReadout(rows, c.period), c.readout);
}

// What the schedule could not write either is shown as the error it raises.
TEST(Readout, OfAnAmountBeyondTheDoubleRangeIsTheOverflowError) {
    // A yearly rate of -100 % takes 0.81 of the balance, so 1e308 shrinks to 0.19e308 and the
    // second deposit makes it 1.19e308, which still fits a double. The two deposits together,
    // 2e308, do not, while the interest of -8.1e307 does. Only the middle amount therefore turns
    // into the error text.
    const form::ScheduleRows rows = Rows({.deposit = "1e308", .rate = "-100", .period = "rok", .count = "1"});
    ASSERT_EQ(rows.Periods(), 1u);
    EXPECT_EQ(form::PeriodReadout(rows, 1), "Po 1. období: našetrená suma " +
                                                core::ScheduleAmount(rows.balances[0], kComma) +
                                                " €, vložená suma Floating point overflow, úroky -8,10000000000000E+307 €");
}

// GoogleTest applies an instantiation to every TEST_P of the suite, so the one defined below it
// runs over the same rows.
INSTANTIATE_TEST_SUITE_P(Chart, Readouts, testing::ValuesIn(kReadouts), testing_support::RowName());

// The last period's readout carries the very amounts of Memo1's last period line
// and its three summary lines.
TEST_P(Readouts, OfTheLastPeriodAgreesWithTheSummaryLines) {
    const ReadoutCase& c = GetParam();
    InputsView view;
    const form::ScheduleRows rows = Click(view, c.typed, c.settings);
    // One line per period and three totals. The indices below rely on this count, so a row whose
    // schedule stops with an error does not belong in the table.
    ASSERT_EQ(view.memo1.size(), rows.Periods() + 3);
    // Takes what follows the last ": ", so an earlier colon in the line does no harm. The euro
    // sign comes along with the number, which is why the expected readout below adds none of its
    // own.
    const auto amount = [&](std::size_t line) {
        const std::string& text = view.memo1[line];
        const std::size_t colon = text.rfind(": ");
        return text.substr(colon + 2);
    };
    const std::size_t n = rows.Periods();
    // Line n - 1 is the last period's, counted from 0; lines n, n + 1 and n + 2 are the balance,
    // the deposited sum and the interest.
    EXPECT_EQ(amount(n - 1), amount(n));
    EXPECT_EQ(form::PeriodReadout(rows, n), "Po " + std::to_string(n) + ". období: našetrená suma " + amount(n) +
                                                ", vložená suma " + amount(n + 1) + ", úroky " + amount(n + 2));
}

// ---------------------------------------------------------------- ticks

struct TickCase {
    const char* name;
    double low;
    double high;
    // A target and not an exact count: asked for 3, the axis to 150000 gets four labels, and asked
    // for 5, the one to 2.4e7 gets six.
    std::size_t wanted;
    core::FormatSettings settings;
    std::vector<std::string> labels;
    // The multiple the labels are counted in: under "tis. €" a label of 50 stands for 50 000 €.
    const char* unit;
};

// The ends are rounded outwards to whole steps: 7828.93 with a step of 2000 ends at 8000. Beyond
// billions the unit is a power of ten whose exponent divides by three: 2.0081e40 ends at 3e40,
// which is 30 in units of 10^39.
const TickCase kTicks[] = {
    {"defaults_thousands", 0, 7828.93, 5, kComma, {"0", "2000", "4000", "6000", "8000"}, "€"},
    {"step_of_one_has_no_decimals", 0, 4.2, 5, kComma, {"0", "1", "2", "3", "4", "5"}, "€"},
    {"tenths_with_a_comma", 0, 0.93, 5, kComma, {"0,0", "0,2", "0,4", "0,6", "0,8", "1,0"}, "€"},
    {"tenths_with_a_point", 0, 0.93, 5, kPoint, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}, "€"},
    {"hundredths", 0, 0.1, 5, kComma, {"0,00", "0,02", "0,04", "0,06", "0,08", "0,10"}, "€"},
    {"negative_values", -151.22, 0, 4, kComma, {"-200", "-150", "-100", "-50", "0"}, "€"},
    {"all_zero_gets_the_unit_range", 0, 0, 5, kComma, {"0,0", "0,2", "0,4", "0,6", "0,8", "1,0"}, "€"},
    // Four integer digits at most: an axis that ends at 10 000 counts in thousands.
    {"ending_at_ten_thousand", 0, 9500, 5, kComma, {"0", "2", "4", "6", "8", "10"}, "tis. €"},
    {"thousands_no_grouping", 0, 150000, 3, kComma, {"0", "50", "100", "150"}, "tis. €"},
    {"half_thousands_with_a_decimal", 10000, 12000, 4, kComma, {"10,0", "10,5", "11,0", "11,5", "12,0"}, "tis. €"},
    {"millions", 0, 2.4e7, 5, kComma, {"0", "5", "10", "15", "20", "25"}, "mil. €"},
    {"negative_millions", -2.4e7, 0, 5, kComma, {"-25", "-20", "-15", "-10", "-5", "0"}, "mil. €"},
    {"billions", 0, 3e10, 3, kComma, {"0", "10", "20", "30"}, "mld. €"},
    // Where the axis wrote "20000000000000" (5000 periods of the defaults).
    {"beyond_billions_a_power_of_ten", 0, 2e13, 4, kComma, {"0", "5", "10", "15", "20"}, "10^12 €"},
    // Where it wrote "1,00000000000000E+040" and the like.
    {"exponent_form", 0, 2.0081e40, 4, kComma, {"0", "10", "20", "30"}, "10^39 €"},
};

class ValueTicks : public testing::TestWithParam<TickCase> {};

TEST_P(ValueTicks, AreRoundStepsWrittenInTheLocale) {
    const TickCase& c = GetParam();
    const form::chart::Ticks ticks = form::chart::ValueTicks(c.low, c.high, c.wanted, c.settings);
    EXPECT_EQ(ticks.labels, c.labels);
    EXPECT_EQ(ticks.unit, c.unit);
    // The axis may reach past the data but never stop short of it, or the series would leave the
    // plot.
    EXPECT_LE(ticks.low, c.low);
    EXPECT_GE(ticks.high, c.high);
    // The step is 1, 2 or 5 times a power of ten.
    const double mantissa = ticks.step / std::pow(10.0, std::floor(std::log10(ticks.step) + 1e-9));
    // The logarithm and the power both round, so the comparison allows 1e-9. The same amount added
    // before the floor keeps a step such as 1000 from slipping into the decade below and showing a
    // mantissa of 10.
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9)
        << ticks.step;
}

INSTANTIATE_TEST_SUITE_P(Chart, ValueTicks, testing::ValuesIn(kTicks), testing_support::RowName());

TEST(ValueTicksAtTheDoubleRange, StayFinite) {
    // Each end fits a double but their distance, 3.4e308, does not, so a plain high minus low
    // would be infinite.
    const form::chart::Ticks ticks = form::chart::ValueTicks(-1.7e308, 1.7e308, 5, kComma);
    EXPECT_TRUE(std::isfinite(ticks.low) && std::isfinite(ticks.high));
    EXPECT_LE(ticks.low, -1.7e308);
    EXPECT_GE(ticks.high, 1.7e308);
    EXPECT_FALSE(ticks.values.empty());
    for (const double v : ticks.values) EXPECT_TRUE(std::isfinite(v));
    // The labels are -1e308, 0 and 1e308. The next steps outwards, ±2e308, are beyond a double, so
    // here the outer ticks lie inside the axis's ends.
    EXPECT_EQ(ticks.labels, (std::vector<std::string>{"-100", "0", "100"}));
    EXPECT_EQ(ticks.unit, "10^306 €");
}

// ---------------------------------------------------------------- the picture

struct PictureCase {
    const char* name;
    Typed typed;
    double width;
    double height;
};

// The rows cover both sides of the reduction: 60 periods on a wide area leave columns without a
// period, while 100000 put over a hundred into each. The oscillating row multiplies the balance by
// 1 - 2.43 = -1.43 each period and reaches about 1e295 after 1900, still a finite double.
const PictureCase kPictures[] = {
    {"defaults", {}, 800, 500},
    {"defaults_maximised", {}, 1920, 1040},
    {"one_period", {.count = "1"}, 800, 500},
    {"a_thousand_periods_in_a_small_window", {.period = "mesiac", .count = "1000"}, 320, 200},
    {"hundred_thousand_periods", {.count = "100000"}, 800, 500},
    {"hundred_thousand_monthly_periods_maximised", {.period = "mesiac", .count = "100000"}, 1920, 1040},
    {"negative_deposit", {.deposit = "-50", .period = "rok", .count = "40"}, 800, 500},
    {"negative_rate", {.rate = "-5", .count = "5000"}, 800, 500},
    {"deposit_zero", {.deposit = "0"}, 800, 500},
    // A rate below -100 / 0.81 % makes 1 + q negative: the balance swings from sign to
    // sign, growing, so a column's first and last values are not its extremes.
    {"oscillating_balance", {.deposit = "1", .rate = "-300", .period = "rok", .count = "1900"}, 320, 200},
    {"exponent_form", {.deposit = "1e40", .rate = "30", .period = "rok", .count = "300"}, 800, 500},
};

class Pictures : public testing::TestWithParam<PictureCase> {};

// Each series' points, grouped by pixel column, hold the smallest and largest
// value of the periods in that column, found here by brute force, and its last
// point is the last period's value.
TEST_P(Pictures, SeriesKeepEachColumnsExtremesAndEndAtTheLastPeriod) {
    const PictureCase& c = GetParam();
    const form::ScheduleRows rows = Rows(c.typed);
    ASSERT_FALSE(rows.Empty());
    const Picture p = form::chart::Layout(rows, c.width, c.height, Measure);
    ASSERT_EQ(p.periods, rows.Periods());
    ASSERT_GT(p.plot.width, 0);
    // ValueY divides by this difference, so it has to be positive even when both series are flat,
    // as with a deposit of zero.
    ASSERT_GT(p.high, p.low);
    const auto columns = static_cast<std::size_t>(p.plot.width);
    // The last period lies on the right edge, one past the last column: in a plot 700 px wide its
    // offset of 700 would give column 700, and the minimum puts it into 699.
    const auto columnOf = [&](double x) { return std::min(columns - 1, static_cast<std::size_t>(x - p.plot.left)); };

    for (const auto ink : {form::chart::Ink::Balance, form::chart::Ink::Deposited}) {
        SCOPED_TRACE(ink == form::chart::Ink::Balance ? "balance" : "deposited");
        // Periods count from 1 and the balances from 0. The deposited sum is not read from a
        // stored row but worked out for the period asked for.
        const auto value = [&](std::size_t n) {
            return ink == form::chart::Ink::Balance ? rows.balances[n - 1] : form::DepositedForDrawing(rows, n);
        };
        const std::vector<Point>& points = Series(p, ink).points;
        ASSERT_GE(points.size(), 2u);
        // Four points a column and one more at most: 700 columns allow 2801 points, however many
        // thousand periods the schedule has.
        EXPECT_LE(points.size(), std::max<std::size_t>(4 * columns, 2 * columns + 1) + 1);
        // Pixels, in proportion to the plot: 0.0004 px for one 400 px high. Comparing values
        // instead would need a tolerance for amounts from cents up to 1e295.
        const double tolerance = 1e-6 * p.plot.height;
        EXPECT_DOUBLE_EQ(points.back().x, p.plot.Right());
        EXPECT_NEAR(points.back().y, ValueY(p, value(rows.Periods())), tolerance);

        std::map<std::size_t, std::pair<double, double>> expected;  // column: lowest and highest y
        for (std::size_t n = 1; n <= rows.Periods(); ++n) {
            const double y = ValueY(p, value(n));
            // The first period in a column sets both ends of its range. For later ones try_emplace
            // leaves the entry as it is and reports it as not fresh, and the next line widens it.
            auto [it, fresh] = expected.try_emplace(columnOf(PeriodX(p, n)), y, y);
            if (!fresh) it->second = {std::min(it->second.first, y), std::max(it->second.second, y)};
        }
        std::map<std::size_t, std::pair<double, double>> drawn;
        for (const Point& point : points) {
            // That stroke's starting point stands for no period, so counting it would add a column
            // the brute force never saw.
            if (rows.Periods() == 1 && &point == &points.front()) continue;  // a lone period's level stroke
            auto [it, fresh] = drawn.try_emplace(columnOf(point.x), point.y, point.y);
            if (!fresh) it->second = {std::min(it->second.first, point.y), std::max(it->second.second, point.y)};
        }
        // Equal counts, together with a successful lookup of each expected column below, prove
        // that both maps hold the same columns; at() throws for a missing one.
        ASSERT_EQ(drawn.size(), expected.size());
        for (const auto& [column, range] : expected) {
            SCOPED_TRACE(column);
            EXPECT_NEAR(drawn.at(column).first, range.first, tolerance);
            EXPECT_NEAR(drawn.at(column).second, range.second, tolerance);
        }
        // Every point lies in the plot.
        for (const Point& point : points) {
            EXPECT_GE(point.y, p.plot.top - tolerance);
            EXPECT_LE(point.y, p.plot.Bottom() + tolerance);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Chart, Pictures, testing::ValuesIn(kPictures), testing_support::RowName());

TEST(Picture, ShowsTheTitleLegendAxisNamesAndTheChosenPeriodsReadout) {
    const form::ScheduleRows rows = Rows({});
    // The last argument is the chosen period. Among the expected texts, "8000" is the topmost
    // value label and "60" the last period's number.
    const Picture p = form::chart::Layout(rows, 800, 500, Measure, 24);
    for (const char* text : {"Sporenie: vklad 113,4 €, 1 % ročne, polrok, 60 období", "Našetrená suma", "Vložená suma",
                             "Úroky", "€", "obdobie", "8000", "60",
                             "Po 24. období: našetrená suma 2977,16 €, vložená suma 2835,00 €, úroky 142,16 €"})
        EXPECT_TRUE(HasText(p, text)) << text;
    // Without a chosen period there is no readout.
    const Picture plain = form::chart::Layout(rows, 800, 500, Measure);
    // Choosing a period adds exactly one text, the readout, and takes none away.
    EXPECT_EQ(plain.texts.size() + 1, p.texts.size());
    // The series differ by stroke as well as by colour.
    EXPECT_NE(Series(p, form::chart::Ink::Balance).stroke, Series(p, form::chart::Ink::Deposited).stroke);
}

// Long schedules: the value labels stay short in their unit, while the readout
// writes the chosen period's amounts in full, as the schedule does.
struct LargeAmountsCase {
    const char* name;
    Typed typed;
    const char* unit;
    const char* readout;
};

// The first balance, about 1.68e13, is 16.8 in units of 10^12; the second, 9.6e179, is about 961
// in units of 10^177. In the second row balance and interest read the same, because fifteen digits
// cannot show the eleven million deposited.
const LargeAmountsCase kLargeAmounts[] = {
    {"five_thousand_periods", {.count = "5000"}, "10^12 €",
     "Po 5000. období: našetrená suma 16811860577068,50 €, vložená suma 567113,40 €, úroky 16811860009955,10 €"},
    {"hundred_thousand_periods", {.count = "100000"}, "10^177 €",
     "Po 100000. období: našetrená suma 9,61527132160668E+179 €, vložená suma 11340113,40 €, "
     "úroky 9,61527132160668E+179 €"},
};

class LargeAmounts : public testing::TestWithParam<LargeAmountsCase> {};

TEST_P(LargeAmounts, CountTheValueAxisInAUnitAndKeepTheReadoutExact) {
    const form::ScheduleRows rows = Rows(GetParam().typed);
    // The last period is chosen because its amounts are the longest to write in full.
    const Picture p = form::chart::Layout(rows, 800, 500, Measure, rows.Periods());
    std::vector<std::string> labels;
    // The value labels are known only by their look, aligned at their end and not bold. Another
    // text drawn that way would be taken for a label and have to pass the length check.
    for (const auto& t : p.texts)
        if (t.align == form::chart::Align::End && !t.bold) labels.push_back(t.text);
    // Without this an empty list would pass the loop below unnoticed.
    ASSERT_GE(labels.size(), 3u);
    // The size is in bytes, which equals characters for labels made of digits, a comma and a minus
    // sign.
    for (const std::string& label : labels) EXPECT_LE(label.size(), 5u) << label;
    EXPECT_TRUE(HasText(p, GetParam().unit)) << GetParam().unit;
    EXPECT_TRUE(HasText(p, GetParam().readout)) << form::PeriodReadout(rows, rows.Periods());
}

INSTANTIATE_TEST_SUITE_P(Chart, LargeAmounts, testing::ValuesIn(kLargeAmounts), testing_support::RowName());

TEST(Picture, TitleQuotesTheInputsAsTyped) {
    // The title takes the text and not the number read from it: the leading space stays, giving
    // two spaces after "vklad", and "1e0" does not become 1.
    EXPECT_EQ(form::chart::Title({" 113,4", "1e0", "polrok", "$3C"}), "Sporenie: vklad  113,4 €, 1e0 % ročne, polrok, $3C období");
}

struct TitleCase {
    const char* name;
    std::string typed;  // each of the four inputs
    std::string shown;
};

class TitleInput : public testing::TestWithParam<TitleCase> {};

// Each input as the title shows it: no control to pass for a digit's gap or to
// reorder it, at most 40 characters, the reading's end at a NUL.
TEST_P(TitleInput, ShowsItShortenedWithoutControls) {
    const std::string& typed = GetParam().typed;
    const std::string& shown = GetParam().shown;
    // The same text goes into all four inputs, so a rule applied to only some of them would fail
    // here.
    EXPECT_EQ(form::chart::Title({typed, typed, typed, typed}),
              "Sporenie: vklad " + shown + " €, " + shown + " % ročne, " + shown + ", " + shown + " období");
}

// Repeats a whole string because a letter like "š" takes two bytes, which std::string's own
// repeating constructor, given a single char, cannot do.
std::string Times(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

// Exactly the limit. One letter more and the title keeps 39 and adds "…", so the result is again
// 40 characters long.
const std::string kFortyLetters(40, 'a');
const std::string kMegabyte = "1" + std::string(1'000'000, 'a');

// Two literals are split on purpose: joined, "\x7F" would take the following 0 into its escape,
// and "\0" would take further octal digits. The text with the NUL also gives its length, 9 bytes
// of which U+202E takes three, since otherwise the string would end at the NUL. Controls are
// dropped before the counting, so a hundred line feeds leave room for all forty letters.
INSTANTIATE_TEST_SUITE_P(
    Picture, TitleInput,
    testing::Values(TitleCase{"Forty", kFortyLetters, kFortyLetters},
                    TitleCase{"FortyOne", kFortyLetters + "b", std::string(39, 'a') + "…"},
                    TitleCase{"FortyLettersOfTwoBytes", Times("š", 40), Times("š", 40)},
                    TitleCase{"FortyOneLettersOfTwoBytes", Times("š", 41), Times("š", 39) + "…"},
                    TitleCase{"AMegabyte", kMegabyte, "1" + std::string(38, 'a') + "…"},
                    TitleCase{"ControlsAfterANumber", "1" + std::string(200'000, '\x01'), "1"},
                    TitleCase{"ControlsAmongDigits", "1\t00\x7F" "0", "1000"},
                    TitleCase{"BidirectionalControls", "\u202E1\u2066,5\u2069\u200F\u061C", "1,5"},
                    TitleCase{"ANulEndsIt", std::string("1\0" "000\u202E9", 9), "1"},
                    TitleCase{"ControlsDoNotCount", std::string(100, '\n') + kFortyLetters, kFortyLetters},
                    TitleCase{"OtherCharactersStay", "\u00A0\u200B1€", "\u00A0\u200B1€"}),
    testing_support::RowName());

TEST(Picture, WithNoRowsSaysThereIsNothingToShow) {
    // Three ways to end without rows: no periods asked for, a division of zero by zero, and a
    // deposit that is not a number.
    for (const Typed& typed : {Typed{.count = "0"}, Typed{.rate = "0"}, Typed{.deposit = "x"}}) {
        const Picture p = form::chart::Layout(Rows(typed), 800, 500, Measure);
        ASSERT_EQ(p.texts.size(), 1u);
        EXPECT_EQ(p.texts.front().text, "Zatiaľ nie je čo zobraziť: najprv stlačte Prepočítaj.");
        EXPECT_TRUE(p.polylines.empty());
        EXPECT_EQ(form::chart::Description(Rows(typed)), p.texts.front().text);
    }
}

TEST(Picture, TextGrowsWithTheArea) {
    const form::ScheduleRows rows = Rows({});
    EXPECT_EQ(form::chart::Layout(rows, 300, 200, Measure).textSize, 12);
    EXPECT_GE(form::chart::Layout(rows, 1920, 1040, Measure).textSize, 24);  // a maximised window on a projector
}

// With no period chosen, the description speaks of the last one: it is that period's readout
// closed with a full stop.
TEST(Picture, DescriptionGivesTheLastPeriodsAmounts) {
    EXPECT_EQ(form::chart::Description(Rows({})),
              "Našetrená a vložená suma po každom z 60 období. "
              "Po 60. období: našetrená suma 7828,93 €, vložená suma 6917,40 €, úroky 911,53 €.");
}

TEST(Picture, PointerPicksTheNearestPeriod) {
    const Picture p = form::chart::Layout(Rows({}), 800, 500, Measure);
    // Periods here lie several pixels apart, so one pixel to the right of the 24th is still
    // nearest to it.
    EXPECT_EQ(form::chart::PeriodAt(p, PeriodX(p, 24) + 1), 24u);
    // Left of the plot the answer is the first period and not 0, which has no row; far to the
    // right it is the last.
    EXPECT_EQ(form::chart::PeriodAt(p, 0), 1u);
    EXPECT_EQ(form::chart::PeriodAt(p, 10000), 60u);
    // Without periods there is nothing to pick wherever the pointer is, so the result is empty and
    // not a clamped number.
    EXPECT_EQ(form::chart::PeriodAt(form::chart::Layout(Rows({.count = "0"}), 800, 500, Measure), 400), std::nullopt);
}

// Against the white background: text 4.5 : 1, the axes and the series' lines 3 : 1
// (WCAG's relative luminance and contrast ratio).
double Luminance(form::chart::Rgba c) {
    const auto linear = [](std::uint8_t v) {
        const double s = v / 255.0;
        // The sRGB curve is a straight line close to black and a power above it.
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

TEST(Colours, ContrastWithTheBackground) {
    using form::chart::Ink;
    const double background = Luminance(form::chart::Colour(Ink::Background));
    const std::pair<Ink, double> wanted[] = {
        {Ink::Text, 4.5}, {Ink::Axis, 3}, {Ink::Balance, 3}, {Ink::Deposited, 3}, {Ink::Cursor, 3}};
    for (const auto& [ink, ratio] : wanted) {
        const form::chart::Rgba c = form::chart::Colour(ink);
        // The ratio below looks at red, green and blue alone, so it holds only for an opaque
        // colour; a translucent one would blend with the background.
        EXPECT_EQ(c.a, 255);
        // The background stands on top of the fraction as the lighter colour. Against white, 1.05
        // / (L + 0.05) reaches 4.5 only for a luminance of at most 0.183, and 3 for at most 0.30.
        EXPECT_GE((background + 0.05) / (Luminance(c) + 0.05), ratio) << static_cast<int>(ink);
    }
}

struct CursorCase {
    const char* name;
    // Empty while no period is chosen; the first key press then starts from one of the ends.
    std::optional<std::size_t> from;
    form::chart::CursorKey key;
    std::size_t periods;
    std::optional<std::size_t> to;
};

using K = form::chart::CursorKey;
// A page is a tenth of the periods, 6 of 60, so 30 goes to 36 or 24. For 5 periods a tenth rounds
// down to 0 and is raised to 1, or the key would do nothing. Moves stop at the ends: 99995 and
// 10000 more give 100000. With no periods even a cursor already set is dropped.
const CursorCase kCursorMoves[] = {
    {"right_from_none_starts_at_the_first", std::nullopt, K::Right, 60, 1},
    {"left_from_none_starts_at_the_last", std::nullopt, K::Left, 60, 60},
    {"right", 23, K::Right, 60, 24},
    {"left", 24, K::Left, 60, 23},
    {"left_stops_at_the_first", 1, K::Left, 60, 1},
    {"right_stops_at_the_last", 60, K::Right, 60, 60},
    {"home", 30, K::Home, 60, 1},
    {"end", 30, K::End, 60, 60},
    {"page_down_a_tenth", 30, K::PageDown, 60, 36},
    {"page_up_a_tenth", 30, K::PageUp, 60, 24},
    {"page_down_stops_at_the_last", 99995, K::PageDown, 100000, 100000},
    {"page_of_at_least_one", 1, K::PageDown, 5, 2},
    {"no_periods", 3, K::Right, 0, std::nullopt},
};

class CursorMoves : public testing::TestWithParam<CursorCase> {};

TEST_P(CursorMoves, FollowTheKeys) {
    const CursorCase& c = GetParam();
    EXPECT_EQ(form::chart::MoveCursor(c.from, c.key, c.periods), c.to);
}

INSTANTIATE_TEST_SUITE_P(Chart, CursorMoves, testing::ValuesIn(kCursorMoves), testing_support::RowName());

}  // namespace
