/*
 * Decides which periods a shortened printout keeps, estimates page counts and composes the
 * accompanying texts. One step, derived from the period count and the limit, drives both the
 * selection and the numbers quoted in the note and question, so texts and rows agree. Nothing is
 * stored between calls.
 */
#include "form/print_summary.h"

#include <initializer_list>
#include <string_view>

#include "form/texts.h"

namespace form::print {
namespace {

// The text with %1, %2, ... replaced by the numbers in order.
std::string Filled(std::string_view text, std::initializer_list<std::size_t> numbers) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char digit = i + 1 < text.size() ? text[i + 1] : '\0';
        // Only one digit is read, so %12 is the first number followed by a 2; a % without a
        // matching number is copied as it stands.
        if (text[i] == '%' && digit >= '1' && static_cast<std::size_t>(digit - '1') < numbers.size()) {
            filled += std::to_string(numbers.begin()[digit - '1']);
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace

std::size_t PagePrintPages(std::size_t lines) {
    if (lines <= kPageFirstPageLines) return 1;
    // Rounds up: 65 lines give 1 + 83 / 42 = 2 pages, 66 give 3. The return above keeps the
    // unsigned subtraction from wrapping.
    return 1 + (lines - kPageFirstPageLines + kPageLaterPageLines - 1) / kPageLaterPageLines;
}

std::size_t SummaryStep(std::size_t periods, std::size_t limit) {
    if (limit == 0) limit = 1;
    return periods <= limit ? 1 : (periods + limit - 1) / limit;
}

std::vector<std::size_t> SummaryPeriods(std::size_t periods, std::size_t limit) {
    const std::size_t step = SummaryStep(periods, limit);
    std::vector<std::size_t> kept;
    kept.reserve(periods / step + 1);
    for (std::size_t period = step; period <= periods; period += step) kept.push_back(period);
    // 10 periods with limit 4 give step 3: 3, 6, 9, then 10 is added, still within the limit.
    if (periods > 0 && (kept.empty() || kept.back() != periods)) kept.push_back(periods);
    return kept;
}

std::string SummaryTableNote(std::size_t periods, std::size_t limit) {
    return Filled(text::kSummaryTableNote,
                  {SummaryStep(periods, limit), SummaryPeriods(periods, limit).size(), periods});
}

std::string SummaryHeading(std::size_t periods, std::size_t pages) {
    return Filled(text::kSummaryHeading, {periods, pages});
}

std::string SummaryQuestion(std::size_t periods, std::size_t pages, std::size_t limit) {
    return Filled(text::kSummaryQuestion, {periods, pages, SummaryStep(periods, limit)});
}

}  // namespace form::print
