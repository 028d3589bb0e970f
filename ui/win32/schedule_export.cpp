#include "win32/schedule_export.h"

namespace win32 {

void AppendScheduleItems(HMENU, const form::ScheduleRows&) {}

bool RunScheduleCommand(HWND, UINT, const form::ScheduleRows&) { return false; }

}  // namespace win32
