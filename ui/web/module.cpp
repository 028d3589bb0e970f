// The page's WebAssembly module: the window description and the two dialogs for
// the page to attach its controls to, and the handlers run through the shared
// runner on the texts the page hands in. Texts cross as UTF-8 bytes in both
// directions, each copied in one go (text_bridge); no number the user sees ever
// does. What each name below does is said where it is written.

#include <emscripten/bind.h>

#include "chart_bridge.h"
#include "clicks.h"
#include "core/extended.h"
#include "descriptions.h"
#include "page_commands.h"
#include "schedule_bridge.h"
#include "share_bridge.h"
#include "solver_bridge.h"

// Start-up, before the page is handed the module: the arithmetic rules first, as
// in every program of the system.
int main() {
    core::ApplyArithmeticRules();
    return 0;
}

EMSCRIPTEN_BINDINGS(sporenie) {
    using namespace web;
    emscripten::function("windowDescription", &WindowDescription);
    emscripten::function("windowDigest", &WindowDigestOfPage);
    emscripten::function("dialogDescriptions", &DialogDescriptions);
    emscripten::function("pageTexts", &PageTexts);
    emscripten::function("pageCommands", &PageCommands);
    emscripten::function("pageCommandsEnabled", &PageCommandsEnabled);
    emscripten::function("createWindow", &CreateWindow);
    emscripten::function("click", &Click);
    emscripten::function("quietClick", &QuietClick);
    emscripten::function("scheduleSummary", &ScheduleSummary);
    emscripten::function("scheduleTable", &ScheduleTableOf);
    emscripten::function("summaryTable", &SummaryTableOf);
    emscripten::function("printPlan", &PrintPlan);
    emscripten::function("summaryTable", &SummaryTableOf);
    emscripten::function("printPlan", &PrintPlan);
    emscripten::function("scheduleTabSeparated", &ScheduleTabSeparated);
    emscripten::function("scheduleCsv", &ScheduleCsv);
    emscripten::function("chartColours", &ChartColours);
    emscripten::function("chartPicture", &ChartPicture);
    emscripten::function("chartResize", &ChartResize);
    emscripten::function("chartOverlay", &ChartOverlay);
    emscripten::function("chartReadout", &ChartReadout);
    emscripten::function("chartKey", &ChartKey);
    emscripten::function("chartPointerAt", &ChartPointerAt);
    emscripten::function("shareAddress", &ShareAddress);
    emscripten::function("linkInputs", &LinkInputs);
    emscripten::function("solverDescription", &SolverDescription);
    emscripten::function("solverOpened", &SolverOpened);
    emscripten::function("solverCompute", &SolverCompute);
}
