#pragma once
// The chart of the last schedule as data before pixels: from the rows, the
// drawing area's size and the toolkit's text measure, Layout returns what to
// draw (filled areas, line segments, polylines and texts, in that order) in the
// area's pixel coordinates, y growing downwards. A window layer only maps each
// ink to its colour and each stroke to its pen; it decides nothing else.
//
//   title        "Sporenie: vklad 113,4 €, 1 % ročne, polrok, 60 období"
//   legend       ── Našetrená suma   - - Vložená suma   ▆ Úroky
//   €            the labels' unit (tis. €, mil. €, ...), value labels at round steps,
//                grid lines across the plot
//   plot         the gap between the series filled (the interest), the
//                deposited series dashed, the balance solid, the cursor
//   periods      period labels, then "obdobie"
//   readout      the chosen period's three amounts
//
// Where periods outnumber the plot's pixel columns, each series keeps per
// column its first, smallest, largest and last value, so that a long schedule
// draws as fast as a short one and loses no peak.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/schedule_rows.h"
#include "form/texts.h"

namespace form::chart {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
};

// What a thing is drawn with. Colours are fixed here so that every layer draws
// the same chart: text 4.5 : 1 and the series' lines 3 : 1 or more against white,
// told apart by their strokes as well (solid and dashed) for greyscale and
// colour-blind readers.
enum class Ink { Background, Text, Axis, Grid, Balance, Deposited, Interest, Cursor };
enum class Stroke { Solid, Dashed };
// A dashed stroke's dash and gap, in line widths, starting with a dash.
inline constexpr double kDashPattern[] = {3, 2};

struct Rgba {
    std::uint8_t r, g, b, a;
};
Rgba Colour(Ink ink);

struct Area {
    std::vector<Point> outline;  // closed, filled
    Ink ink;
};

struct Segment {
    Point from;
    Point to;
    Ink ink;
    Stroke stroke;
    double width;
};

struct Polyline {
    std::vector<Point> points;  // at least two
    Ink ink;
    Stroke stroke;
    double width;
};

enum class Align { Start, Middle, End };

// A single line of text, placed in its box: horizontally as aligned, vertically
// centred on the box's middle.
struct Text {
    std::string text;
    Rect box;
    Align align;
    double pixelSize;
    bool bold;
};

// The toolkit's font: the advance width in pixels of a text at a pixel size.
using MeasureText = std::function<double(std::string_view text, double pixelSize)>;

struct Picture {
    double width = 0;
    double height = 0;
    double textSize = 0;  // the labels' pixel size
    Rect plot;            // empty when there is nothing to draw
    double low = 0;       // the values at the plot's bottom and top edges
    double high = 0;
    Rect readout;         // where the chosen period's readout goes
    std::size_t periods = 0;
    std::vector<Area> areas;
    std::vector<Segment> segments;
    std::vector<Polyline> polylines;
    std::vector<Text> texts;
};

inline constexpr std::string_view kAccessibleName = text::kChartName;
inline constexpr std::string_view kNothingToShow = text::kNothingToShow;

// cursor: the chosen period (1 to rows.Periods()), whose line and readout are drawn.
Picture Layout(const ScheduleRows& rows, double width, double height, const MeasureText& measure,
               std::optional<std::size_t> cursor = std::nullopt);

// What the chosen period adds to a picture of the same rows without one: its
// line across the plot and its readout. Cheap: a layer redraws this alone as the
// cursor moves.
Picture CursorOverlay(const Picture& picture, const ScheduleRows& rows, std::size_t cursor);

// Appends what overlay holds to picture, each kind after its own.
void Append(Picture& picture, Picture overlay);

// "Sporenie: vklad 113,4 €, 1 % ročne, polrok, 60 období": the inputs as typed,
// each shortened (form/typed_text.h), so that no control passes for a digit's
// gap or reorders the title, and a pasted megabyte neither fills the chart nor
// holds up a printout. The one title of the chart and of every printed heading.
inline constexpr std::size_t kTitleInputCharacters = 40;
std::string Title(const ScheduleInputs& typed);

// The chart's one-line summary for screen readers: what it shows and the last
// period's three amounts, or that there is nothing to show.
std::string Description(const ScheduleRows& rows);

// The period nearest to x (a pointer over the picture), if the chart shows any.
std::optional<std::size_t> PeriodAt(const Picture& picture, double x);

// The keyboard cursor: arrows by one period, Home and End to the ends, PageUp and
// PageDown by a tenth of the periods; from no cursor, every key starts at an end.
enum class CursorKey { Left, Right, Home, End, PageUp, PageDown };
std::optional<std::size_t> MoveCursor(std::optional<std::size_t> cursor, CursorKey key, std::size_t periods);

// The value axis' ticks for values from low to high: round steps 1, 2 or 5 × 10ⁿ,
// their labels in the settings' decimal separator, no grouping, as many decimals
// as the step needs. The labels count in the unit that keeps them within four
// integer digits: euros below 10 000, then thousands, millions and billions of
// euros, then a power of ten ("10^12 €") that is a multiple of three.
struct Ticks {
    double low = 0;   // the axis' ends
    double high = 0;
    double step = 0;
    std::vector<double> values;      // in euros
    std::vector<std::string> labels; // in the unit
    std::string unit;                // the axis' name: "€", "tis. €", ...
};
Ticks ValueTicks(double low, double high, std::size_t wanted, const core::FormatSettings& settings);

}  // namespace form::chart
