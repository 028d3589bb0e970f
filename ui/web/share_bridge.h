#pragma once
// The share link for the page: written from the four fields, read from location.hash.

#include <emscripten/val.h>

namespace web {

// The page's address with a fragment holding the four inputs' texts.
emscripten::val ShareAddress(const emscripten::val& page, const emscripten::val& readText,
                             const emscripten::val& decimalSeparator);

// {shared, texts: the four inputs' texts by field name}: the fragment's, in the
// opener's separators, or the window's defaults (shared false) where it holds none.
emscripten::val LinkInputs(const emscripten::val& fragment, const emscripten::val& decimalSeparator,
                           const emscripten::val& thousandSeparator);

}  // namespace web
