#pragma once
// The last schedule as the block beside the window shows it: its summary and
// the table for the page, the clipboard and a CSV file.

#include <emscripten/val.h>

namespace web {

// {periods, title, chartName, description}
emscripten::val ScheduleSummary();

// {header, periods: [[4 cells]...], totals: [[label, amount]...]}: every period,
// or those of the printed summary (form/print_summary.h).
emscripten::val ScheduleTableOf();
emscripten::val SummaryTableOf();

// How the last schedule prints on the page: in full up to the limit, else as a
// summary; the pages the whole would take, and the summary's texts.
emscripten::val PrintPlan();

emscripten::val ScheduleTabSeparated();

// The CSV file's bytes, byte-order mark first.
emscripten::val ScheduleCsv();

}  // namespace web
