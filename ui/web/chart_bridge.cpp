#include "chart_bridge.h"

#include <cstddef>
#include <optional>

#include "chart_serial.h"
#include "form/chart.h"
#include "last_schedule.h"
#include "text_bridge.h"

namespace web {

using emscripten::val;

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
        colour.call<void>("push", c.a / 255.0);
        colours.set(String(InkName(ink)), colour);
    }
    return colours;
}

val ChartPicture(double width, double height, const val& measure) {
    LastSchedule& last = Last();
    last.picture = form::chart::Layout(last.rows, width, height, [&measure](std::string_view text, double size) {
        return measure(String(text), size).as<double>();
    });
    return PictureOf(last.picture);
}

val ChartCursor(double period) {
    if (!(period >= 1)) return PictureOf({});
    const LastSchedule& last = Last();
    return PictureOf(form::chart::CursorOverlay(last.picture, last.rows, static_cast<std::size_t>(period)));
}

double ChartPeriodAt(double x) {
    const auto period = form::chart::PeriodAt(Last().picture, x);
    return period ? static_cast<double>(*period) : 0;
}

double ChartMoveCursor(double cursor, const std::string& key) {
    using form::chart::CursorKey;
    std::optional<CursorKey> move;
    if (key == "ArrowLeft") move = CursorKey::Left;
    if (key == "ArrowRight") move = CursorKey::Right;
    if (key == "Home") move = CursorKey::Home;
    if (key == "End") move = CursorKey::End;
    if (key == "PageUp") move = CursorKey::PageUp;
    if (key == "PageDown") move = CursorKey::PageDown;
    std::optional<std::size_t> from;
    if (cursor >= 1) from = static_cast<std::size_t>(cursor);
    if (!move) return cursor;
    const auto to = form::chart::MoveCursor(from, *move, Last().rows.Periods());
    return to ? static_cast<double>(*to) : 0;
}

}  // namespace web
