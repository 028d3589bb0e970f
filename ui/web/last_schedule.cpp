#include "last_schedule.h"

#include <utility>

namespace web {

LastSchedule& Last() {
    static LastSchedule last;
    return last;
}

void KeepSchedule(const form::ScheduleRows& rows) {
    // Copied before anything is replaced: running out of memory leaves the last one whole.
    form::ScheduleRows kept = rows;
    LastSchedule& last = Last();
    last.rows = std::move(kept);
    last.picture = {};
}

}  // namespace web
