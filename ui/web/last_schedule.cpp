#include "last_schedule.h"

#include <utility>

namespace web {

LastSchedule& Last() {
    static LastSchedule last;
    return last;
}

form::chart::View& Chart() {
    LastSchedule& last = Last();
    if (!last.chart) last.chart.emplace(last.rows);
    return *last.chart;
}

void KeepSchedule(const form::ScheduleRows& rows) {
    // Copied before anything is replaced: running out of memory leaves the last one whole.
    form::ScheduleRows kept = rows;
    LastSchedule& last = Last();
    last.rows = std::move(kept);
    last.chart.emplace(last.rows);
}

}  // namespace web
