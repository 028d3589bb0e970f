// Speed of the Windows build's chart "Graf sporenia": opening its window after a
// schedule of 60 and of 100 000 periods until the chart has been painted, and a
// repaint after each resize. The rows come straight from the core's schedule, as
// a click on "Prepočítaj" hands them to the window. Runs under Wine (or on
// Windows); prints one line per measure.
//   win32_chart_bench.exe [RUNS]
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/extended.h"
#include "core/savings.h"
#include "win32/chart_window.h"
#include "win32/window_font.h"

namespace {

using Clock = std::chrono::steady_clock;

// The rows of one schedule, as the window's buffer keeps them.
struct RowsOutput final : core::SavingsOutput {
    form::ScheduleRows rows;
    void Clear() override {}
    void AddLine(std::string) override {}
    void ShowMessage(std::string_view) override {}
    void AddBalance(core::Count, core::Number balance, core::Number deposit) override {
        rows.deposit = deposit;
        rows.balances.push_back(balance);
    }
};

form::ScheduleRows Schedule(const std::string& periods) {
    RowsOutput output;
    const core::FormatSettings settings{",", "\xC2\xA0"};
    output.rows.typed = {"113,4", "1", "polrok", periods};
    output.rows.settings = settings;
    core::ComputeSavings({"113,4", "1", "polrok", periods}, settings, output);
    output.rows.totals = 3;
    return output.rows;
}

void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// A moment in wall time and in this process's processor time (user and kernel).
struct Moment {
    Clock::time_point wall;
    double cpu;  // ms
};

Moment Now() {
    FILETIME created{}, exited{}, kernel{}, user{};
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto ms = [](FILETIME t) {
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e4;
    };
    return {Clock::now(), ms(kernel) + ms(user)};
}

struct Times {
    std::vector<double> wall;
    std::vector<double> cpu;
    void Add(const Moment& since) {
        const Moment now = Now();
        wall.push_back(std::chrono::duration<double, std::milli>(now.wall - since.wall).count());
        cpu.push_back(now.cpu - since.cpu);
    }
};

void Print(const std::string& what, Times times) {
    std::sort(times.wall.begin(), times.wall.end());
    std::sort(times.cpu.begin(), times.cpu.end());
    std::printf("%-36s wall median %7.1f ms (min %7.1f, max %7.1f), processor median %7.1f ms, %zu runs\n",
                what.c_str(), times.wall[times.wall.size() / 2], times.wall.front(), times.wall.back(),
                times.cpu[times.cpu.size() / 2], times.wall.size());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    core::ApplyArithmeticRules();
    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&commonControls);
    const auto noDialog = [](const win32::DialogRequest&) { return form::Outcome::GoOn; };

    for (const std::string periods : {"60", "100000"}) {
        const form::ScheduleRows rows = Schedule(periods);
        Times open;
        Times resize;
        for (int run = 0; run < runs; ++run) {
            // From creating the window until its chart is painted.
            const Moment start = Now();
            auto chart = std::make_unique<win32::ChartWindow>(rows, win32::ExportSurroundings{.showDialog = noDialog});
            chart->ShowBeside(GetDesktopWindow());
            UpdateWindow(chart->View());
            GdiFlush();
            open.Add(start);
            Pump();

            // Each resize laid out again for the new size and painted.
            for (int step = 0; step < 4; ++step) {
                const Moment resized = Now();
                SetWindowPos(chart->Handle(), nullptr, 0, 0, 900 + 100 * (step % 2), 600 + 80 * (step % 2),
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                UpdateWindow(chart->View());
                GdiFlush();
                resize.Add(resized);
                Pump();
            }
            chart.reset();
            Pump();
        }
        Print("open the chart, " + periods + " periods:", open);
        Print("repaint on resize, " + periods + " periods:", resize);
    }
    return 0;
}
