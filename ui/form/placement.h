#pragma once
// Where the windows go on the screen, as plain geometry: rectangles in desktop
// pixels in, a frame position out. A window layer only measures (the work area
// of the screen, the frame round a client area) and moves its window to the
// answer; the size and the contents of a window never change here.

#include <vector>

namespace form::placement {

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Right and bottom are exclusive: a rectangle at 0 of width 10 ends at 10.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    constexpr int Right() const { return left + width; }
    constexpr int Bottom() const { return top + height; }
    constexpr Point TopLeft() const { return {left, top}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// What the frame and the title bar add round a client area, on each side.
struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const Margins&, const Margins&) = default;
};

constexpr Rect FrameAround(const Rect& client, const Margins& frame) {
    return {client.left - frame.left, client.top - frame.top, client.width + frame.left + frame.right,
            client.height + frame.top + frame.bottom};
}

// The gap between the main window's frame and a window placed beside it.
inline constexpr int kGapBesideMain = 8;

// Moves frame by the least that puts it wholly inside workArea: a frame that
// fits stays where it is. A frame larger than the work area keeps its top-left
// corner in it, so that the title bar and the close button can be reached.
Point KeepInside(const Rect& frame, const Rect& workArea);

// The main window's frame position: the described place of its client area,
// kept inside the work area. The layer moves the client area by as much as the
// frame moved.
Point PlaceMainWindow(const Margins& frame, const Rect& workArea);

// The rectangles of the main window's inputs (what the user types into, picks
// from or clicks) on the desktop, for its client area's top-left corner at
// clientOrigin.
std::vector<Rect> MainWindowInputs(Point clientOrigin);

// The frame position of a window of frameSize opened beside the main window
// (the chart, and windows of its kind): right of the main window's frame, else
// left of it, else below, else above, the first of these that fits the work
// area without overlapping the main window; else the place in the work area
// where it covers the least area of the main window's inputs, the nearest such
// place to the spot right of the main window.
Point PlaceBesideMain(Size frameSize, const Rect& mainFrame, Point mainClientOrigin, const Rect& workArea);

// How many pixels of the inputs a frame covers.
long CoveredInputArea(const Rect& frame, const std::vector<Rect>& inputs);

}  // namespace form::placement
