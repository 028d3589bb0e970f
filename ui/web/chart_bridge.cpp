/*
 * Offers the chart to the page's script as plain values: pictures, colours, the readout text and
 * the outcome of keys and pointer moves. ChartPicture lays out the last schedule afresh, while the
 * other drawing and input calls share the one view behind Chart(), whose size ChartResize sets.
 */
#include "chart_bridge.h"

#include <optional>
#include <string_view>
#include <utility>

#include "chart_serial.h"
#include "form/chart.h"
#include "form/chart_view.h"
#include "last_schedule.h"
#include "text_bridge.h"

namespace web {
namespace {

using emscripten::val;

// The returned function holds a reference to measure, so it may be called only while the caller's
// measure exists.
form::chart::MeasureText PageMeasure(const val& measure) {
    return [&measure](std::string_view text, double size) { return measure(String(text), size).as<double>(); };
}

// The page's names of the keys the chart answers. Escape is not among them: the
// panel is no window of its own, it goes with its button.
std::optional<form::chart::Key> ChartKeyOf(std::string_view name) {
    using form::chart::Key;
    static constexpr std::pair<std::string_view, Key> kKeys[] = {
        {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right}, {"Home", Key::Home},
        {"End", Key::End},        {"PageUp", Key::PageUp},    {"PageDown", Key::PageDown},
    };
    for (const auto& [keyName, key] : kKeys)
        if (keyName == name) return key;
    return std::nullopt;
}

}  // namespace

val ChartColours() {
    using form::chart::Ink;
    val colours = val::object();
    for (const Ink ink : {Ink::Background, Ink::Text, Ink::Axis, Ink::Grid, Ink::Balance, Ink::Deposited,
                          Ink::Interest, Ink::Cursor}) {
        const form::chart::Rgba c = form::chart::Colour(ink);
        val colour = val::array();
        colour.call<void>("push", c.r);
        colour.call<void>("push", c.g);
        colour.call<void>("push", c.b);
        // The colour parts stay as they are, but alpha is scaled to the range 0 to 1: 255 becomes
        // 1 and 51 becomes 0.2.
        colour.call<void>("push", c.a / 255.0);
        colours.set(String(InkName(ink)), colour);
    }
    return colours;
}

val ChartPicture(double width, double height, const val& measure) {
    return PictureOf(form::chart::Layout(Last().rows, width, height, PageMeasure(measure)));
}

val ChartResize(double width, double height, const val& measure) {
    form::chart::View& chart = Chart();
    chart.Resize(width, height, PageMeasure(measure));
    return PictureOf(chart.Base());
}

val ChartOverlay() { return PictureOf(Chart().Overlay()); }

val ChartReadout() { return String(Chart().Readout()); }

val ChartKey(const std::string& key, bool modified) {
    // A key pressed with a modifier is never taken, so combinations such as Ctrl+Home are left to
    // the page.
    const auto chartKey = modified ? std::nullopt : ChartKeyOf(key);
    val pressed = val::object();
    pressed.set("taken", chartKey.has_value());
    // Press runs only for a key the chart knows. A key can be taken without moving the cursor, so
    // the two answers are separate.
    pressed.set("cursorChanged", chartKey && Chart().Press(*chartKey) == form::chart::KeyOutcome::CursorChanged);
    return pressed;
}

bool ChartPointerAt(double x) { return Chart().PointerAt(x); }

}  // namespace web
