#pragma once
// The share link for the page: written from the four fields and the solver's
// while it is open, read from location.hash.

#include <emscripten/val.h>

namespace web {

// The page's address with a fragment holding the four inputs' texts, and the
// solver's fields where readSolver (as SolverCompute's readField) is not null.
emscripten::val ShareAddress(const emscripten::val& page, const emscripten::val& readText,
                             const emscripten::val& decimalSeparator, const emscripten::val& readSolver);

// {shared, texts: the four inputs' texts by field name, solver: the solver's
// fields as SolverValues gives them, or null}: the fragment's, in the opener's
// separators, or the window's defaults (shared false, solver null) where it holds none.
emscripten::val LinkInputs(const emscripten::val& fragment, const emscripten::val& decimalSeparator,
                           const emscripten::val& thousandSeparator);

}  // namespace web
