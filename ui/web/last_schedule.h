#pragma once
// The module's one state: the last click's schedule (rows written before an
// error included) and the chart beside the window that shows it, with its
// chosen period, for the chart and the table beside the window.

#include <optional>

#include "form/chart_view.h"
#include "form/schedule_rows.h"

namespace web {

struct LastSchedule {
    form::ScheduleRows rows;
    // Of rows; made afresh with each schedule (no picture, no chosen period).
    std::optional<form::chart::View> chart;
};

LastSchedule& Last();

// The chart of the last schedule as the panel shows it.
form::chart::View& Chart();

// Keeps a click's rows in place of the last schedule; the chart is laid out afresh.
void KeepSchedule(const form::ScheduleRows& rows);

}  // namespace web
