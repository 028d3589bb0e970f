#include "form/placement.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "form/form1_layout.h"

namespace form::placement {
namespace {

// One axis of KeepInside: the far edge first, then the near one, so that the
// near edge (left, top) wins when the span is longer than the room.
int KeepSpanInside(int start, int length, int roomStart, int roomEnd) {
    if (start + length > roomEnd) start = roomEnd - length;
    if (start < roomStart) start = roomStart;
    return start;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

long OverlapArea(const Rect& a, const Rect& b) {
    const long width = std::min(a.Right(), b.Right()) - std::max(a.left, b.left);
    const long height = std::min(a.Bottom(), b.Bottom()) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

bool IsInput(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::ComboBox || kind == ControlKind::Button;
}

// The places along one axis where a span of the given length may stand in the
// room and where the covered area can be least: the covered area is, within
// each cell between these places, a product of two linear functions of the
// position, so its least value lies on a cell's corner. These are the room's
// ends and each position where an edge of the span meets an edge of an input.
// The preferred position joins them, so that among equally covering places the
// nearest to it is found too.
std::vector<int> CandidateStarts(int length, int roomStart, int roomEnd, int preferred,
                                 const std::vector<std::pair<int, int>>& inputs) {
    const int last = std::max(roomStart, roomEnd - length);
    std::vector<int> starts{roomStart, last, std::clamp(preferred, roomStart, last)};
    for (const auto& [from, to] : inputs)
        for (const int at : {from - length, from, to - length, to})
            if (at > roomStart && at < last) starts.push_back(at);
    // Plain algorithms: the WebAssembly build's libc++ has no ranges::sort or unique.
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

}  // namespace

Point KeepInside(const Rect& frame, const Rect& workArea) {
    return {KeepSpanInside(frame.left, frame.width, workArea.left, workArea.Right()),
            KeepSpanInside(frame.top, frame.height, workArea.top, workArea.Bottom())};
}

Point PlaceMainWindow(const Margins& frame, const Rect& workArea) {
    const Rect client{kWindow.left, kWindow.top, kWindow.clientWidth, kWindow.clientHeight};
    return KeepInside(FrameAround(client, frame), workArea);
}

std::vector<Rect> MainWindowInputs(Point clientOrigin) {
    std::vector<Rect> inputs;
    for (const ControlLayout& c : kControls)
        if (IsInput(c.kind)) inputs.push_back({clientOrigin.x + c.left, clientOrigin.y + c.top, c.width, c.height});
    return inputs;
}

long CoveredInputArea(const Rect& frame, const std::vector<Rect>& inputs) {
    long covered = 0;
    for (const Rect& input : inputs) covered += OverlapArea(frame, input);
    return covered;
}

Point PlaceBesideMain(Size frameSize, const Rect& mainFrame, Point mainClientOrigin, const Rect& workArea) {
    const auto at = [&](int x, int y) { return Rect{x, y, frameSize.width, frameSize.height}; };
    const Point right{mainFrame.Right() + kGapBesideMain, mainFrame.top};
    const std::array<Point, 4> besides = {
        right,
        Point{mainFrame.left - kGapBesideMain - frameSize.width, mainFrame.top},
        Point{mainFrame.left, mainFrame.Bottom() + kGapBesideMain},
        Point{mainFrame.left, mainFrame.top - kGapBesideMain - frameSize.height},
    };
    for (const Point& beside : besides) {
        const Point kept = KeepInside(at(beside.x, beside.y), workArea);
        const Rect place = at(kept.x, kept.y);
        if (Inside(place, workArea) && OverlapArea(place, mainFrame) == 0) return kept;
    }

    // No room beside it: the least covered inputs, then the nearest to the right.
    const std::vector<Rect> inputs = MainWindowInputs(mainClientOrigin);
    std::vector<std::pair<int, int>> across, down;
    for (const Rect& input : inputs) {
        across.emplace_back(input.left, input.Right());
        down.emplace_back(input.top, input.Bottom());
    }
    const Point nearTo = KeepInside(at(right.x, right.y), workArea);
    const auto cost = [&](Point p) {
        const long dx = p.x - nearTo.x, dy = p.y - nearTo.y;
        return std::tuple{CoveredInputArea(at(p.x, p.y), inputs), dx * dx + dy * dy, p.y, p.x};
    };
    Point best = nearTo;
    auto bestCost = cost(best);
    for (const int x : CandidateStarts(frameSize.width, workArea.left, workArea.Right(), nearTo.x, across))
        for (const int y : CandidateStarts(frameSize.height, workArea.top, workArea.Bottom(), nearTo.y, down))
            if (const auto c = cost({x, y}); c < bestCost) {
                best = {x, y};
                bestCost = c;
            }
    return best;
}

}  // namespace form::placement
