#pragma once
// The chart of the last schedule as the page draws it, and its cursor.

#include <emscripten/val.h>

#include <string>

namespace web {

// Each ink's colour as red, green, blue and opacity (0 to 1).
emscripten::val ChartColours();

// The chart of the last schedule in an area of width x height; measure(text,
// pixelSize) gives a text's width in the page's font.
emscripten::val ChartPicture(double width, double height, const emscripten::val& measure);

// What a chosen period adds to the picture last laid out.
emscripten::val ChartCursor(double period);

// The period under x in the picture last laid out; 0 for none.
double ChartPeriodAt(double x);

// The keyboard cursor after a key ("ArrowLeft", "Home", ...); 0 for none.
double ChartMoveCursor(double cursor, const std::string& key);

}  // namespace web
