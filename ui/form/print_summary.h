#pragma once
// The page's printout of a long schedule. A browser lays out and paginates the
// whole printed table at once, in time and memory that grow with its rows (and
// faster than that in some engines), so the page prints in full only up to
// kPagePrintLimit periods; beyond, it prints a summary: the heading, the chart,
// the totals and every k-th period, the table saying which periods it shows.
// The desktop programs paginate one page at a time and print every row.

#include <cstddef>
#include <string>
#include <vector>

namespace form::print {

// The largest schedule that every engine prints to PDF within about 10 s and
// 1 GB (the slowest, Firefox, takes 9 s for 2000 periods and 16 s for 3000).
inline constexpr std::size_t kPagePrintLimit = 2000;

// The page's A4 printout (print.css): table lines under the heading and the
// chart on the first page, and on each later page below the repeated header.
inline constexpr std::size_t kPageFirstPageLines = 23;
inline constexpr std::size_t kPageLaterPageLines = 42;

// About how many pages the page's printout of a table of `lines` lines (periods
// and totals) takes; one at least.
std::size_t PagePrintPages(std::size_t lines);

// The periods (1 to periods) a summary keeps: every k-th, k the smallest step
// that keeps at most `limit` of them with the last period, which always stays.
// Every period where there are no more than limit.
std::size_t SummaryStep(std::size_t periods, std::size_t limit);
std::vector<std::size_t> SummaryPeriods(std::size_t periods, std::size_t limit);

// What the summary's table says of the periods it shows:
// "Tabuľka ukazuje každé 50. obdobie: 2000 z 100000 období."
std::string SummaryTableNote(std::size_t periods, std::size_t limit);
// The summary's heading line, and the page's question before printing one.
std::string SummaryHeading(std::size_t periods, std::size_t pages);
std::string SummaryQuestion(std::size_t periods, std::size_t pages, std::size_t limit);

}  // namespace form::print
