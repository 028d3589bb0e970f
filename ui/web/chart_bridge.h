#pragma once
// The chart of the last schedule as the page draws it: the panel's chart (one
// view, which holds the chosen period) and the printed page's.

#include <emscripten/val.h>

#include <string>

namespace web {

// Each ink's colour as red, green, blue and opacity (0 to 1).
emscripten::val ChartColours();

// The chart of the last schedule in an area of width x height, apart from the
// panel's (the printed page's); measure(text, pixelSize) gives a text's width in
// the page's font.
emscripten::val ChartPicture(double width, double height, const emscripten::val& measure);

// The panel's chart laid out for width x height, its chosen period kept: the
// picture without the cursor.
emscripten::val ChartResize(double width, double height, const emscripten::val& measure);

// What the chosen period adds to the panel's picture (nothing without one), and
// its readout ("" without one).
emscripten::val ChartOverlay();
emscripten::val ChartReadout();

// A key pressed on the panel's chart ("ArrowLeft", "Home", ...; modified: with
// Alt, Ctrl, Shift or Meta held): {taken, cursorChanged}. A key not taken is the
// page's.
emscripten::val ChartKey(const std::string& key, bool modified);

// The pointer at x over the panel's picture; whether that changed the cursor.
bool ChartPointerAt(double x);

}  // namespace web
