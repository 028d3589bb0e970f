// Where the main window and the windows beside it go, on the screens a school
// has: a 1024 × 768 projector, a 1280 × 720 one, a 1920 × 1080 monitor, and a
// few odd ones. The frame adds 3 px on three sides and 26 px with the title bar
// on top (a desktop of that kind), so the main window's frame is 806 × 629 and
// the chart's 806 × 529; the described client area's top-left is 270, 116.

#include "form/placement.h"

#include <gtest/gtest.h>

#include <ostream>

#include "form/form1_layout.h"
#include "test_support.h"

namespace form::placement {

std::ostream& operator<<(std::ostream& out, const Point& p) { return out << '(' << p.x << ", " << p.y << ')'; }

}  // namespace form::placement

namespace {

using form::placement::Margins;
using form::placement::Point;
using form::placement::Rect;
using form::placement::Size;
using testing_support::PrintTo;

constexpr Margins kFrame{3, 26, 3, 3};
constexpr Size kChartFrame{806, 529};
constexpr Size kMainFrame{806, 629};

struct MainCase {
    const char* name;
    Rect workArea;
    Point frameAt;
};

// Where the frame fits it stays at the described place (267, 90), else it moves
// by the least that makes it fit.
const MainCase kMainCases[] = {
    {"fits_1920x1080", {0, 0, 1920, 1080}, {267, 90}},
    // The frame's right edge at 1073: 49 px to the left.
    {"projector_1024x768", {0, 0, 1024, 768}, {218, 90}},
    // The frame's bottom edge at 719 just fits.
    {"projector_1280x720", {0, 0, 1280, 720}, {267, 90}},
    // A taskbar 40 px high leaves 680: the frame goes 39 px up.
    {"taskbar_1280x720", {0, 0, 1280, 680}, {267, 51}},
    // A top panel does not reach the frame; only the width is short.
    {"top_panel_1024x768", {0, 27, 1024, 741}, {218, 90}},
    {"exact_fit", {267, 90, 806, 629}, {267, 90}},
    {"one_pixel_short", {267, 90, 805, 628}, {267, 90}},
    // Smaller than the frame: its top-left corner, the title bar, stays on the screen.
    {"smaller_than_the_frame", {0, 0, 640, 480}, {0, 0}},
    {"second_screen_left_of_the_first", {-1280, 0, 1280, 1024}, {-806, 90}},
};

class MainWindowPlaces : public testing::TestWithParam<MainCase> {};

TEST_P(MainWindowPlaces, KeepTheDescribedPlaceOrMoveByTheLeast) {
    const MainCase& c = GetParam();
    EXPECT_EQ(form::placement::PlaceMainWindow(kFrame, c.workArea), c.frameAt);
}

INSTANTIATE_TEST_SUITE_P(Placement, MainWindowPlaces, testing::ValuesIn(kMainCases), testing_support::RowName());

struct BesideCase {
    const char* name;
    Rect workArea;
    Point mainFrameAt;  // where the main window's frame stands (the user may have moved it)
    Point chartAt;
    long covered;  // pixels of the main window's inputs under the chart
};

// The inputs in desktop pixels for the main window's frame at 267, 90 (client at
// 270, 116): the savings fields x 420..524, y 356..488, and the calculator's row
// x 310..550, y 612..633.
const BesideCase kBesideCases[] = {
    // 1073 + 8 + 806 = 1887 fits: right of it, at its top.
    {"right_1920x1080", {0, 0, 1920, 1080}, {267, 90}, {1081, 90}, 0},
    // The user moved the main window to the right: left of it.
    {"left_of_a_main_window_on_the_right", {0, 0, 1920, 1080}, {1100, 90}, {286, 90}, 0},
    // A portrait screen, too narrow for either side: below it.
    {"below_on_a_portrait_screen", {0, 0, 1080, 1920}, {267, 90}, {267, 727}, 0},
    {"above_a_main_window_at_the_bottom", {0, 0, 1080, 1920}, {267, 1291}, {267, 754}, 0},
    // The chart is as wide as the main window: it covers every savings field
    // whatever its place, and no more when its bottom edge stops at the
    // calculator's row (612 - 529 = 83), the nearest such place to the right.
    {"projector_1024x768", {0, 0, 1024, 768}, {218, 90}, {218, 83},
     3 * 104 * 21 + 80 * 21 + 75 * 25},
    // As far right as it goes (1280 - 806 = 474) it covers the savings fields'
    // last 50 px, and its bottom edge stops at the calculator's row.
    {"projector_1280x720", {0, 0, 1280, 720}, {267, 90}, {474, 83}, 4 * 50 * 21 + 50 * 25},
    // The main window 39 px up (client at 270, 77): the same, its bottom edge
    // at the calculator's row (573 - 529 = 44).
    {"taskbar_1280x720", {0, 0, 1280, 680}, {267, 51}, {474, 44}, 4 * 50 * 21 + 50 * 25},
    // Smaller than the chart: the work area's corner, its title bar in reach,
    // over the savings fields (client at 3, 26) and the row's top 7 px.
    {"smaller_than_the_chart", {0, 0, 640, 480}, {0, 0}, {0, 0},
     3 * 104 * 21 + 80 * 21 + 75 * 25 + 7 * (72 + 40 + 72 + 32)},
};

class BesidePlaces : public testing::TestWithParam<BesideCase> {};

TEST_P(BesidePlaces, AreBesideTheMainWindowOrCoverTheLeastOfItsInputs) {
    const BesideCase& c = GetParam();
    const Point client{c.mainFrameAt.x + kFrame.left, c.mainFrameAt.y + kFrame.top};
    const Rect mainFrame{c.mainFrameAt.x, c.mainFrameAt.y, kMainFrame.width, kMainFrame.height};
    const Point at = form::placement::PlaceBesideMain(kChartFrame, mainFrame, client, c.workArea);
    EXPECT_EQ(at, c.chartAt);
    const Rect chart{at.x, at.y, kChartFrame.width, kChartFrame.height};
    EXPECT_EQ(form::placement::CoveredInputArea(chart, form::placement::MainWindowInputs(client)), c.covered);
}

INSTANTIATE_TEST_SUITE_P(Placement, BesidePlaces, testing::ValuesIn(kBesideCases), testing_support::RowName());

// The inputs are what the user types into, picks from or clicks; the labels, the
// schedule's box and the result box may be covered.
TEST(Placement, InputsAreTheFieldsListsAndButtons) {
    const auto inputs = form::placement::MainWindowInputs({100, 10});
    EXPECT_EQ(inputs.size(), 9u);
    const auto& edit1 = form::LayoutOf(form::ControlId::Edit1);
    EXPECT_EQ(inputs.front(), (Rect{100 + edit1.left, 10 + edit1.top, edit1.width, edit1.height}));
    const auto& memo1 = form::LayoutOf(form::ControlId::Memo1);
    const auto& label9 = form::LayoutOf(form::ControlId::Label9);
    for (const auto& shown : {memo1, label9}) {
        const Rect over{100 + shown.left, 10 + shown.top, shown.width, shown.height};
        EXPECT_EQ(form::placement::CoveredInputArea(over, inputs), 0) << shown.name;
    }
}

// On every screen from 640 × 480 to 2560 × 1600, with the main window where
// it is put: a frame that fits the work area lies wholly inside it, and one
// that does not keeps its top-left corner in it.
TEST(Placement, WindowsThatFitStayInsideEveryScreen) {
    for (int width = 640; width <= 2560; width += 37)
        for (int height = 480; height <= 1600; height += 29) {
            SCOPED_TRACE(testing::Message() << width << " x " << height);
            const Rect area{0, 0, width, height};
            const Point main = form::placement::PlaceMainWindow(kFrame, area);
            const Rect mainFrame{main.x, main.y, kMainFrame.width, kMainFrame.height};
            if (width >= kMainFrame.width && height >= kMainFrame.height) {
                ASSERT_GE(main.x, 0);
                ASSERT_GE(main.y, 0);
                ASSERT_LE(mainFrame.Right(), width);
                ASSERT_LE(mainFrame.Bottom(), height);
            }
            const Point client{main.x + kFrame.left, main.y + kFrame.top};
            const Point chart = form::placement::PlaceBesideMain(kChartFrame, mainFrame, client, area);
            ASSERT_GE(chart.x, 0);
            ASSERT_GE(chart.y, 0);
            if (width >= kChartFrame.width) {
                ASSERT_LE(chart.x + kChartFrame.width, width);
            }
            if (height >= kChartFrame.height) {
                ASSERT_LE(chart.y + kChartFrame.height, height);
            }
        }
}

}  // namespace
