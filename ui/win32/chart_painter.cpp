#include "win32/chart_painter.h"

namespace win32 {

void DrawChart(HDC, const RECT&, const form::ScheduleRows&) {}

}  // namespace win32
