// Where the window and the chart go on the screen the test runs on (a projector's
// 1024 × 768 or 1280 × 720, a monitor's 1920 × 1080): on-screen.sh runs it under
// Wine on a virtual display of each size, where Wine frames its windows itself.
// The main window's fixed frame adds 3 px on three sides and 3 + 19 px with the
// title bar on top (806 × 625), the chart's sizing frame 4 px and 4 + 19 px
// (808 × 527).

#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>

#include "win32/chart_window.h"
#include "win32/tform1_win32.h"
#include "window_probes.h"

namespace {

using form::ControlId;

struct Expected {
    SIZE screen;
    POINT clientAt;      // the main window's client area
    POINT chartFrameAt;  // the chart window's frame
    bool besideMain;     // clear of the main window; else over the savings fields only
};

// At the described place the main frame spans 267..1073 and 94..719, its
// savings fields 420..524 across and 356..488 down, the calculator's row
// 612..633 down.
const Expected kExpected[] = {
    // Right of the main window, 8 px from its frame, at its top.
    {{1920, 1080}, {270, 116}, {1081, 94}, true},
    // No room beside it: as far right as it goes (1280 - 808), over the fields'
    // last 52 px, its bottom edge at the calculator's row (612 - 527).
    {{1280, 720}, {270, 116}, {472, 85}, false},
    // The main window 49 px to the left, so that its frame ends at 1024; the
    // chart, wider, covers the savings fields wherever it goes, and no more.
    {{1024, 768}, {221, 116}, {216, 85}, false},
};

const Expected* ForThisScreen() {
    for (const Expected& e : kExpected)
        if (e.screen.cx == GetSystemMetrics(SM_CXSCREEN) && e.screen.cy == GetSystemMetrics(SM_CYSCREEN)) return &e;
    return nullptr;
}

RECT WorkArea(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

class Placement : public testing_support::Form1Fixture {
protected:
    void SetUp() override {
        ASSERT_NE(ForThisScreen(), nullptr) << "a screen of " << GetSystemMetrics(SM_CXSCREEN) << " x "
                                            << GetSystemMetrics(SM_CYSCREEN) << " is not in the table";
        Open(win32::UserSurroundings(), [](const win32::DialogRequest&) { return form::Outcome::GoOn; },
             win32::ReadMessageFont);
    }

    // Pixels of the controls under a rectangle, as they stand on the desktop (the
    // fields here are as high as the font makes them, not as described).
    long Covered(const RECT& over, std::initializer_list<ControlId> controls) const {
        long covered = 0;
        for (const ControlId id : controls) {
            RECT input{}, shared{};
            GetWindowRect(Control(id), &input);
            if (IntersectRect(&shared, &input, &over)) covered += (shared.right - shared.left) * (shared.bottom - shared.top);
        }
        return covered;
    }
};

TEST_F(Placement, MainWindowStaysWholeOnTheScreen) {
    const Expected& e = *ForThisScreen();
    POINT origin{0, 0};
    ClientToScreen(Window(), &origin);
    EXPECT_EQ(origin.x, e.clientAt.x);
    EXPECT_EQ(origin.y, e.clientAt.y);
    RECT client{}, frame{};
    GetClientRect(Window(), &client);
    EXPECT_EQ(client.right, 800);
    EXPECT_EQ(client.bottom, 600);
    GetWindowRect(Window(), &frame);
    EXPECT_TRUE(Inside(frame, WorkArea(Window()))) << "the frame, close button included";
}

TEST_F(Placement, ChartOpensBesideOrOverTheLeastOfTheInputs) {
    const Expected& e = *ForThisScreen();
    SendMessageW(Control(ControlId::Button1), BM_CLICK, 0, 0);
    form_->OpenChart();
    Pump();
    const HWND chart = form_->Chart()->Handle();
    RECT frame{}, client{};
    GetWindowRect(chart, &frame);
    EXPECT_EQ(frame.left, e.chartFrameAt.x);
    EXPECT_EQ(frame.top, e.chartFrameAt.y);
    GetClientRect(chart, &client);
    EXPECT_EQ(client.right, 800);
    EXPECT_EQ(client.bottom, 500);
    EXPECT_TRUE(Inside(frame, WorkArea(Window()))) << "the whole chart window";
    EXPECT_EQ(Covered(frame, {ControlId::Edit4, ControlId::ComboBox2, ControlId::Edit5, ControlId::Button2}), 0)
        << "the calculator's row";
    RECT main{}, shared{};
    GetWindowRect(Window(), &main);
    if (e.besideMain) {
        EXPECT_FALSE(IntersectRect(&shared, &frame, &main));
    } else {
        EXPECT_GT(Covered(frame, {ControlId::Edit1, ControlId::Edit2, ControlId::ComboBox1, ControlId::Edit3,
                                  ControlId::Button1}), 0)
            << "no place keeps them clear";
    }
}

}  // namespace
