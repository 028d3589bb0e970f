/*
 * Turns the schedule that Last() holds into values the page can use: a summary, a table, a print
 * plan, tab-separated text and CSV bytes. Nothing is kept between calls. Each exported function
 * reads Last() anew, and those that need cells build a fresh form table from its rows, so a result
 * matches the schedule held at the moment of the call. The full and the summary table share one
 * path and differ only in which period rows survive.
 */
#include "schedule_bridge.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "form/chart.h"
#include "form/print_summary.h"
#include "form/schedule_table.h"
#include "form/texts.h"
#include "last_schedule.h"
#include "text_bridge.h"

namespace web {
namespace {

using emscripten::val;

// Rows of cells as an array of arrays of the page's strings.
template <class Rows>
val Cells(const Rows& rows) {
    val array = val::array();
    for (const auto& row : rows) {
        val cells = val::array();
        for (const auto& cell : row) cells.call<void>("push", String(cell));
        array.call<void>("push", cells);
    }
    return array;
}

}  // namespace

val ScheduleSummary() {
    const LastSchedule& last = Last();
    val summary = val::object();
    // Passed as a double so that the page gets a plain number whatever the width of size_t.
    summary.set("periods", static_cast<double>(last.rows.Periods()));
    // An empty schedule gets an empty title, and Title is not called for it.
    summary.set("title", last.rows.Empty() ? String("") : String(form::chart::Title(last.rows.typed)));
    summary.set("chartName", String(form::chart::kAccessibleName));
    summary.set("description", String(form::chart::Description(last.rows)));
    return summary;
}

namespace {

val TableOf(bool summary) {
    form::ScheduleTable table = form::BuildTable(Last().rows);
    if (summary) {
        std::vector<std::array<std::string, 4>> kept;
        // SummaryPeriods numbers periods from 1, so period 1 takes the row at index 0. Rows are
        // moved out of this function's own table, so a period must not come up twice: the second
        // time its row would already be moved from. The totals are left alone and still cover the
        // whole schedule.
        for (const std::size_t period : form::print::SummaryPeriods(table.periods.size(), form::print::kPagePrintLimit))
            kept.push_back(std::move(table.periods[period - 1]));
        table.periods = std::move(kept);
    }
    val header = val::array();
    for (const char* cell : form::ScheduleTable::kHeader) header.call<void>("push", String(cell));
    val totals = val::array();
    for (const auto& [label, amount] : table.totals) {
        val cells = val::array();
        cells.call<void>("push", String(label));
        cells.call<void>("push", String(amount));
        totals.call<void>("push", cells);
    }
    val result = val::object();
    result.set("header", header);
    result.set("periods", Cells(table.periods));
    result.set("totals", totals);
    return result;
}

}  // namespace

val ScheduleTableOf() { return TableOf(false); }
val SummaryTableOf() { return TableOf(true); }

val PrintPlan() {
    using namespace form::print;
    const form::ScheduleRows& rows = Last().rows;
    const std::size_t periods = rows.Periods();
    // The totals take up rows on paper too: 40 periods with 3 totals are counted as 43 rows.
    const std::size_t pages = PagePrintPages(periods + form::BuildTable(rows).totals.size());
    val plan = val::object();
    // A schedule of exactly kPagePrintLimit periods still prints in full; one more makes it a
    // summary.
    plan.set("summary", periods > kPagePrintLimit);
    plan.set("pages", static_cast<double>(pages));
    plan.set("question", String(SummaryQuestion(periods, pages, kPagePrintLimit)));
    plan.set("heading", String(SummaryHeading(periods, pages)));
    plan.set("tableNote", String(SummaryTableNote(periods, kPagePrintLimit)));
    plan.set("caption", String(form::text::kSummaryCaption));
    plan.set("printButton", String(form::text::kSummaryButton));
    plan.set("cancelButton", String(form::text::kCancelButton));
    return plan;
}

val ScheduleTabSeparated() { return String(form::TabSeparated(form::BuildTable(Last().rows))); }

val ScheduleCsv() {
    const form::ScheduleRows& rows = Last().rows;
    const std::string csv = form::Csv(form::BuildTable(rows), rows.settings);
    const auto bytes = reinterpret_cast<const unsigned char*>(csv.data());
    // The view only points into csv, which dies on return, so the Uint8Array constructor is what
    // copies the bytes out. Passing them through String instead would lose the byte-order mark,
    // which TextDecoder strips by default.
    return val::global("Uint8Array").new_(val(emscripten::typed_memory_view(csv.size(), bytes)));
}

}  // namespace web
