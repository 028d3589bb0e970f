#pragma once
// A chart picture as the page's objects: what the page draws, in its pixels.

#include <emscripten/val.h>

#include <string_view>

#include "form/chart.h"

namespace web {

// The ink's name, as chartColours keys the colours.
std::string_view InkName(form::chart::Ink ink);

// {width, height, periods, plot, areas, segments, polylines, texts}
emscripten::val PictureOf(const form::chart::Picture& picture);

}  // namespace web
