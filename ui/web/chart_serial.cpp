/*
 * Copies a laid-out chart picture into plain JavaScript objects. PictureOf starts it and hands the
 * picture to one helper per kind of shape; each walks its list in order and pushes one object per
 * shape, so the page's arrays keep the picture's order. Enumerators cross as names and point lists
 * as flat number arrays. No state is kept between calls.
 */
#include "chart_serial.h"

#include <vector>

#include "text_bridge.h"

namespace web {
namespace {

using emscripten::val;

// x0, y0, x1, y1, ... copied out of the module's memory in one go.
val Coordinates(const std::vector<form::chart::Point>& points) {
    // The cast below reads the points as one run of doubles, which works only while a Point is
    // exactly two of them. A third coordinate or a change to float stops the build here.
    static_assert(sizeof(form::chart::Point) == 2 * sizeof(double));
    const auto first = reinterpret_cast<const double*>(points.data());
    // The memory view is only a window on the module's memory; constructing a Float64Array from it
    // copies the numbers, so the result outlives the vector and any growth of that memory. Three
    // points give 6 numbers, no points an empty array.
    return val::global("Float64Array").new_(val(emscripten::typed_memory_view(2 * points.size(), first)));
}

// A stroke's dashes and gaps in pixels, dash first; none for a solid one.
val Dashes(form::chart::Stroke stroke, double width) {
    val dashes = val::array();
    // The pattern counts in stroke widths: an entry of 3 at a width of 1.5 becomes 4.5 pixels. A
    // stroke other than Dashed leaves the array empty.
    if (stroke == form::chart::Stroke::Dashed)
        for (const double length : form::chart::kDashPattern) dashes.call<void>("push", length * width);
    return dashes;
}

val RectOf(const form::chart::Rect& rect) {
    val box = val::object();
    box.set("left", rect.left);
    box.set("top", rect.top);
    box.set("width", rect.width);
    box.set("height", rect.height);
    return box;
}

val Areas(const form::chart::Picture& picture) {
    val areas = val::array();
    for (const auto& area : picture.areas) {
        val item = val::object();
        item.set("points", Coordinates(area.outline));
        item.set("ink", String(InkName(area.ink)));
        areas.call<void>("push", item);
    }
    return areas;
}

val Segments(const form::chart::Picture& picture) {
    val segments = val::array();
    for (const auto& segment : picture.segments) {
        val item = val::object();
        item.set("x1", segment.from.x);
        item.set("y1", segment.from.y);
        item.set("x2", segment.to.x);
        item.set("y2", segment.to.y);
        item.set("ink", String(InkName(segment.ink)));
        item.set("dashes", Dashes(segment.stroke, segment.width));
        item.set("width", segment.width);
        segments.call<void>("push", item);
    }
    return segments;
}

val Polylines(const form::chart::Picture& picture) {
    val polylines = val::array();
    for (const auto& line : picture.polylines) {
        val item = val::object();
        item.set("points", Coordinates(line.points));
        item.set("ink", String(InkName(line.ink)));
        item.set("dashes", Dashes(line.stroke, line.width));
        item.set("width", line.width);
        polylines.call<void>("push", item);
    }
    return polylines;
}

std::string_view AlignName(form::chart::Align align) {
    switch (align) {
        case form::chart::Align::Start: return "start";
        case form::chart::Align::Middle: return "middle";
        case form::chart::Align::End: return "end";
    }
    // Reached only by a value without a case. With no default above, the compiler can warn when an
    // enumerator is added and not named.
    return {};
}

val Texts(const form::chart::Picture& picture) {
    val texts = val::array();
    for (const auto& text : picture.texts) {
        val item = val::object();
        item.set("text", String(text.text));
        item.set("box", RectOf(text.box));
        item.set("align", String(AlignName(text.align)));
        item.set("size", text.pixelSize);
        item.set("bold", text.bold);
        texts.call<void>("push", item);
    }
    return texts;
}

}  // namespace

std::string_view InkName(form::chart::Ink ink) {
    using form::chart::Ink;
    switch (ink) {
        case Ink::Background: return "background";
        case Ink::Text: return "text";
        case Ink::Axis: return "axis";
        case Ink::Grid: return "grid";
        case Ink::Balance: return "balance";
        case Ink::Deposited: return "deposited";
        case Ink::Interest: return "interest";
        case Ink::Cursor: return "cursor";
    }
    // An ink without a case would cross as an empty name, which matches none of the names above.
    return {};
}

val PictureOf(const form::chart::Picture& picture) {
    val result = val::object();
    result.set("width", picture.width);
    result.set("height", picture.height);
    // Sent as a double so that it arrives as an ordinary number, whatever type counts the periods;
    // whole numbers stay exact up to 2^53.
    result.set("periods", static_cast<double>(picture.periods));
    result.set("plot", RectOf(picture.plot));
    result.set("areas", Areas(picture));
    result.set("segments", Segments(picture));
    result.set("polylines", Polylines(picture));
    result.set("texts", Texts(picture));
    return result;
}

}  // namespace web
