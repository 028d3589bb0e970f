// The page's summary of a long schedule: which periods it keeps, never more than
// the limit and always the last; and the page count that the page's printout
// of the whole table takes, as the browsers printed it.

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "form/print_summary.h"

namespace {

using form::print::PagePrintPages;
using form::print::SummaryPeriods;
using form::print::SummaryStep;

struct SummaryCase {
    std::size_t periods;
    std::size_t limit;
    std::size_t step;
    std::vector<std::size_t> head;  // the first periods kept
    std::size_t kept;
};

const SummaryCase kSummaries[] = {
    {0, 2000, 1, {}, 0},
    {1, 2000, 1, {1}, 1},
    {2000, 2000, 1, {1, 2, 3}, 2000},
    // One past the limit: every second period and the last, an odd one.
    {2001, 2000, 2, {2, 4, 6}, 1001},
    {4000, 2000, 2, {2, 4}, 2000},
    {4001, 2000, 3, {3, 6}, 1334},
    {100000, 2000, 50, {50, 100}, 2000},
    {99999, 2000, 50, {50, 100}, 2000},
    {100001, 2000, 51, {51, 102}, 1961},
    {7, 3, 3, {3, 6, 7}, 3},
    {5, 0, 5, {5}, 1},
};

TEST(PrintSummary, KeepsEveryKthPeriodAndTheLastWithinTheLimit) {
    for (const SummaryCase& c : kSummaries) {
        SCOPED_TRACE(testing::Message() << c.periods << " periods, limit " << c.limit);
        EXPECT_EQ(SummaryStep(c.periods, c.limit), c.step);
        const std::vector<std::size_t> kept = SummaryPeriods(c.periods, c.limit);
        ASSERT_EQ(kept.size(), c.kept);
        EXPECT_LE(kept.size(), std::max<std::size_t>(c.limit, 1));
        ASSERT_GE(kept.size(), c.head.size());
        EXPECT_EQ(std::vector<std::size_t>(kept.begin(), kept.begin() + static_cast<long>(c.head.size())), c.head);
        if (c.periods == 0) continue;
        EXPECT_EQ(kept.back(), c.periods);
        for (std::size_t i = 1; i + 1 < kept.size(); ++i) EXPECT_EQ(kept[i] - kept[i - 1], c.step);
        // A smaller step would keep more than the limit.
        if (c.step > 1) {
            EXPECT_GT((c.periods + c.step - 2) / (c.step - 1), c.limit);
        }
    }
}

TEST(PrintSummary, TheWholeTablesPagesAsTheBrowserPrintedThem) {
    // Periods and the three totals, as Chromium printed them on A4.
    const struct {
        std::size_t periods;
        std::size_t pages;
    } kPrinted[] = {{0, 1}, {20, 1}, {60, 2}, {1000, 25}, {2000, 49}, {5000, 120}};
    for (const auto& printed : kPrinted) {
        SCOPED_TRACE(printed.periods);
        EXPECT_EQ(PagePrintPages(printed.periods + 3), printed.pages);
    }
}

TEST(PrintSummary, TextsCarryTheirNumbers) {
    EXPECT_EQ(form::print::SummaryTableNote(100000, 2000),
              "Tabuľka ukazuje každé 50. obdobie a posledné: 2000 z 100000 období.");
    EXPECT_EQ(form::print::SummaryHeading(100000, 2382),
              "Súhrn: celý rozpis 100000 období by mal asi 2382 strán. Všetky riadky obsahuje súbor CSV.");
    EXPECT_EQ(form::print::SummaryQuestion(100000, 2382, 2000),
              "Celý rozpis 100000 období by mal asi 2382 strán. Vytlačiť súhrn: nadpis, graf, súčty a každé 50. "
              "obdobie?");
}

}  // namespace
