#pragma once
// The module's one state: the last click's schedule (rows written before an
// error included) and the chart last laid out from it, for the chart and the
// table beside the window.

#include "form/chart.h"
#include "form/schedule_rows.h"

namespace web {

struct LastSchedule {
    form::ScheduleRows rows;
    form::chart::Picture picture;
};

LastSchedule& Last();

// Keeps a click's rows in place of the last schedule; the chart is laid out afresh.
void KeepSchedule(const form::ScheduleRows& rows);

}  // namespace web
